// Where the framework's own analytics reports go. The analytics hub lives above the framework,
// so the framework only knows this seam: the hub implements TrackingSink and installs itself
// when it wakes. Until one is installed every call is kept (and written to the information
// log); the install hands the kept calls over, so nothing reported early is lost.
//
//   class TrackingManager : public ..., public ZelkFramework::TrackingSink {
//     void Awake() override { ZelkFramework::TrackingHub::Install(this); }
//     void OnDestroy() override { ZelkFramework::TrackingHub::Uninstall(this); }
//     void TrackMenuActiveTime(const std::string& id, float seconds,
//                              const ZelkFramework::TrackingParams& params) override;
//   };
//
// Main thread only, like every caller in the framework.
#pragma once

#include <string>
#include <vector>

#include "framework/tracking_params.h"

namespace ZelkFramework {

class TrackingSink {
 public:
  virtual ~TrackingSink() = default;
  // A full-screen menu was closed after `seconds` of real time on top of the Menu layer.
  virtual void TrackMenuActiveTime(const std::string& identifier, float seconds,
                                   const TrackingParams& params) = 0;
};

class TrackingHub {
 public:
  static void TrackMenuActiveTime(const std::string& identifier, float seconds,
                                  const TrackingParams& params = {});

  // The sink that receives the calls from now on; the calls kept so far go to it at once, oldest
  // first. Null goes back to keeping them.
  static void Install(TrackingSink* sink);
  // Clears the sink only when it is `sink`, so a late uninstall cannot drop a newer one.
  static void Uninstall(TrackingSink* sink);
  static TrackingSink* installed();

  // Calls made while no sink was installed and not handed over yet, oldest first (the latest
  // 256).
  struct MenuActiveTimeCall {
    std::string identifier;
    float seconds = 0;
    TrackingParams params;
  };
  static const std::vector<MenuActiveTimeCall>& recorded();
  static void ClearRecorded();
};

}  // namespace ZelkFramework
