// Where the framework's own analytics reports go. The analytics hub lives above the framework,
// so the framework only knows this seam: the hub implements TrackingSink and installs itself
// when it starts. Until one is installed (and in tests) every call is kept in a list and
// written to the information log, so nothing reported early is silently lost from view.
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

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ZelkFramework {

// An event parameter: text, a whole or a floating-point number, or a bool (never null;
// enumerations are sent by name, as text).
using TrackingValue = std::variant<std::string, int64_t, double, bool>;
using TrackingParams = std::vector<std::pair<std::string, TrackingValue>>;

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

  // The sink that receives the calls from now on; null goes back to recording.
  static void Install(TrackingSink* sink);
  // Clears the sink only when it is `sink`, so a late uninstall cannot drop a newer one.
  static void Uninstall(TrackingSink* sink);
  static TrackingSink* installed();

  // Calls made while no sink was installed, oldest first (the latest 256).
  struct MenuActiveTimeCall {
    std::string identifier;
    float seconds = 0;
    TrackingParams params;
  };
  static const std::vector<MenuActiveTimeCall>& recorded();
  static void ClearRecorded();
};

}  // namespace ZelkFramework
