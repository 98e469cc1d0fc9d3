// SPDX-License-Identifier: GPL-2.0-or-later
// The seventy topic pages, gathered from the four areas' tables
// (shell/topics/topics_*.cpp), looked up by their place in the catalogue.
#include "shell/topics/topic_tables.h"
#include "shell/topics/topic_types.h"

const TopicPage& TopicPageFor(Topic id) {
  for (const auto* table :
       {&QuantumTopicPages(), &AtomsTopicPages(), &NucleusTopicPages(), &ParticlesTopicPages()}) {
    for (const TopicPage& page : *table) {
      if (page.id == id) return page;
    }
  }
  return QuantumTopicPages().front();  // unreachable: every topic has its page (checked by tests)
}
