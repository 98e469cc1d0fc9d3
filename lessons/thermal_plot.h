// SPDX-License-Identifier: GPL-2.0-or-later
// An energy-versus-wavelength chart of thermal radiation from Planck's law.
#pragma once

void PlotThermalSpectrum(int x0, int y0, int height, int width, int temperature, int line_style,
                         int thickness, int step, int colour);
