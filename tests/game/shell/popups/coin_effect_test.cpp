// The coin flight on the fixed step: how many coins fly, the sounds, the balance shown, the one
// coins-changed event, the action at the end, and a flight cut short.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/text.h"
#include "game/shell/popups/reward_coin_effect_popup.h"
#include "popup_test_support.h"

namespace {

using ZelkFramework::CanvasManager;

class CoinEffectTest : public popuptest::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    coinSub = GameData::OnCoinChanged.Connect([this] { ++coinEvents; });
  }
  RewardCoinEffectPopup* Fly(int amount, std::function<void()> done) {
    return static_cast<RewardCoinEffectPopup*>(CanvasManager::Push(
        GlobalInfo::RewardCoinEffectPopup, {amount, engine::Vec3{0, -1, 0}, std::move(done)}));
  }
  int coinEvents = 0;
  engine::Subscription coinSub;
};

TEST_F(CoinEffectTest, CoinsFlyToTheTargetAndTheActionRunsAfterTheLast) {
  struct Case {
    int amount;
    int coins, sounds;
  } cases[] = {{0, 0, 0}, {10, 10, 2}, {25, 20, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    data->SetCoin(100 + c.amount);  // the caller adds first
    coinEvents = 0;
    int done = 0;
    RewardCoinEffectPopup* fx = Fly(c.amount, [&done] { ++done; });
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->textCoin->text(), "100") << "the balance from before";
    int most = 0, playingBefore = 0;
    std::vector<int> soundStarts;  // frames in which a coin sound began
    for (int frame = 0; frame < 120 && Shown(GlobalInfo::RewardCoinEffectPopup); ++frame) {
      most = std::max(most, fx->pool->spawnedCount());
      int playing = 0;
      for (const auto& s : PlayingSounds()) playing += s == "Sounds/getCoin";
      for (int k = playingBefore; k < playing; ++k) soundStarts.push_back(frame);
      playingBefore = playing;
      if (fx->pool->spawnedCount() > 0 && fx->launched() > 1) {
        EXPECT_EQ(done, 0);
      }
      t.Step();
    }
    EXPECT_FALSE(Shown(GlobalInfo::RewardCoinEffectPopup));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(most, c.coins);
    EXPECT_EQ(coinEvents, c.coins > 0 ? 1 : 0);
    // A clip played again while it sounds restarts on its source: at least one start is seen.
    EXPECT_EQ(soundStarts.empty(), c.sounds == 0);
    for (size_t k = 1; k < soundStarts.size(); ++k) {
      // 0.06 s apart at least: 3 frames of 1/60 s.
      EXPECT_GE(soundStarts[k] - soundStarts[k - 1], 3);
    }
    EXPECT_EQ(fx->pool->spawnedCount(), 0) << "every coin back in the pool";
    EXPECT_EQ(fx->textCoin->text(), "100") << "not counted while the coins fly";
    WaitForQuiet();
  }
}

TEST_F(CoinEffectTest, TheSecondMoveGoesAtFifteenUnitsASecond) {
  EXPECT_FLOAT_EQ(RewardCoinEffectPopup::FlightSeconds({0, 0, 0}, {6, 0, 0}), 0.4f);
  EXPECT_FLOAT_EQ(RewardCoinEffectPopup::FlightSeconds({1, 1, 0}, {1, 1, 0}), 0.0f);
}

TEST_F(CoinEffectTest, TheLaunchPausesComeFromTheSeededSource) {
  std::vector<int> patterns[2];
  for (auto& pattern : patterns) {
    engine::Random::Seed(2024);
    RewardCoinEffectPopup* fx = Fly(20, nullptr);
    // Coins launched by the end of each frame, until all 20 are out.
    for (int frame = 0; frame < 40 && fx->launched() < 20; ++frame) {
      pattern.push_back(fx->launched());
      t.Step();
    }
    t.StepSeconds(1.5);
    ASSERT_FALSE(Shown(GlobalInfo::RewardCoinEffectPopup));
  }
  EXPECT_EQ(patterns[0], patterns[1]);
  // Roughly one coin in three waits 0.01 s (a frame) before the next.
  EXPECT_GT(patterns[0].size(), 2u);
  EXPECT_LT(patterns[0].size(), 15u);
}

TEST_F(CoinEffectTest, AFlightCutShortSettlesAndTheNextStartsClean) {
  auto closeBy = std::vector<std::function<void()>>{
      [] { CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup); },
      [] { CanvasManager::Pop(GlobalInfo::RewardCoinEffectPopup); },
      [] { CanvasManager::Push(GlobalInfo::HomeMenu); },
  };
  for (size_t i = 0; i < closeBy.size(); ++i) {
    SCOPED_TRACE(i);
    coinEvents = 0;
    int done = 0;
    RewardCoinEffectPopup* fx = Fly(10, [&done] { ++done; });
    t.StepFrames(3);
    ASSERT_GT(fx->pool->spawnedCount(), 0);
    closeBy[i]();
    EXPECT_FALSE(Shown(GlobalInfo::RewardCoinEffectPopup));
    EXPECT_EQ(fx->pool->spawnedCount(), 0);
    EXPECT_EQ(coinEvents, 1) << "every coin bar shows the new balance";
    t.StepSeconds(1.5);
    EXPECT_EQ(done, 0) << "the action is dropped";
    EXPECT_EQ(coinEvents, 1);

    Fly(4, [&done] { ++done; });
    t.StepSeconds(1.5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(coinEvents, 2);
    ClearScreens();
  }
}

TEST_F(CoinEffectTest, AMissingOrMistypedAmountFliesNothing) {
  int done = 0;
  CanvasManager::Push(GlobalInfo::RewardCoinEffectPopup,
                      {std::string("ten"), engine::Vec3{}, std::function<void()>([&done] { ++done; })});
  t.StepFrames(2);
  EXPECT_FALSE(Shown(GlobalInfo::RewardCoinEffectPopup));
  EXPECT_EQ(done, 1);
  CanvasManager::Push(GlobalInfo::RewardCoinEffectPopup);
  t.StepFrames(2);
  EXPECT_FALSE(Shown(GlobalInfo::RewardCoinEffectPopup));
  // The balance before saturates instead of wrapping.
  data->SetCoin(std::numeric_limits<int32_t>::min() + 5);
  auto* fx = Fly(10, nullptr);
  EXPECT_EQ(fx->textCoin->text(), std::to_string(std::numeric_limits<int32_t>::min()));
}

}  // namespace
