// The three uranium fission pages.
#pragma once

void RunFissionLesson();
