// The analytics platform's stand-in: the asynchronous dependency check and the default app,
// analytics (user id, collection switch, events with typed parameters) and installations (an id
// made once and kept). Analytics calls become JSON lines of analytics.jsonl in the data folder,
// standing for what the service receives. Results arrive on the main thread.
//
//   AnalyticsPlatform::CheckAndFixDependenciesAsync([](DependencyStatus s) { ... });
//   AnalyticsPlatform::LogEvent("PLAY", {{"mode", std::string("Story")}, {"level", int64_t{1}}});
//   AnalyticsPlatform::GetInstallationIdAsync([](std::optional<std::string> id) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// The platform's default app.
struct AnalyticsApp {
  std::string name = "[DEFAULT]";
};

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double, int64_t> value;
};

class AnalyticsPlatform {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kInstallationIdFile = "installation_id";
  static constexpr const char* kEventLogin = "login";
  static constexpr double kCheckSeconds = 0.1;
  static constexpr double kInstallationSeconds = 0.2;

  // `done` runs on the main thread with the answer that the setting "AnalyticsCheck" gives:
  // ok is Available, fail UnavailableUpdaterequired.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // Never none: the app object the platform keeps for the process.
  static const AnalyticsApp* DefaultInstance();

  static void SetUserId(const std::string& id);
  // While off, events are not recorded.
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& params = {});

  // `done` runs on the main thread with the installation id, or none when the request failed.
  static void GetInstallationIdAsync(std::function<void(std::optional<std::string>)> done);
  // Test hook: requests made from now on fail.
  static void SetInstallationRequestsFail(bool fail);

  // Tests: closes the file and forgets the switches; results still under way are dropped.
  static void Reset();
};

}  // namespace engine::sdk
