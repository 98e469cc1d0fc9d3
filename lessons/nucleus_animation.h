// SPDX-License-Identifier: GPL-2.0-or-later
// The nucleus animation of the first fission page: a random nucleus, struck by
// a slow neutron, splitting like a liquid drop.
#pragma once

void AnimateFission();
