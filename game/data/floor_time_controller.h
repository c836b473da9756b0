// The floors' coin timer as the home screen reads it: the coins waiting on each floor. The
// timer itself (earning, the closed-app credit, the cap, the booster, claims and saving) comes
// with the floor economy; until then the game scene has none and no floor shows a badge.
#pragma once

#include <vector>

#include "framework/singleton.h"

class FloorTimeController : public ZelkFramework::ManualSingletonComponent<FloorTimeController> {
 public:
  // The live coin pool of each floor, index = floor id.
  std::vector<float> currentValue;
};
