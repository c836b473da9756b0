// The coin reward popup's two ways out and the coin bar's count, on the screen stack as the
// game scene builds it.
#include "game/meta/coin_reward_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_controller.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/meta/coin_bar.h"
#include "game/meta/meta_screens.h"
#include "services/ads/game_ads.h"

namespace {

using ZelkFramework::CanvasManager;

// Each test gets a fresh app, canvas and save, because gtest builds a new fixture per test. The
// tests drive the popup by taps on the screen and read the result from GameData.
class CoinRewardTest : public ::testing::Test {
 protected:
  // The order matters: the screens are registered and the canvas, sound and data objects exist
  // before CanvasManager::Init opens the first popup.
  void SetUp() override {
    RegisterGameplayScreens();
    RegisterMetaScreens();
    auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("UICanvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    canvasObject->AddComponent<CanvasManager>();
    engine::GameObject::Create("SoundController")->AddComponent<ZelkFramework::SoundController>();
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data->SetData("");
    // Init leaves the popup shown, so it is popped here and every test starts with it closed.
    CanvasManager::Init("UI/", GlobalInfo::CoinRewardPopup)->Pop();
  }

  // Pushes the popup and steps one frame so that it is laid out before a tap. The cast gives null
  // if the screen is of another type, hence the callers' null checks.
  CoinRewardPopup* Open(ZelkFramework::InitParams args) {
    auto* popup = dynamic_cast<CoinRewardPopup*>(
        CanvasManager::Push(GlobalInfo::CoinRewardPopup, std::move(args)));
    t.Step();
    return popup;
  }
  bool Shown() const { return CanvasManager::IsSpecificUIShown(GlobalInfo::CoinRewardPopup); }
  // Taps the button's place on the screen instead of invoking its onClick, so a button that cannot
  // be hit yet stays silent. The early decline below depends on that.
  void Tap(engine::ui::Button* button) {
    ui.TapScreen(engine::testing::UiHarness::ScreenCenter(button->gameObject()));
  }

  // `ui` is built from t.app(), so `t` has to stay declared before it.
  engine::testing::TestApp t;
  engine::testing::UiHarness ui{t.app()};
  GameData* data = nullptr;
};

TEST_F(CoinRewardTest, EachWayOutRunsTheCallersActionOnce) {
  struct Case {
    const char* name;
    bool withAction, watch;
    int coins, runs;
  } cases[] = {
      {"watch", true, true, 20, 1},
      {"decline", true, false, 0, 1},
      {"pushed without arguments: watch", false, true, 20, 0},
      {"pushed without arguments: decline", false, false, 0, 0},
  };
  for (const auto& c : cases) {
    // The popup and the save are shared by all four cases; the coins go back to 0 so that each
    // case's total is its own.
    data->SetCoin(0);
    data->SetBlockReward(c.watch);  // the tester switch pays at once
    int runs = 0;
    ZelkFramework::InitParams args;
    // Without an action the argument list stays empty, and the popup must still pay and close with
    // nothing to call.
    if (c.withAction) args.push_back(std::function<void()>([&] { ++runs; }));
    CoinRewardPopup* popup = Open(args);
    ASSERT_NE(popup, nullptr) << c.name;
    if (c.watch) {
      Tap(popup->ButtonClaim.get());
    } else {
      // This tap comes one frame after the push and must do nothing; only the second, after the
      // delay and the growth, closes the popup.
      Tap(popup->ButtonNo.get());
      EXPECT_TRUE(Shown()) << c.name << ": the decline button has not grown in yet";
      t.StepSeconds(CoinRewardPopup::kDeclineDelay + CoinRewardPopup::kDeclineGrow);
      Tap(popup->ButtonNo.get());
    }
    EXPECT_FALSE(Shown()) << c.name;
    EXPECT_EQ(runs, c.runs) << c.name;
    EXPECT_EQ(data->Coin(), c.coins) << c.name;
  }
  EXPECT_TRUE(t.log().Contains("coin reward: +20 coins"));
}

TEST_F(CoinRewardTest, ARewardAfterADeclinePaysAndRunsNothingMore) {
  int first = 0, second = 0;
  CoinRewardPopup* popup = Open({std::function<void()>([&] { ++first; })});
  ASSERT_NE(popup, nullptr);
  // With the tester switch left off, claiming neither pays nor closes.
  Tap(popup->ButtonClaim.get());  // no ad network here: the popup stays, the player may decline
  EXPECT_TRUE(Shown());
  EXPECT_EQ(data->Coin(), 0);
  // A notice left on top could take the decline tap meant for the popup.
  if (auto* notice = CanvasManager::IsSpecificUIShown(GlobalInfo::NoRewardAdsPopup)) notice->Pop();
  // The session number names this showing. It is read before the decline so that the late reward
  // can be tied to it.
  const uint64_t watched = popup->session();
  t.StepSeconds(2);
  Tap(popup->ButtonNo.get());
  EXPECT_EQ(first, 1);
  popup->OnReward(watched);  // the video's reward arrives after the decline
  EXPECT_EQ(data->Coin(), 20);
  EXPECT_EQ(first, 1);

  // Shown again for another win: a reward from the first showing runs nothing of this one.
  popup = Open({std::function<void()>([&] { ++second; })});
  ASSERT_NE(popup, nullptr);
  // The old session still pays, 20 + 20 = 40, but neither runs the second action nor closes the
  // second showing.
  popup->OnReward(watched);
  EXPECT_EQ(data->Coin(), 40);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(Shown());
  t.StepSeconds(2);
  Tap(popup->ButtonNo.get());
  EXPECT_EQ(second, 1);
}

TEST(CoinBar, CountsFromTheNumberShownToTheLatestCoins) {
  engine::testing::TestApp t;
  auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  data->SetData("");
  data->SetCoin(100);
  auto* go = engine::GameObject::Create<engine::ui::RectTransform>("CoinBar");
  // The bar stays inactive until TextCoin is assigned, so that it is first enabled with its text
  // in place.
  go->SetActive(false);
  auto* bar = go->AddComponent<CoinBar>();
  bar->TextCoin = engine::GameObject::Create<engine::ui::RectTransform>("TextCoin", go)
                      ->AddComponent<engine::ui::Text>();
  go->SetActive(true);
  t.Step();
  EXPECT_EQ(bar->TextCoin->text(), "100");

  data->AddCoin(300);
  // The count runs from 100 to 400. The wide bounds below only ask that it is clearly under way,
  // not at either end.
  t.StepSeconds(0.15);
  const int64_t midway = bar->Shown();
  EXPECT_GT(midway, 150);
  EXPECT_LT(midway, 350);
  // A second change within the count starts from the number shown.
  data->AddCoin(-200);
  // The target is now 400 - 200 = 200. A count that first jumped to 400 would show more than
  // `midway` here.
  t.Step();
  EXPECT_LE(bar->Shown(), midway);
  t.StepSeconds(0.35);
  EXPECT_EQ(bar->TextCoin->text(), "200");

  // Disabled, it does not follow; enabled again, it shows the coins at once.
  go->SetActive(false);
  data->AddCoin(2'000'000'000);
  // No frame is stepped after this, so the text must be set by the enabling itself. The total, 200
  // + 2,000,000,000, still fits an int32.
  go->SetActive(true);
  EXPECT_EQ(bar->TextCoin->text(), "2000000200");
}

}  // namespace
