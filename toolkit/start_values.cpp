// The courseware's reset, over every file's registered globals.
#include "toolkit/start_values.h"

void ResetCourseware() { StartValues::RestoreAll(); }
