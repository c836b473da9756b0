/*
 * Answers analytics calls locally. Recording calls each append a JSON line to one shared file,
 * while the two asynchronous requests settle their outcome, or whether to fail, at the call and
 * pass the result through a posted task to the main thread. The two switches are atomics, so
 * reading or setting one needs no lock.
 */
#include "engine/sdk/analytics_platform.h"

#include <atomic>
#include <utility>

#include "engine/platform/platform.h"
#include "engine/sdk/jsonl_file.h"
#include "engine/sdk/main_thread.h"
#include "engine/sdk/service_settings.h"
#include "engine/sdk/task_executor.h"

namespace engine::sdk {

namespace {

std::atomic<bool> gCollection{true};
std::atomic<bool> gInstallationsFail{false};

// Built on first use, which C++ makes thread-safe, and shared by all recording calls, so their
// lines pass through one lock.
JsonLinesFile& File() {
  static JsonLinesFile file(AnalyticsPlatform::kFileName);
  return file;
}

json::Json Line() {
  json::Json line = json::Json::object();
  line["time"] = IsoUtcNow();
  return line;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
  // default, so compilers can warn when a new enumerator lacks a case.
  return "UnavailableOther";
}

void AnalyticsPlatform::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // Read at the call, so changing the setting later does not alter a check under way. Any value
  // but "fail" counts as Available.
  DependencyStatus status = ServiceSettings::Get(kAnalyticsCheck) == "fail"
                                ? DependencyStatus::UnavailableUpdaterequired
                                : DependencyStatus::Available;
  PostTask(kCheckSeconds, [status, done = std::move(done)] {
    PostToMainThread([status, done] {
      if (done) done(status);
    });
  });
}

const AnalyticsApp* AnalyticsPlatform::DefaultInstance() {
  static const AnalyticsApp app;
  return &app;
}

void AnalyticsPlatform::SetUserId(const std::string& id) {
  json::Json line = Line();
  line["call"] = "setUserId";
  line["user_id"] = id;
  File().Append(line);
}

// The change itself is recorded in both directions, even when it turns collection off; the switch
// holds back only LogEvent, not this call or SetUserId.
void AnalyticsPlatform::SetAnalyticsCollectionEnabled(bool enabled) {
  gCollection = enabled;
  json::Json line = Line();
  line["call"] = "setAnalyticsCollectionEnabled";
  line["enabled"] = enabled;
  File().Append(line);
}

void AnalyticsPlatform::LogEvent(std::string_view name,
                                 const std::vector<AnalyticsParameter>& params) {
  if (!gCollection) return;
  json::Json values = json::Json::object();
  // Each value keeps its own JSON type: int64_t 1 is written as 1, the string "1" as "1". When two
  // parameters share a name, the later one wins.
  for (const auto& p : params) std::visit([&](const auto& v) { values[p.name] = v; }, p.value);
  json::Json line = Line();
  line["event"] = std::string(name);
  line["params"] = std::move(values);
  File().Append(line);
}

void AnalyticsPlatform::GetInstallationIdAsync(
    std::function<void(std::optional<std::string>)> done) {
  // The flag and the path are copied before posting, so the task uses what was in force when the
  // request was made.
  bool fail = gInstallationsFail;
  std::filesystem::path keep = Platform::DataFolder() / kInstallationIdFile;
  PostTask(kInstallationSeconds, [fail, keep, done = std::move(done)] {
    std::optional<std::string> id;
    // Made once and kept, like the device id (there is no machine id to derive it from).
    if (!fail) id = Platform::DeviceIdFrom({}, keep);
    PostToMainThread([id, done] {
      if (done) done(id);
    });
  });
}

void AnalyticsPlatform::SetInstallationRequestsFail(bool fail) { gInstallationsFail = fail; }

void AnalyticsPlatform::Reset() {
  // Closes the handle only; lines already written stay on disk, and the next call appends after
  // them.
  File().Close();
  gCollection = true;
  gInstallationsFail = false;
}

}  // namespace engine::sdk
