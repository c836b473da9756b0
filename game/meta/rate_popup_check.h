// After every level start: the rate popup opens at most once on each of the fifth and the
// fifteenth Story levels, and never once the player has rated. It waits a frame and for the
// mission popup to close first.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

struct LevelStarted;

class RatePopupCheck : public engine::Behaviour {
 public:
  void Awake() override;

 private:
  // Static: it reads nothing of the behaviour, which may be gone when it resumes.
  static engine::Routine CRCheck(uint64_t session);
  engine::Subscription startSub_;
};
