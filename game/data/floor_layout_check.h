// The content validator's rules for the floor screen's layout and pictures: one controller
// per configured floor, each object's node, tap region and coin spot, the configured
// animations in each floor's skeleton, and the sprites the floor screens draw.
#pragma once

#include "game/data/content_report.h"
#include "game/data/floor_configs.h"

void CheckFloorLayout(const FloorConfigs& floors, ContentReport& report);
