// The remote configuration's life cycle: once the analytics platform is available it registers
// the defaults, fetches behind a gate on the framework clock (at most once every 12 hours after
// a success; see the gate below), activates what a fetch brought and applies it on the main
// thread. Only values that came from the server are applied; the receiving records keep the
// built-in or last saved values otherwise. This class applies the framework's keys; the game's
// component adds its own.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/sdk/remote_config.h"
#include "services/remote_config/remote_config_data_helper.h"

namespace ZelkFramework::FirebaseService {

class FirebaseRemoteConfig : public engine::Behaviour {
 public:
  using Defaults = std::map<std::string, engine::sdk::ConfigDefault>;

  static constexpr double LoadSuccessCooldownTime = 43200;
  // After a failure with reason Error the gate opens again this much later.
  static constexpr double ErrorRetryTime = 300;
  static constexpr double NeverLoaded = -999999999;
  static constexpr const char* ADS_INTERSTITIAL_FOR_REWARD = "ads_interstitial_for_reward";
  static constexpr const char* AF_CUSTOM_EVENT = "af_custom_event_v2";
  static constexpr const char* ADS_DOWNLOAD_TIMEOUT = "ads_download_timeout";
  static constexpr const char* ACROSS_PROMO = "across_promo";
  static constexpr int64_t kMinDownloadTimeout = -1;
  static constexpr int64_t kMaxDownloadTimeout = 300;

  bool mInited = false;
  bool mIsLoading = false;
  bool mLoadSuccess = false;
  double mLastLoadTime = NeverLoaded;  // seconds on Utility::GetCurrentTimeSecond

  // The gate's rules on their own: whether a fetch may start at `now`, and the reference time
  // that a finished fetch leaves (`info` as the client reports it).
  static bool GateOpen(double lastLoadTime, double now);
  static double LastLoadTimeAfter(const engine::sdk::ConfigInfo& info, double lastLoadTime,
                                  double now);

  void Start() override;
  // On resume the gate is tried again; nothing retries on a timer.
  void OnApplicationPause(bool paused) override;

  void Init();
  virtual void SetupDefaultConfig(Defaults defaults);
  // Starts a fetch when the defaults are registered, none runs and the gate is open; false
  // when it did not start one.
  bool FetchDataAsync();
  // The client's value of `key` when it came from the server, else none.
  static std::optional<RemoteConfigDataHelper> GetValue(std::string_view key);
  // Applies the framework's keys, each only when its manager already exists.
  virtual void UpdateGameParams();

 protected:
  // One line per key, so an operator can see what a fetch changed.
  static void LogApplied(std::string_view key, std::string_view value, std::string_view note = {});
  static void LogRejected(std::string_view key, std::string_view value, std::string_view why);
  static void LogSkipped(std::string_view key, std::string_view why);

 private:
  void FetchComplete();
  void OnActivated();
  void LogNextTry(std::string_view what, double now) const;
};

}  // namespace ZelkFramework::FirebaseService
