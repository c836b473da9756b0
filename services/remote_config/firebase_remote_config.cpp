/*
 * Runs the cycle of fetching, activating and applying the remote values. Start leads through Init
 * to SetupDefaultConfig, whose completion sets mInited and makes the first fetch; later tries come
 * from OnApplicationPause. FetchComplete either activates what arrived or moves the gate for the
 * next try, and OnActivated queues UpdateGameParams on the main thread. mIsLoading covers the
 * whole stretch from fetch to activation, so two cycles never overlap. mLastLoadTime is the gate's
 * reference point and, after a failure, not a real load time.
 */
#include "services/remote_config/firebase_remote_config.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/ref.h"
#include "framework/main_thread_dispatcher.h"
#include "framework/utility/utility.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_instance.h"
#include "services/analytics/tracking_manager.h"
#include "services/promo/zelk_promo_manager.h"
#include "services/stand_in_bridge.h"

namespace ZelkFramework::FirebaseService {

namespace {

using engine::sdk::ConfigInfo;
using engine::sdk::FetchFailureReason;
using engine::sdk::LastFetchStatus;
using engine::sdk::RemoteConfig;

double ToFrameworkSeconds(const engine::DateTime& utc) {
  return static_cast<double>(utc.ticks()) / engine::DateTime::kTicksPerSecond;
}

// "10:05:00" on the same UTC day as `now`, else with the date.
std::string ClockText(double seconds, double now) {
  auto at = [](double s) {
    return engine::DateTime(static_cast<int64_t>(s * engine::DateTime::kTicksPerSecond),
                            engine::DateTimeKind::Utc);
  };
  // A time already past is shown as now, since the next try may then start at once.
  engine::DateTime when = at(std::max(seconds, now));
  std::string time = fmt::format("{:02}:{:02}:{:02}", when.Hour(), when.Minute(), when.Second());
  return when.Date() == at(now).Date() ? time : when.ToShortDateString() + " " + time;
}

}  // namespace

// With a last load at 100000 the gate opens at 143200, that second included. NeverLoaded lies so
// far back that the first fetch always passes for a clock at or above zero.
bool FirebaseRemoteConfig::GateOpen(double lastLoadTime, double now) {
  return !(lastLoadTime + LoadSuccessCooldownTime > now);
}

// Returns a reference time, not the time of the next try: GateOpen adds the 43200 seconds of
// cool-down to it. Delays shorter than that are therefore written with the cool-down subtracted.
double FirebaseRemoteConfig::LastLoadTimeAfter(const ConfigInfo& info, double lastLoadTime,
                                               double now) {
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      return now;
    case LastFetchStatus::Pending:
      // On top of the whole cool-down: the next try comes 12 h 5 min later.
      return now + ErrorRetryTime;
    case LastFetchStatus::Failure:
      break;
  }
  switch (info.lastFetchFailureReason) {
    case FetchFailureReason::Throttled:
      // A throttle ending at 200000 gives 156800, so the gate opens exactly at 200000.
      return ToFrameworkSeconds(info.throttledEndTime.ToUniversalTime()) - LoadSuccessCooldownTime;
    case FetchFailureReason::Error:
      // A failure at 100000 gives 57100, so the gate opens at 100300, five minutes later.
      return now + ErrorRetryTime - LoadSuccessCooldownTime;
    case FetchFailureReason::Invalid:
      // The reference stays as it was, so the gate that let this fetch through is still open for
      // the next call.
      return lastLoadTime;
  }
  return lastLoadTime;
}

void FirebaseRemoteConfig::Start() {
  ConnectStandInsToMainThread();
  engine::Ref<FirebaseRemoteConfig> self(this);
  FirebaseInstance::ChecAndTryInit([self] {
    if (self) self->Init();
  });
}

void FirebaseRemoteConfig::OnApplicationPause(bool paused) {
  // A resume before the defaults are registered does nothing, because FetchDataAsync tests mInited
  // first.
  if (!paused) FetchDataAsync();
}

// The call is virtual, so an override can supply defaults of its own in place of the empty set.
void FirebaseRemoteConfig::Init() { SetupDefaultConfig({}); }

void FirebaseRemoteConfig::SetupDefaultConfig(Defaults defaults) {
  engine::Ref<FirebaseRemoteConfig> self(this);
  RemoteConfig::SetDefaultsAsync(std::move(defaults), [self] {
    if (!self) return;
    // Must be set before the fetch below, which would otherwise return false.
    self->mInited = true;
    self->FetchDataAsync();
  });
}

bool FirebaseRemoteConfig::FetchDataAsync() {
  if (!mInited || mIsLoading) return false;
  if (!GateOpen(mLastLoadTime, Utility::GetCurrentTimeSecond())) return false;
  // Set before the request goes out: if the completion ran at once, setting it afterwards would
  // leave it true and block every later fetch.
  mIsLoading = true;
  engine::Ref<FirebaseRemoteConfig> self(this);
  RemoteConfig::FetchAsync([self] {
    if (self) self->FetchComplete();
  });
  return true;
}

void FirebaseRemoteConfig::FetchComplete() {
  ConfigInfo info = RemoteConfig::Info();
  double now = Utility::GetCurrentTimeSecond();
  // Success returns with mIsLoading still true and mLastLoadTime untouched; OnActivated sets both,
  // so the cool-down counts from activation, not from the fetch.
  if (info.lastFetchStatus == LastFetchStatus::Success) {
    engine::Ref<FirebaseRemoteConfig> self(this);
    RemoteConfig::ActivateAsync([self](bool) {
      if (self) self->OnActivated();
    });
    return;
  }
  // Updated before LogNextTry, which computes the time it prints from this field.
  mLastLoadTime = LastLoadTimeAfter(info, mLastLoadTime, now);
  mIsLoading = false;
  if (info.lastFetchStatus == LastFetchStatus::Pending) {
    LogNextTry("fetch pending", now);
    return;
  }
  std::string reason(engine::sdk::FetchFailureReasonName(info.lastFetchFailureReason));
  LogNextTry("fetch failed (" + reason + ")", now);
  // The hub is made for this report when it does not exist yet.
  Analytics::TrackingManager::I()->TrackEvent("REMOTE_CONFIG_FAIL", "reason", reason);
}

void FirebaseRemoteConfig::OnActivated() {
  double now = Utility::GetCurrentTimeSecond();
  mIsLoading = false;
  mLoadSuccess = true;
  mLastLoadTime = now;
  size_t keys = RemoteConfig::GetKeys().size();
  spdlog::info("remote config: fetch succeeded ({} key{})", keys, keys == 1 ? "" : "s");
  engine::Ref<FirebaseRemoteConfig> self(this);
  // The values are applied later from the dispatcher's queue, so the object may be gone by then
  // and is tested again.
  MainThreadDispatcher::I()->Enqueue([self] {
    if (self) self->UpdateGameParams();
  });
}

void FirebaseRemoteConfig::LogNextTry(std::string_view what, double now) const {
  spdlog::info("remote config: {}; next try after {}", what,
               ClockText(mLastLoadTime + LoadSuccessCooldownTime, now));
}

std::optional<RemoteConfigDataHelper> FirebaseRemoteConfig::GetValue(std::string_view key) {
  engine::sdk::ConfigValue value = RemoteConfig::GetValue(key);
  if (value.source != engine::sdk::ValueSource::Remote) return std::nullopt;
  return RemoteConfigDataHelper(std::move(value));
}

void FirebaseRemoteConfig::LogApplied(std::string_view key, std::string_view value,
                                      std::string_view note) {
  if (note.empty())
    spdlog::info("remote config: {} = {} applied", key, value);
  else
    spdlog::info("remote config: {} = {} applied ({})", key, value, note);
}

void FirebaseRemoteConfig::LogRejected(std::string_view key, std::string_view value,
                                       std::string_view why) {
  spdlog::warn("remote config: {} '{}' rejected: {}", key, value, why);
}

void FirebaseRemoteConfig::LogSkipped(std::string_view key, std::string_view why) {
  spdlog::info("remote config: {} skipped: {}", key, why);
}

// Each key stands alone: one that is absent, skipped or rejected changes nothing and does not stop
// those after it. IsInstanceValid is asked before I(), so that applying a value does not itself
// bring a manager into being.
void FirebaseRemoteConfig::UpdateGameParams() {
  using Ads::AdsManager;
  if (auto v = GetValue(ADS_INTERSTITIAL_FOR_REWARD)) {
    std::optional<bool> allow = v->GetBooleanValue();
    // Two separate questions: whether the text reads as a bool at all, and only then which value
    // it holds.
    if (!AdsManager::IsInstanceValid())
      LogSkipped(ADS_INTERSTITIAL_FOR_REWARD, "there is no ad manager");
    else if (!allow)
      LogRejected(ADS_INTERSTITIAL_FOR_REWARD, v->GetStringValue(), "not a bool");
    else {
      AdsManager::I()->SetUseInterstitialForReward(*allow);
      LogApplied(ADS_INTERSTITIAL_FOR_REWARD, *allow ? "true" : "false");
    }
  }
  if (auto v = GetValue(AF_CUSTOM_EVENT)) {
    if (!Analytics::TrackingManager::IsInstanceValid()) {
      LogSkipped(AF_CUSTOM_EVENT, "there is no analytics hub");
    } else {
      Analytics::TrackingManager::I()->UpdateCustomRuleData(v->GetStringValue());
      // Logs the length only, as the rule list itself may be long.
      LogApplied(AF_CUSTOM_EVENT,
                 fmt::format("a rule list of {} characters", v->GetStringValue().size()));
    }
  }
  if (auto v = GetValue(ADS_DOWNLOAD_TIMEOUT)) {
    std::optional<int64_t> seconds = v->GetLongValue();
    if (!AdsManager::IsInstanceValid() || !AdsManager::I()->Record()) {
      LogSkipped(ADS_DOWNLOAD_TIMEOUT, "there is no ad manager with its record");
    } else if (!seconds) {
      LogRejected(ADS_DOWNLOAD_TIMEOUT, v->GetStringValue(), "not a whole number");
    } else {
      // Never wrapped into 32 bits: a huge value means "as long as allowed".
      int64_t kept = std::clamp(*seconds, kMinDownloadTimeout, kMaxDownloadTimeout);
      AdsManager::I()->SetAdsDownloadTimeout(static_cast<int32_t>(kept));
      // A value of 1000 is stored as 300 and logged with "clamped from 1000"; -5 becomes -1. A
      // value within the range gets no note.
      LogApplied(ADS_DOWNLOAD_TIMEOUT, std::to_string(kept),
                 kept != *seconds ? fmt::format("clamped from {}", *seconds) : "");
    }
  }
  if (auto v = GetValue(ACROSS_PROMO)) {
    using Promo::ZelkPromoManager;
    if (!ZelkPromoManager::IsInstanceValid()) {
      LogSkipped(ACROSS_PROMO, "there is no cross-promotion manager");
    } else {
      LogApplied(ACROSS_PROMO,
                 fmt::format("a promotion list of {} characters", v->GetStringValue().size()));
      ZelkPromoManager::I()->OnReceivePromoData(v->GetStringValue());
    }
  }
}

}  // namespace ZelkFramework::FirebaseService
