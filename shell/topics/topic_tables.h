// SPDX-License-Identifier: GPL-2.0-or-later
// The topic pages of each area, one table a file: shell/topics/topics_quantum.cpp,
// topics_atoms.cpp, topics_nucleus.cpp and topics_particles.cpp.
#pragma once

#include <vector>

#include "shell/topics/topic_types.h"

const std::vector<TopicPage>& QuantumTopicPages();
const std::vector<TopicPage>& AtomsTopicPages();
const std::vector<TopicPage>& NucleusTopicPages();
const std::vector<TopicPage>& ParticlesTopicPages();
