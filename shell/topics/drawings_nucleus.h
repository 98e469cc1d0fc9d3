// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the NUCLEUS topic pages, computed from
// physics/nucleus.h and drawn with the drawing kit.
#pragma once

void DrawRutherfordApparatus();
void DrawClosestApproach();
void DrawScatteringPaths();
void DrawWorkedShot();
void DrawNuclearDensity();
void DrawBindingEnergyCurve();
void DrawNuclearPotential();
void DrawStabilityValley();
void DrawDecayModes();
void DrawIodineDecay();
void DrawCarbonDecay();
void DrawFusionBarrier();
void DrawPressurizedWaterReactor();
