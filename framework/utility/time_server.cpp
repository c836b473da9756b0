/*
 * Each step starts again from CurrentDateTime(), the device clock, so the stored value does not
 * accumulate the frame times.
 */
#include "framework/utility/time_server.h"

#include "engine/core/time.h"
#include "framework/utility/utility.h"

namespace ZelkFramework {

void TimeServer::Update() {
  if (mIsServerTime)
    SetCurrentDateTime(CurrentDateTime().AddSeconds(engine::Time::unscaledDeltaTime()));
}

engine::DateTime TimeServer::CurrentDateTime() const { return Utility::GetCurrentTime(); }

}  // namespace ZelkFramework
