// SPDX-License-Identifier: GPL-2.0-or-later
// The animated title screen shown once at start-up.
#pragma once

void ShowTitleScreen();
