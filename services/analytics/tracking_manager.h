// The analytics hub: every analytics event of the game passes through it. Ordinary events go to
// the analytics sinks (the platform), attribution events to the attribution sinks only. Until
// the platform has handed over its installation id the hub is not ready and queues events; the
// queue is stored in the key-value store on every pause and resume after a change, and a stored
// queue is sent by the next run once it is ready. An ordinary event may also forward attribution
// events through the remote forwarding rules, and it carries the two tracking ids.
//
// Events are logged with the caller's parameters ("analytics: PLAY {...} sent"); the tracking
// ids, the developer key and the push token never reach the log.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/singleton.h"
#include "framework/tracking_hub.h"
#include "framework/utility/framework_global_config.h"
#include "services/ads/ads_type.h"
#include "services/analytics/custom_rule_event.h"
#include "services/analytics/i_analytic.h"
#include "services/analytics/offline_event.h"

namespace ZelkFramework::Analytics {

class AppsFlyerAnalytics;
class FirebaseAnalytics;
using Ads::AdsType;

class TrackingManager : public SingletonComponent<TrackingManager>, public TrackingSink {
 public:
  static constexpr const char* OFFLINE_EVENT_SAVE = "zfofflineevent";
  static constexpr const char* ATTRACKING_SAVE = "attracking";
  static constexpr const char* EVENT_ADS_UNKNOWN = "ADS_UNKNOWN";
  static constexpr const char* EVENT_ADS_BANNER = "ADS_BANNER";
  static constexpr const char* EVENT_ADS_INTERSTITIAL = "ADS_INTERSTITIAL";
  static constexpr const char* EVENT_ADS_REWARD = "ADS_REWARD";

  // The framework's settings; when set, its tester check runs at start.
  std::optional<FrameworkGlobalConfig> Config;
  // Not owned: the hub's own sinks live with it; tests may add theirs (and remove them).
  std::vector<IAnalytic*> Analytics;
  std::vector<IAnalytic*> LimitedAnalytics;
  CustomRuleMap appsflyerCustomEventList;
  std::string AppsflyerID;  // "" for none
  std::string FirebaseID;   // "" for none
  bool IsInited = false;
  bool IsTrackingReady = false;
  OfflineEventHandler offlineEventData;
  bool hasNewOfflineEvent = false;
  std::optional<TrackingParams> mRewardAdsTrackingCacheData;
  // The attribution sink, also the listener of the cross-promotion's store-open attribution.
  static inline engine::Ref<AppsFlyerAnalytics> appsflyerObject;

  // The attribution service's developer key and the app's identifier: the settings
  // "AttributionKey" and "AppId".
  virtual std::string AppflyerKey() const;
  virtual std::string AppflyerAppId() const;
  virtual void InitTracking();

  // Ad events.
  virtual void TrackAdsView(AdsType kind, TrackingParams parameters);
  virtual void TrackAdsClick(AdsType kind);
  virtual void TrackAdsReady(AdsType kind, TrackingParams parameters);
  virtual void TrackAdsDownloadFail(AdsType kind, const std::string& message);
  virtual void TrackAdsRewardSkip(std::optional<TrackingParams> parameters = std::nullopt);
  virtual void TrackAdsRevenue(AdsType kind, double revenue, const std::string& network,
                               const std::string& currency);
  // "MENU": a full-screen menu closed after `time` seconds.
  virtual void TrackMenuActiveTime(const std::string& menuName, float time,
                                   const TrackingParams& extra) override;

  // The platform's standard events; `extra` is copied in after the fixed parameters.
  virtual void FirebaseTutorialBegin(TrackingParams extra = {});
  virtual void FirebaseTutorialComplete(TrackingParams extra = {});
  virtual void FirebaseLevelUp(const std::string& character, int level, TrackingParams extra = {});
  virtual void FirebasePostScore(const std::string& character, int level, int score,
                                 TrackingParams extra = {});
  virtual void FirebaseEarnVirtualCurrency(const std::string& type, int amount,
                                           const std::string& reason, TrackingParams extra = {});
  virtual void FirebaseSpendVirtualCurrency(const std::string& type, int amount,
                                            const std::string& reason, TrackingParams extra = {});
  virtual void FirebaseSelectContent(const std::string& content_type, const std::string& item_id,
                                     TrackingParams extra = {});
  // Replaces the forwarding rules with those of a JSON array ("" clears them).
  virtual void UpdateCustomRuleData(const std::string& json);

  // Ordinary events. The dictionary is the caller's: it gains "appsflyer_id" and
  // "af_firebase_id" (when known) once the event is sent.
  void TrackEvent(const std::string& name);
  void TrackEvent(const std::string& name, TrackingParams& parameters);
  void TrackEvent(const std::string& name, TrackingParams&& parameters);
  // Pairs of key and value; an unpaired last item is ignored.
  void TrackEvent(const std::string& name, const std::vector<std::string>& list);
  void TrackEvent(const std::string& name, const std::string& key, TrackingValue value);
  // Attribution events: attribution sinks only, no rules, no ids.
  void TrackLimitedEvent(const std::string& name);
  void TrackLimitedEvent(const std::string& name, const TrackingParams& parameters);
  // The forwarding rules of one event, on the caller's parameters.
  void TrackCustomRuleLimitedEvent(const std::string& name, const TrackingParams& parameters);

  void SaveOfflineEvent();
  void LoadOfflineEvent();
  engine::Routine CRWaitForFirebaseId();

  // Tracking consent: this platform has no prompt.
  static bool CanRequestATTracking() { return false; }
  static int GetATState() { return 0; }
  static void RequestATTracking() {}
  static engine::Routine CRRequestATTracking();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void SendLimited(const std::string& name, const TrackingParams* parameters);

  std::shared_ptr<FirebaseAnalytics> firebase_;
};

// The revenue as the attribution service takes it: the shortest fixed form that reads back the
// same double, with '.', keeping the point of a whole amount (2 gives "2.").
std::string RevenueText(double revenue);

}  // namespace ZelkFramework::Analytics
