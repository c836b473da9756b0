// The ad network's stand-in: initialisation, and per ad unit load a client of its kind whose
// events (loaded, failed to load, presented, failed to present, dismissed, earned reward, paid)
// arrive from the stand-ins' worker thread, each with a handle to its client. What each unit
// does is scripted by its id, or by the run's outcome (the setting "TestAdsOutcome").
//
//   auto client = MobileAds::BuildRewardedAdClient();
//   client->SetEvents({.loaded = [](AdClientHandle c) { ... }, ...});   // before LoadAd
//   client->Create();
//   client->LoadAd("rv_hi");
//   ... client->Show();          // main thread; puts the test ad over the game
//   client->Destroy();
//
// A shown ad keeps its client alive until its last event, as the real library does; an event
// of a client that is gone (freed) is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

enum class AdClientKind { Banner, Interstitial, Rewarded, RewardedInterstitial };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
struct AdSize {
  int width = 0;
  int height = 0;
};
struct AdError {
  std::string message;
};
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};
struct AdReward {
  std::string type = "reward";
  double amount = 1;
};

class AdClient;
using AdClientHandle = std::weak_ptr<AdClient>;

// Called on the worker thread. A banner's "presented" is its opening.
struct AdClientEvents {
  std::function<void(AdClientHandle)> loaded;
  std::function<void(AdClientHandle, AdError)> failedToLoad;
  std::function<void(AdClientHandle)> presented;
  std::function<void(AdClientHandle, AdError)> failedToPresent;
  std::function<void(AdClientHandle)> dismissed;
  std::function<void(AdClientHandle, AdReward)> earnedReward;
  std::function<void(AdClientHandle, AdValue)> paid;
};

// What one ad unit does.
struct TestAdScript {
  enum class Load { Fill, Fail, Never };
  Load load = Load::Fill;
  double fillSeconds = 1;
  std::string failMessage = "No fill";
  bool failPresent = false;
  std::string presentFailMessage = "Failed to present";
  double lengthSeconds = 5;                // the countdown
  std::optional<double> rewardAt;          // seconds into the ad; dropped when it closes first
  std::optional<double> rewardAfterClose;  // seconds after the dismiss
  std::optional<double> closeAt;           // none: the player closes it
  int64_t paidMicros = 12000;
  std::string currency = "USD";
};

class AdClient : public std::enable_shared_from_this<AdClient> {
 public:
  explicit AdClient(AdClientKind kind) : kind_(kind) {}
  AdClientKind kind() const { return kind_; }

  void SetEvents(AdClientEvents events);
  void Create() {}
  void CreateBannerView(std::string adUnitId, AdSize size, AdPosition position);
  void LoadAd(std::string adUnitId);
  // Full-screen kinds; main thread.
  void Show();
  void ShowBannerView() {}
  void HideBannerView() {}
  void SetPosition(AdPosition position) { position_ = position; }
  // Pending load results are dropped; a shown ad still finishes.
  void Destroy();
  bool destroyed() const;
  std::string adUnitId() const;

  // The player closed the ad (the overlay's close button or the back key); main thread.
  void UserClose();

 private:
  friend class TestAdNetwork;
  template <class F>
  void Deliver(F&& pick);
  void Close();

  const AdClientKind kind_;
  mutable std::mutex mutex_;
  AdClientEvents events_;
  std::string adUnitId_;
  AdPosition position_ = AdPosition::Bottom;
  bool destroyed_ = false;
  bool showing_ = false;
  bool closed_ = false;
  double lengthSeconds_ = 0;
  std::optional<double> rewardAfterClose_;
  uint64_t loadSeq_ = 0;
};

class MobileAds {
 public:
  // `done` runs on the worker thread once the network is ready.
  static void Initialize(std::function<void()> done);
  static std::shared_ptr<AdClient> BuildBannerClient();
  static std::shared_ptr<AdClient> BuildInterstitialClient();
  static std::shared_ptr<AdClient> BuildRewardedAdClient();
  static std::shared_ptr<AdClient> BuildRewardedInterstitialAdClient();
};

class TestAdNetwork {
 public:
  static constexpr double kInitSeconds = 0.1;

  // The outcomes a run can pick ("rewarded", "skipped", ...), and the script of each.
  static const std::vector<std::string_view>& OutcomeNames();
  static std::optional<TestAdScript> ScriptForOutcome(std::string_view name);
  // "" when `name` is an outcome, else why not; the setting's check.
  static std::string CheckOutcome(std::string_view name);
  // The outcome of this run: the setting, else "rewarded" headless and "interactive" in a
  // window.
  static void UseRunOutcome(bool headless);
  // The game's runs: the run's outcome applies when the network initialises.
  static void UseRunOutcomeAtInit(bool headless);

  // Scripts: one unit's, and the one every other unit follows.
  static void Script(const std::string& adUnitId, TestAdScript script);
  static void SetDefaultScript(TestAdScript script);

  // The overlay over the game while an ad shows; main thread. `open` answers whether it is on
  // screen; without one (none installed, or it could not be built), an ad the player would
  // close closes at the end of its countdown. `close` is the player's close.
  struct Overlay {
    std::function<bool(const std::string& adUnitId, double lengthSeconds,
                       std::function<void()> close)>
        open;
    std::function<void()> close;
  };
  static void SetOverlay(Overlay overlay);

  // Test hook: delivers a load result for `client` even when it was destroyed.
  static void DeliverLateLoadResult(const std::shared_ptr<AdClient>& client, bool success);

  // Tests: scripts, outcome and overlay back to their first state.
  static void Reset();

 private:
  friend class AdClient;
  static TestAdScript ScriptFor(const std::string& adUnitId);
  static bool OpenOverlay(const std::shared_ptr<AdClient>& client, double lengthSeconds);
  static void CloseOverlay();
};

}  // namespace engine::sdk
