// A win that brings the count of levels played to a floor's threshold marks that floor for
// unlocking (the floor screen unlocks it when it next shows it) and leaves its id in the level
// flow for the home screen.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

struct LevelWon;

class FloorMarks : public engine::Behaviour {
 public:
  void Awake() override;

 private:
  void OnLevelWon(const LevelWon& won);
  engine::Subscription wonSub_;
};
