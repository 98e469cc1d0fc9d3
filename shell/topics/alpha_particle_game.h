// The alpha particle game of the RUTHERFORD SCATTERING pages: a gold nucleus
// hidden in the target area, shots aimed and fired by keyboard or mouse whose
// paths follow the Coulomb force, a guess and its score. Played as the page's
// drawing, before the page's own wait.
#pragma once

// The target area, drawn as the page's drawing below the rows (y 235 to 445).
void DrawAlphaGameField();
// Plays one game in the target area; the page starts it on Enter or a click
// in the area (see the page's description), and waits after the score.
void PlayAlphaParticleGame();

// Points for a guess the given number of pixels from the nucleus: 100 for a
// direct hit, two fewer for each pixel off, never below 0.
int AlphaGameScore(double distance_px);
