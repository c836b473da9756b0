// A floor whose threshold the count of levels played has reached is marked for unlocking (the
// floor screen unlocks it when it next shows it). Every win runs the rule and leaves the last
// floor it marked in the level flow for the home screen; the end of loading runs it too, so a
// floor passed without a mark (an older save, a raised count) is never skipped.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

struct LevelWon;

class FloorMarks : public engine::Behaviour {
 public:
  void Awake() override;

  // Marks every floor neither unlocked nor marked whose threshold is at or below the count;
  // `fromWin` also names the last one in the level flow. Returns how many were marked.
  static int MarkReached(bool fromWin);

 private:
  engine::Subscription wonSub_;
};
