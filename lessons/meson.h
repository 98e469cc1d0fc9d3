// The meson structure page with its running quark and gluon animation.
#pragma once

void ShowMesonStructure();
