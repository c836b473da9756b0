/*
 * Plays scripted ads in place of a network. A client looks up its script by ad unit id when it
 * loads and again when it shows, and turns the script's times into tasks on the current executor.
 * Each task copies the client's handlers under its mutex and calls them outside it. A scripted
 * close and the player's both end in Close(), which lets only the first through for a showing. The
 * scripts have a mutex of their own, while the overlay hooks belong to the main thread, so Close()
 * posts its overlay call there.
 */
#include "engine/sdk/test_ad_network.h"

#include <spdlog/spdlog.h>

#include <map>
#include <utility>

#include "engine/sdk/main_thread.h"
#include "engine/sdk/service_settings.h"
#include "engine/sdk/task_executor.h"

namespace engine::sdk {

namespace {

TestAdScript Rewarded() {
  TestAdScript s;
  s.rewardAt = 5;
  s.closeAt = 5.5;
  return s;
}

std::mutex gMutex;  // the scripts; read on the main thread, set by tests and the app
// A unit with an entry here follows it; the others follow gDefault.
std::map<std::string, TestAdScript> gScripts;
TestAdScript gDefault = Rewarded();
TestAdNetwork::Overlay gOverlay;   // main thread
std::optional<bool> gRunHeadless;  // main thread; set for the game's runs only

}  // namespace

// --- the client ---

void AdClient::SetEvents(AdClientEvents events) {
  std::lock_guard lock(mutex_);
  events_ = std::move(events);
}

void AdClient::CreateBannerView(std::string adUnitId, AdSize, AdPosition position) {
  std::lock_guard lock(mutex_);
  adUnitId_ = std::move(adUnitId);
  position_ = position;
}

bool AdClient::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

std::string AdClient::adUnitId() const {
  std::lock_guard lock(mutex_);
  return adUnitId_;
}

// Worker thread: hands one event to its handler outside the lock (the handler may call back).
template <class F>
void AdClient::Deliver(F&& call) {
  // Working on a copy also means that a SetEvents made during the call takes effect from the next
  // event.
  AdClientEvents events;
  {
    std::lock_guard lock(mutex_);
    events = events_;
  }
  call(events, weak_from_this());
}

// Each load takes a new number, and a result is delivered only if its number is still the latest.
// After two quick loads, the first task carries 1, finds loadSeq_ at 2 and drops its result.
void AdClient::LoadAd(std::string adUnitId) {
  uint64_t seq;
  {
    std::lock_guard lock(mutex_);
    adUnitId_ = std::move(adUnitId);
    seq = ++loadSeq_;
  }
  // The parameter hides the method of the same name, hence `this->`, and it has been moved from by
  // now. The lock must be free here, since adUnitId() takes it again. The script is fixed at this
  // point: changing it later does not alter a load under way.
  const TestAdScript script = TestAdNetwork::ScriptFor(this->adUnitId());
  if (script.load == TestAdScript::Load::Never) return;
  // Weak, so a pending load does not keep a client alive that its owner has let go.
  AdClientHandle weak = weak_from_this();
  const bool fill = script.load == TestAdScript::Load::Fill;
  PostTask(script.fillSeconds, [weak, seq, fill, message = script.failMessage] {
    std::shared_ptr<AdClient> self = weak.lock();
    if (!self) return;
    {
      std::lock_guard lock(self->mutex_);
      if (self->destroyed_ || self->loadSeq_ != seq) return;
    }
    self->Deliver([&](const AdClientEvents& e, AdClientHandle h) {
      if (fill && e.loaded) e.loaded(h);
      if (!fill && e.failedToLoad) e.failedToLoad(h, AdError{message});
    });
  });
}

// The client must be owned by a shared_ptr, as shared_from_this() needs one. The tasks below hold
// that pointer, which keeps a shown ad alive until its last event.
void AdClient::Show() {
  std::shared_ptr<AdClient> self = shared_from_this();
  const TestAdScript script = TestAdNetwork::ScriptFor(adUnitId());
  bool refuse;
  {
    std::lock_guard lock(mutex_);
    // Checked and set under one lock, so two calls cannot both start a showing.
    refuse = script.failPresent || destroyed_ || showing_;
    if (!refuse) {
      showing_ = true;
      closed_ = false;
      lengthSeconds_ = script.lengthSeconds;
      // Kept for Close(), which does not look the script up again.
      rewardAfterClose_ = script.rewardAfterClose;
    }
  }
  if (refuse) {
    std::string message = script.failPresent ? script.presentFailMessage : "Ad is not ready";
    // The refusal arrives as an event from the executor, like the other results, and not from
    // inside Show().
    PostTask(0, [self, message] {
      self->Deliver([&](const AdClientEvents& e, AdClientHandle h) {
        if (e.failedToPresent) e.failedToPresent(h, AdError{message});
      });
    });
    return;
  }
  // Called without the lock, because OpenOverlay asks the client for its ad unit id and that locks
  // mutex_.
  const bool overlay = TestAdNetwork::OpenOverlay(self, script.lengthSeconds);
  const AdValue value{script.paidMicros, script.currency};
  // One task for both events, so "presented" comes before "paid".
  PostTask(0, [self, value] {
    self->Deliver([&](const AdClientEvents& e, AdClientHandle h) {
      if (e.presented) e.presented(h);
      if (e.paid) e.paid(h, value);
    });
  });
  if (script.rewardAt) {
    PostTask(*script.rewardAt, [self] {
      {
        std::lock_guard lock(self->mutex_);
        // An ad closed early earns nothing: with the reward due at 5 s and a close at 3 s, the
        // task finds closed_ set and stops.
        if (self->closed_) return;
      }
      self->Deliver([&](const AdClientEvents& e, AdClientHandle h) {
        if (e.earnedReward) e.earnedReward(h, AdReward{});
      });
    });
  }
  std::optional<double> closeAt = script.closeAt;
  // With a length of 5 s this closes at 5.5 s, which leaves room for a reward due at 5 s.
  if (!closeAt && !overlay) closeAt = script.lengthSeconds + 0.5;  // nobody to press close
  if (closeAt) PostTask(*closeAt, [self] { self->Close(); });
}

// The overlay goes at once, on the main thread; the dismissal follows from the executor, like the
// other events.
void AdClient::UserClose() {
  TestAdNetwork::CloseOverlay();
  std::shared_ptr<AdClient> self = shared_from_this();
  PostTask(0, [self] { self->Close(); });
}

// Worker thread.
void AdClient::Close() {
  std::optional<double> late;
  {
    std::lock_guard lock(mutex_);
    // The script's close and the player's may both arrive. The first clears showing_, and the
    // second returns here without another "dismissed".
    if (closed_ || !showing_) return;
    closed_ = true;
    showing_ = false;
    late = rewardAfterClose_;
  }
  PostToMainThread([] { TestAdNetwork::CloseOverlay(); });
  Deliver([](const AdClientEvents& e, AdClientHandle h) {
    if (e.dismissed) e.dismissed(h);
  });
  // This reward skips the closed_ check, since it is meant to come after the close. Its delay
  // counts from here: closed at 5 s with 0.5 s to wait, it arrives at about 5.5 s.
  if (late) {
    std::shared_ptr<AdClient> self = shared_from_this();
    PostTask(*late, [self] {
      self->Deliver([](const AdClientEvents& e, AdClientHandle h) {
        if (e.earnedReward) e.earnedReward(h, AdReward{});
      });
    });
  }
}

// Only sets a flag. Pending load results and later Show() calls look at it; the tasks of an ad
// already shown do not, so that ad runs to its end.
void AdClient::Destroy() {
  std::lock_guard lock(mutex_);
  destroyed_ = true;
}

// --- the factory ---

void MobileAds::Initialize(std::function<void()> done) {
  // Applied at the first Initialize after UseRunOutcomeAtInit, then forgotten, so a later
  // Initialize does not overwrite scripts set since.
  if (gRunHeadless) {
    TestAdNetwork::UseRunOutcome(*gRunHeadless);
    gRunHeadless.reset();
  }
  PostTask(TestAdNetwork::kInitSeconds, [done = std::move(done)] {
    if (done) done();
  });
}
std::shared_ptr<AdClient> MobileAds::BuildBannerClient() {
  return std::make_shared<AdClient>(AdClientKind::Banner);
}
std::shared_ptr<AdClient> MobileAds::BuildInterstitialClient() {
  return std::make_shared<AdClient>(AdClientKind::Interstitial);
}
std::shared_ptr<AdClient> MobileAds::BuildRewardedAdClient() {
  return std::make_shared<AdClient>(AdClientKind::Rewarded);
}
std::shared_ptr<AdClient> MobileAds::BuildRewardedInterstitialAdClient() {
  return std::make_shared<AdClient>(AdClientKind::RewardedInterstitial);
}

// --- the network ---

const std::vector<std::string_view>& TestAdNetwork::OutcomeNames() {
  // Keep in step with ScriptForOutcome: CheckOutcome accepts names by that function but lists the
  // choices from here.
  static const std::vector<std::string_view> names = {"rewarded", "skipped",      "no-fill",
                                                      "never",    "present-fail", "late-reward",
                                                      "too-late", "interactive"};
  return names;
}

std::optional<TestAdScript> TestAdNetwork::ScriptForOutcome(std::string_view name) {
  // Each outcome starts from the rewarded script (reward at 5 s, close at 5.5 s) and changes only
  // what differs.
  TestAdScript s = Rewarded();
  if (name == "rewarded") return s;
  if (name == "skipped") {
    s.rewardAt.reset();
    s.closeAt = 2;
    return s;
  }
  if (name == "no-fill") {
    s.load = TestAdScript::Load::Fail;
    return s;
  }
  if (name == "never") {
    s.load = TestAdScript::Load::Never;
    return s;
  }
  if (name == "present-fail") {
    s.failPresent = true;
    return s;
  }
  if (name == "late-reward" || name == "too-late") {
    s.rewardAt.reset();
    s.closeAt = 5;
    // After the close at 5 s, the reward comes at 5.5 s for "late-reward" and at 6.5 s for
    // "too-late".
    s.rewardAfterClose = name == "late-reward" ? 0.5 : 1.5;
    return s;
  }
  if (name == "interactive") {
    s.closeAt.reset();  // the player closes; the reward is due when the countdown ends
    return s;
  }
  return std::nullopt;
}

std::string TestAdNetwork::CheckOutcome(std::string_view name) {
  // Empty is accepted because UseRunOutcome then picks a default.
  if (name.empty() || ScriptForOutcome(name)) return "";
  std::string list;
  for (auto n : OutcomeNames()) list += (list.empty() ? "" : ", ") + std::string(n);
  return "must be one of " + list;
}

void TestAdNetwork::UseRunOutcome(bool headless) {
  std::string name = ServiceSettings::Get(kTestAdsOutcome);
  // A headless run has nobody to press close, so its default is a script that closes by itself.
  if (name.empty()) name = headless ? "rewarded" : "interactive";
  SetDefaultScript(*ScriptForOutcome(name));
  spdlog::info("ads: test ad network outcome {}", name);
}

void TestAdNetwork::UseRunOutcomeAtInit(bool headless) { gRunHeadless = headless; }

void TestAdNetwork::Script(const std::string& adUnitId, TestAdScript script) {
  std::lock_guard lock(gMutex);
  gScripts[adUnitId] = std::move(script);
}

void TestAdNetwork::SetDefaultScript(TestAdScript script) {
  std::lock_guard lock(gMutex);
  gDefault = std::move(script);
}

// Returns a copy, so callers can read the script after the lock is released.
TestAdScript TestAdNetwork::ScriptFor(const std::string& adUnitId) {
  std::lock_guard lock(gMutex);
  auto it = gScripts.find(adUnitId);
  return it != gScripts.end() ? it->second : gDefault;
}

void TestAdNetwork::SetOverlay(Overlay overlay) { gOverlay = std::move(overlay); }

bool TestAdNetwork::OpenOverlay(const std::shared_ptr<AdClient>& client, double lengthSeconds) {
  if (!gOverlay.open) return false;
  // Weak, so the overlay's close handler does not own the client; a press after the client is
  // freed does nothing.
  std::weak_ptr<AdClient> weak = client;
  return gOverlay.open(client->adUnitId(), lengthSeconds, [weak] {
    if (auto c = weak.lock()) c->UserClose();
  });
}

void TestAdNetwork::CloseOverlay() {
  if (gOverlay.close) gOverlay.close();
}

// Leaves out the destroyed_ and loadSeq_ checks that LoadAd's own task makes, so handlers can be
// tried with a result that comes too late.
void TestAdNetwork::DeliverLateLoadResult(const std::shared_ptr<AdClient>& client, bool success) {
  PostTask(0, [client, success] {
    client->Deliver([&](const AdClientEvents& e, AdClientHandle h) {
      if (success && e.loaded) e.loaded(h);
      if (!success && e.failedToLoad) e.failedToLoad(h, AdError{"No fill"});
    });
  });
}

void TestAdNetwork::Reset() {
  {
    std::lock_guard lock(gMutex);
    gScripts.clear();
    gDefault = Rewarded();
  }
  gOverlay = {};
  gRunHeadless.reset();
}

}  // namespace engine::sdk
