// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the ELEMENTARY PARTICLES pages: particle tables, decay
// diagrams, the quark potential, force strengths and the reaction tallies,
// computed from physics/particles.h and drawn with the drawing kit.
#pragma once

void DrawLeptonMasses();
void DrawMuonDecay();
void DrawQuarkMasses();
void DrawBaryons();
void DrawConfinement();
void DrawPhotonExchange();
void DrawBetaDecayThroughW();
void DrawColourField();
void DrawForceStrengths();
void DrawAnnihilation();
void DrawBetaSpectrum();
void DrawSpinCones();
void DrawChargeReactions();
void DrawBaryonReactions();
void DrawLeptonReactions();
void DrawConservationByForce();
