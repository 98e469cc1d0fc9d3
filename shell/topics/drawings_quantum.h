// SPDX-License-Identifier: GPL-2.0-or-later
// The drawings of the QUANTUM MECHANICS topic pages, each computed from the
// formulas of physics/quantum.h and drawn with the drawing kit.
#pragma once

// Radiation curves, a wave packet and the particle in a box.
void DrawStefanCurves();
void DrawRayleighJeansCurves();
void DrawPlanckCurve();
void DrawWavePacket();
void DrawSchrodingerBending();
void DrawParticleInABox();
// Apparatus and diagrams.
void DrawPhotoelectricTube();
void DrawClassicalDelay();
void DrawPhotonEnergySplit();
void DrawXRayTube();
void DrawKShellLevels();
void DrawComptonCollision();
// Graphs.
void DrawStoppingVoltages();
void DrawBremsstrahlungSpectra();
void DrawMoseleyPlot();
void DrawComptonShiftCurve();
void DrawComptonSpectra();
void DrawDoubleSlitDots();
void DrawElectronDiffraction();
void DrawProbabilityDensity();
void DrawUncertaintyPackets();
void DrawFreeParticleEnergy();
void DrawOscillatorLevels();
// The graphs the quizzes' questions read, in the quiz screen's graph part.
void DrawQuizZincLine();
void DrawQuizComptonSpectrum();
