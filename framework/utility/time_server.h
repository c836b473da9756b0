// The missions' time source. It answers the device's UTC time; the server-time lookup that
// could replace it is not used by this game, so only the fields and the per-frame step remain.
#pragma once

#include "engine/core/clock.h"
#include "framework/singleton.h"

namespace ZelkFramework {

class TimeServer : public ManualSingletonComponent<TimeServer> {
 public:
  int mCurrentServerIndex = 0;
  bool mIsTimeUpdated = false;
  double mOffsetTime = 0;
  bool mIsServerTime = false;
  engine::DateTime mBeginDefaultTime;

  void Update() override;

  // Always the device's UTC time; the setter only stores a value that the getter ignores.
  engine::DateTime CurrentDateTime() const;
  void SetCurrentDateTime(engine::DateTime value) { _CurrentDateTime = value; }
  bool IsServerTime() const { return true; }

 private:
  engine::DateTime _CurrentDateTime;
};

}  // namespace ZelkFramework
