// SPDX-License-Identifier: GPL-2.0-or-later
// The alpha particle game of the RUTHERFORD SCATTERING pages: a gold nucleus
// hidden in the target area, shots aimed and fired by keyboard or mouse whose
// paths follow the Coulomb force, a guess and its score. Played as the page's
// drawing, before the page's own wait.
#pragma once

#include <string>
#include <vector>

// The target area, drawn as the page's drawing below the rows (y 235 to 445),
// from x 18 to this; right of it the list of the paths.
constexpr int kAlphaGameRight = 526;
void DrawAlphaGameField();
// Plays games in the target area until the user declines another after a
// score; the page starts it on Enter or a click in the area (see the page's
// description), and its last key or click ends the page. After each score the
// page's dumps list nucleus_x, nucleus_y, mark_x, mark_y, shots and score.
void PlayAlphaParticleGame();

// Each shot after the first costs this many points.
constexpr int kPointsPerShot = 5;
// Points for a guess the given number of pixels from the nucleus after the
// given number of shots: 100 for a direct hit after one shot, two fewer for
// each pixel off and kPointsPerShot fewer for each further shot, never below 0.
int AlphaGameScore(double distance_px, int shots);
// The deflection in degrees of an alpha aimed b from the nucleus, whose
// head-on distance of closest approach is d (the same unit): 2 arctan(d / 2b).
double AlphaDeflectionDegrees(double b, double d);

// The target area after the given shots at a nucleus at (x, y), as a game
// draws it once the nucleus is shown (unpaced): each path, its number where it
// left the area and its row in the list. The answer is the texts drawn, each at
// its left end and centre line.
struct AlphaGameText {
  std::string text;
  int x, y;
};
std::vector<AlphaGameText> DrawAlphaGameShots(int nucleus_x, int nucleus_y,
                                              const std::vector<int>& aims);
