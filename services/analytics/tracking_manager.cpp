/*
 * Routes events to two lists of sinks, holding them in a queue until the installation id arrives.
 * Start creates the sinks, loads the stored queue and starts a routine that waits for the id, then
 * marks the hub ready and replays the queue. The ordinary overloads all end in the one taking a
 * dictionary by reference, and the attribution ones in SendLimited; both check IsTrackingReady
 * first. The queue and its changed flag are shared by sending, replay and storing, so they must be
 * updated together.
 */
#include "services/analytics/tracking_manager.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/core/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/sdk/analytics_platform.h"
#include "engine/sdk/service_settings.h"
#include "services/analytics/apps_flyer_analytics.h"
#include "services/analytics/firebase_analytics.h"
#include "services/analytics/firebase_instance.h"
#include "services/stand_in_bridge.h"

namespace ZelkFramework::Analytics {

namespace {

// TrackEvent adds the ids under these names and LogText leaves out the same names, so both must
// keep using these constants.
constexpr const char* kAppsflyerIdParam = "appsflyer_id";
constexpr const char* kFirebaseIdParam = "af_firebase_id";

// The parameters as the log shows them: as the platform takes them, without the tracking ids
// (a caller that reuses its dictionary would otherwise bring them along).
std::string LogText(const TrackingParams* parameters) {
  engine::json::Json j = engine::json::Json::object();
  if (parameters) {
    for (const auto& p : PlatformParameters(*parameters)) {
      if (p.name == kAppsflyerIdParam || p.name == kFirebaseIdParam) continue;
      std::visit([&](const auto& v) { j[p.name] = v; }, p.value);
    }
  }
  return engine::json::Dump(j);
}

}  // namespace

std::string TrackingManager::AppflyerKey() const {
  return engine::sdk::ServiceSettings::Get(engine::sdk::kAttributionKey);
}

std::string TrackingManager::AppflyerAppId() const {
  return engine::sdk::ServiceSettings::Get(engine::sdk::kAppId);
}

void TrackingManager::Awake() {
  // Reports the screen stack made before the hub woke are handed over now.
  TrackingHub::Install(this);
}

void TrackingManager::Start() {
  if (Config) Config->CheckTester();
  // Cleared before InitTracking, which fills in the attribution id; the other id arrives later
  // from the routine.
  AppsflyerID.clear();
  FirebaseID.clear();
  InitTracking();
}

void TrackingManager::OnDestroy() {
  TrackingHub::Uninstall(this);
  // The lists hold plain pointers, so they are emptied while firebase_ still keeps its sink alive.
  Analytics.clear();
  LimitedAnalytics.clear();
}

void TrackingManager::InitTracking() {
  ConnectStandInsToMainThread();
  engine::GameObject* child = engine::GameObject::Create("AppsFlyerObject", gameObject());
  auto* appsflyer = child->AddComponent<AppsFlyerAnalytics>();
  appsflyerObject = appsflyer;
  LimitedAnalytics.push_back(appsflyer);
  appsflyer->Init({AppflyerKey(), AppflyerAppId()});
  // Without a successful start the id stays "", and TrackEvent then leaves it off the events.
  if (appsflyer->InitSuccess()) AppsflyerID = appsflyer->UDID();

  firebase_ = std::make_shared<FirebaseAnalytics>();
  Analytics.push_back(firebase_.get());
  firebase_->Init({});

  IsTrackingReady = false;
  // The stored queue must be in place before the routine starts: replay happens once, and events
  // loaded after it would not be sent in this run.
  LoadOfflineEvent();
  IsInited = true;
  StartCoroutine(CRWaitForFirebaseId());
}

engine::Routine TrackingManager::CRWaitForFirebaseId() {
  while (!FirebaseService::FirebaseInstance::HasInstance()) co_await engine::NextFrame();
  struct Request {
    bool done = false;
    std::optional<std::string> id;
  };
  // Shared with the callback, which holds its own reference, so a late answer still writes to live
  // memory if the routine has already gone.
  auto request = std::make_shared<Request>();
  engine::sdk::AnalyticsPlatform::GetInstallationIdAsync([request](std::optional<std::string> id) {
    request->id = std::move(id);
    request->done = true;
  });
  while (!request->done) co_await engine::NextFrame();
  if (!request->id) {
    spdlog::warn(
        "analytics: the installation id request failed; events stay queued (the latest {}) for "
        "the next run",
        OfflineEventHandler::MAX_EVENT);
    co_return;
  }
  FirebaseID = *request->id;
  if (IsTrackingReady) co_return;
  // Set before the replay, otherwise TrackEvent and TrackLimitedEvent would put the events
  // straight back in the queue.
  IsTrackingReady = true;
  std::vector<OfflineEvent> queued = std::move(offlineEventData.events);
  // A moved-from vector has an unspecified content, so it is emptied explicitly.
  offlineEventData.events.clear();
  // Makes the next save overwrite the stored queue with the now empty one. Without it the next run
  // would load and send the same events again.
  hasNewOfflineEvent = true;
  for (const auto& e : queued) {
    TrackingParams params = e.GetParams();
    if (e.normal)
      TrackEvent(e.eName, params);
    else
      TrackLimitedEvent(e.eName, params);
  }
  spdlog::info("analytics: ready; {} queued events replayed", queued.size());
}

void TrackingManager::TrackEvent(const std::string& name) {
  TrackingParams params;
  TrackEvent(name, params);
}

void TrackingManager::TrackEvent(const std::string& name, TrackingParams&& parameters) {
  // A named rvalue reference is an lvalue, so this picks the by-reference overload and does not
  // call itself.
  TrackEvent(name, parameters);
}

void TrackingManager::TrackEvent(const std::string& name, const std::vector<std::string>& list) {
  TrackingParams params;
  // Testing i + 1 avoids the unsigned wrap that size() - 1 would give on an empty list. "mode",
  // "Erase", "level" sets mode to "Erase" and skips "level".
  for (size_t i = 0; i + 1 < list.size(); i += 2) params.Set(list[i], list[i + 1]);
  TrackEvent(name, params);
}

void TrackingManager::TrackEvent(const std::string& name, const std::string& key,
                                 TrackingValue value) {
  TrackingParams params;
  params.Set(key, std::move(value));
  TrackEvent(name, params);
}

void TrackingManager::TrackEvent(const std::string& name, TrackingParams& parameters) {
  if (!IsTrackingReady) {
    offlineEventData.AddEvent(true, name, &parameters);
    hasNewOfflineEvent = true;
    spdlog::info("analytics: {} {} (queued: not ready)", name, LogText(&parameters));
    return;
  }
  spdlog::info("analytics: {} {} sent", name, LogText(&parameters));
  // Runs before the ids are added, so the rules see the caller's parameters. A queued event meets
  // the rules at replay, with those in force then.
  TrackCustomRuleLimitedEvent(name, parameters);
  if (!AppsflyerID.empty()) parameters.Set(kAppsflyerIdParam, AppsflyerID);
  if (!FirebaseID.empty()) parameters.Set(kFirebaseIdParam, FirebaseID);
  for (IAnalytic* sink : Analytics) sink->TrackEvent(name, parameters);
}

void TrackingManager::TrackLimitedEvent(const std::string& name) { SendLimited(name, nullptr); }

void TrackingManager::TrackLimitedEvent(const std::string& name, const TrackingParams& parameters) {
  SendLimited(name, &parameters);
}

// Null means no parameters and selects the sink's name-only call. A replayed event arrives with a
// dictionary, even if it was raised without one.
void TrackingManager::SendLimited(const std::string& name, const TrackingParams* parameters) {
  if (!IsTrackingReady) {
    offlineEventData.AddEvent(false, name, parameters);
    hasNewOfflineEvent = true;
    spdlog::info("analytics: {} {} (attribution; queued: not ready)", name, LogText(parameters));
    return;
  }
  spdlog::info("analytics: {} {} sent to attribution", name, LogText(parameters));
  for (IAnalytic* sink : LimitedAnalytics) {
    if (parameters)
      sink->TrackEvent(name, *parameters);
    else
      sink->TrackEvent(name);
  }
}

void TrackingManager::TrackCustomRuleLimitedEvent(const std::string& name,
                                                  const TrackingParams& parameters) {
  auto it = appsflyerCustomEventList.find(name);
  if (it == appsflyerCustomEventList.end()) return;
  // One event can forward several names, each sent without parameters.
  for (const auto& rule : it->second)
    if (auto forwarded = rule.ProcessEvent(parameters)) TrackLimitedEvent(*forwarded);
}

void TrackingManager::UpdateCustomRuleData(const std::string& json) {
  CustomRuleReadResult read = ReadCustomRules(json);
  appsflyerCustomEventList = std::move(read.rules);
  spdlog::info("analytics: forwarding rules replaced: {} rules ({} dropped)", read.kept,
               read.dropped);
}

void TrackingManager::OnApplicationPause(bool paused) {
  for (IAnalytic* sink : Analytics) sink->ApplicationOnPause(paused);
  SaveOfflineEvent();
}

void TrackingManager::SaveOfflineEvent() {
  // The flag spares a write when nothing changed. An empty queue is stored as "", which
  // LoadOfflineEvent takes as nothing stored.
  if (!hasNewOfflineEvent) return;
  engine::KeyValueStore::Default().SetString(OFFLINE_EVENT_SAVE, offlineEventData.ToText());
  hasNewOfflineEvent = false;
  spdlog::info("analytics: queue stored ({} events)", offlineEventData.events.size());
}

void TrackingManager::LoadOfflineEvent() {
  std::string text = engine::KeyValueStore::Default().GetString(OFFLINE_EVENT_SAVE, "");
  if (text.empty()) return;
  auto stored = OfflineEventHandler::FromText(text);
  if (!stored) return;
  // What was queued since the hub woke is newer than the stored queue.
  auto& events = offlineEventData.events;
  // Stored events go in front to keep the oldest-first order, then the front is trimmed: 45 stored
  // and 10 new make 55, so the 5 oldest stored ones go.
  events.insert(events.begin(), stored->begin(), stored->end());
  if (events.size() > OfflineEventHandler::MAX_EVENT)
    events.erase(events.begin(), events.end() - OfflineEventHandler::MAX_EVENT);
}

engine::Routine TrackingManager::CRRequestATTracking() { co_await engine::NextFrame(); }

}  // namespace ZelkFramework::Analytics
