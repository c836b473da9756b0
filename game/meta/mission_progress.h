// What the level road gives the missions: a hint used advances the Hint mission, and play time
// counts toward the Time mission's stars on every screen once the start-up has finished (it
// starts at 0 in each run, is never reset and is not saved).
#pragma once

#include <array>

#include "engine/core/event.h"
#include "framework/singleton.h"

// Whether `played` seconds reach the Time mission's star `star` (false for a star outside the
// thresholds).
bool TimeStarDue(float played, int star, const std::array<float, 4>& thresholds);

class MissionProgress : public ZelkFramework::ManualSingletonComponent<MissionProgress> {
 public:
  // Seconds of game time played in this run.
  float timePlayGame = 0;
  // The Time mission's stars, in seconds played.
  std::array<float, 4> timeGetMission = {300, 900, 1800, 3600};
  // Set by the start-up once it has finished; play time counts from then on.
  bool countPlayTime = false;

  void Awake() override;
  void Update() override;

 private:
  engine::Subscription hintSub_;
};
