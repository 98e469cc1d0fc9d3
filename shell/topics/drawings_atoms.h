// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the ATOMS pages (electromagnetic waves, hydrogen, larger
// atoms, lasers), computed from physics/atoms.h and the laser
// cavity, drawn with the drawing kit.
#pragma once

void DrawEmWave();
void DrawFrequencyWavelengthChart();
void DrawDipoleAntenna();
void DrawEmSpectrum();
void DrawBalmerSeries();
void DrawBohrModel();
void DrawWaveOrbits();
void DrawRadialProbabilities();
void DrawShellTable();
void DrawConfigurations();
void DrawAllowedTransitions();
void DrawThreeProcesses();
void DrawHeliumNeonLevels();
void DrawLaserConstruction();
void RunLaserAnimation();
