// The content validator's layout rule: every layout under the pack's UI folder is built as the
// game builds its screens (with the game's registered behaviours, under a screen canvas, in a
// headless app), and each one that cannot be built is named with what its loader said (the
// file and the node). Needs a current app.
#pragma once

#include "game/data/content_report.h"

void CheckLayouts(ContentReport& report);
