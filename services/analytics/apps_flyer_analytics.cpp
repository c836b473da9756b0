/*
 * Runs the attribution service for the analytics hub. Init checks its two arguments, registers the
 * callbacks, starts the service and then hands over the push token. Events pass only after a
 * successful start, while the service's answers come back through the two On... methods, one
 * storing its data and the other opening a link.
 */
#include "services/analytics/apps_flyer_analytics.h"

#include <spdlog/spdlog.h>

#include "engine/core/ref.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/platform.h"
#include "engine/sdk/attribution.h"
#include "services/push/firebase_messaging.h"
#include "services/stand_in_bridge.h"

namespace ZelkFramework::Analytics {

using engine::sdk::Attribution;
using FirebaseService::FirebaseMessaging;

void AppsFlyerAnalytics::Init(const std::vector<std::string>& args) {
  std::string key = args.size() > 0 ? args[0] : "";
  std::string appId = args.size() > 1 ? args[1] : "";
  if (key.empty() || appId.empty()) {
    spdlog::info("attribution: off ({})", key.empty() ? "no developer key" : "no app id");
    return;
  }
  ConnectStandInsToMainThread();
  // The callbacks can run long after Init has returned, so they hold this reference and test it
  // before each use instead of capturing a bare pointer.
  engine::Ref<AppsFlyerAnalytics> self(this);
  engine::sdk::AttributionCallbacks callbacks;
  callbacks.onConversionData = [self](const std::string& data) {
    if (self) self->OnConversionDataSuccess(data);
  };
  // Conversion failures are of no use to the game.
  callbacks.onStoreLink = [self](const std::string& url) {
    if (self) self->OnStoreLink(url);
  };
  // A refused start leaves initSuccess_ false, so events are dropped, UDID gives "" and no token
  // is passed on.
  if (!Attribution::Start(key, appId, std::move(callbacks))) return;
  initSuccess_ = true;
  spdlog::info("attribution: on");

  // The push token may come before or after this point: one already there is sent now, otherwise
  // the subscription waits for it.
  if (!FirebaseMessaging::FirebaseMessagingToken().empty())
    Attribution::UpdateServerUninstallToken(FirebaseMessaging::FirebaseMessagingToken());
  else
    tokenSub_ = FirebaseMessaging::EventOnTokenReceived().Connect(
        [](const std::string& token) { Attribution::UpdateServerUninstallToken(token); }, this);
}

void AppsFlyerAnalytics::TrackEvent(const std::string& name) {
  if (!initSuccess_) return;
  Attribution::SendEvent(name, {});
}

void AppsFlyerAnalytics::TrackEvent(const std::string& name, const TrackingParams& parameters) {
  if (!initSuccess_) return;
  engine::sdk::AttributionValues values;
  values.reserve(parameters.size());
  // The service takes text only, so numbers are sent in their text form too.
  for (const auto& [key, value] : parameters) values.emplace_back(key, value.Text());
  Attribution::SendEvent(name, values);
}

std::string AppsFlyerAnalytics::UDID() const {
  return initSuccess_ ? Attribution::DeviceId() : std::string();
}

// Reads the store and not the service, so it needs no started instance; "" means nothing has been
// stored yet.
std::string AppsFlyerAnalytics::GetConversionData() {
  return engine::KeyValueStore::Default().GetString(kConversionDataKey, "");
}

void AppsFlyerAnalytics::OnConversionDataSuccess(const std::string& conversionData) {
  engine::KeyValueStore::Default().SetString(kConversionDataKey, conversionData);
  spdlog::info("attribution: conversion data received");
}

void AppsFlyerAnalytics::OnStoreLink(const std::string& url) {
  // Only a web store page, through the engine's opener (no shell).
  if (url.rfind("https://", 0) != 0 || !engine::Platform::IsOpenableUrl(url)) {
    spdlog::warn("attribution: store link refused (not an absolute https address)");
    return;
  }
  if (engine::Platform::OpenURL(url)) spdlog::info("attribution: store link opened");
}

}  // namespace ZelkFramework::Analytics
