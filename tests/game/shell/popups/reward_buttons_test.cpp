// Every reward button of the game on the test ad network, run with the outcomes a player
// meets: a rewarded ad pays once, counts once for the WatchVideo mission and is reported with
// the button's labels; a skipped one pays nothing and is reported as skipped with the same
// labels; without a fill the button opens the no-ad notice.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/sdk/test_ad_network.h"
#include "game/data/mission_manager.h"
#include "game/meta/coin_reward_popup.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/home_tab_shop.h"
#include "game/meta/minigame/minigame_rock_controller.h"
#include "game/meta/minigame/minigame_world.h"
#include "game/shell/popups/gift_panel.h"
#include "game/shell/popups/small_popups.h"
#include "popup_test_support.h"
#include "services/ads/game_ads.h"

namespace {

using engine::sdk::TestAdNetwork;
using ZelkFramework::CanvasManager;

constexpr const char* kTimesUp = "Popup/TimesUpPopup";  // nothing of the game opens it yet

struct RewardButton;

class RewardButtonsTest : public popuptest::PopupTest,
                          public ::testing::WithParamInterface<std::tuple<const char*, size_t>> {
 public:
  static const std::vector<RewardButton>& Table();

 protected:
  void SetUp() override {
    PopupTest::SetUp();
    TestAdNetwork::SetDefaultScript(*TestAdNetwork::ScriptForOutcome(std::get<0>(GetParam())));
    data->SetBlockReward(false);
    auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<GameAds>();
    ads->SetData("");
    ads->OnAllDataLoaded();
    minigame = BuildMinigameWorld(levels);  // as the game scene has it, hidden
    t.StepSeconds(3);
  }

  // A level of the second Draw chapter (it does not teach), and the win popup over it.
  void PlayLevel() {
    ClearScreens();
    levels->StopGame();
    Start(Chapter(GameMode::Draw, 1), 0, 0.5);
  }
  void OpenWin() {
    PlayLevel();
    ChapterConfigItem* chapter = Chapter(GameMode::Draw, 0);
    levels->CurrentChapter = chapter;
    levels->currentMode = chapter->Mode;
    levels->levelIndex = 0;
    levels->realLevelIndex = 0;
    CanvasManager::Push(GlobalInfo::WinPopup, {static_cast<ChapterConfigItem*>(nullptr), false});
  }
  // The duel's screen at its first level, as the entry popup's play opens it.
  void EnterDuel() {
    ClearScreens();
    levels->StopGame();
    levels->StopGameAfterMinigame();
    CanvasManager::Push(GlobalInfo::GameMenuMinigame);
    levels->StartMiniGame(0);
  }
  // The floor screen with floor 0 open, for the floor's reward buttons.
  FloorController* OpenFloor() {
    ClearScreens();
    levels->StopGame();
    levels->StopGameAfterMinigame();
    if (!FloorTimeController::I())
      engine::GameObject::Create("FloorTimeController")->AddComponent<FloorTimeController>();
    floors->Data.floors[0].isUnlocked = true;
    FloorTimeController::I()->Init();
    auto* menu = dynamic_cast<FloorMenu*>(CanvasManager::Push(GlobalInfo::FloorMenu));
    t.StepSeconds(0.5);
    return menu ? menu->GetFloorController(0) : nullptr;
  }
  int WatchVideoCalls() const {
    int n = 0;
    for (const auto& c : MissionManager::I()->calls())
      n += c.name == NameMission::WatchVideo && c.amount == 1 && c.hasShowPopup;
    return n;
  }

  MinigameRockController* minigame = nullptr;
};

struct RewardButton {
  using F = RewardButtonsTest;
  const char* location;
  const char* item;
  std::function<void(F&)> open;  // brings the button on screen
  const char* screen;            // the screen the button is on, and its path there
  const char* path;
  std::function<int(F&)> reward;  // what the player has of what it pays
  int pays;                       // what one rewarded ad adds to that
};

// Each button with each outcome is a case of its own: they share nothing but the fixture.
const std::vector<RewardButton>& RewardButtonsTest::Table() {
  using F = RewardButtonsTest;
  static const std::vector<RewardButton> buttons = {
      {"game_play", "hint", [](F& f) { f.PlayLevel(); }, GlobalInfo::GameMenu, "Bottom/ButtonHint",
       [](F& f) { return f.levels->hintCount; }, 1},
      {"win_popup", "x4_coin", [](F& f) { f.OpenWin(); }, GlobalInfo::WinPopup,
       "Panel/NewUnlockGroup/ButtonWatch", [](F& f) { return f.data->Coin(); }, 20},
      {"gift_panel", "coin",
       [](F& f) {
         f.OpenWin();
         auto* popup = CanvasManager::IsSpecificUIShown(GlobalInfo::WinPopup);
         popup->gameObject()->Find("Panel/GiftPanel")->GetComponent<GiftPanel>()->Show();
       },
       GlobalInfo::WinPopup, "Panel/GiftPanel/ClaimButton", [](F& f) { return f.data->Coin(); },
       20},
      {"not_enough_coin_popup", "coin",
       [](F& f) {
         f.ClearScreens();
         CanvasManager::Push(GlobalInfo::NotEnoughCoinPopup, {100});
       },
       GlobalInfo::NotEnoughCoinPopup, "Panel/ButtonWatch", [](F& f) { return f.data->Coin(); },
       NotEnoughCoinPopup::kCoinsPerVideo},
      {"TimesUpPopup", "BonusTime",
       [](F& f) {
         f.PlayLevel();
         CanvasManager::Push(kTimesUp);
       },
       kTimesUp, "Panel/ButtonWatch", [](F& f) { return f.Shown(kTimesUp) ? 0 : 1; }, 1},
      {"CoinRewardPopup", "Coin",
       [](F& f) {
         f.PlayLevel();
         CanvasManager::Push(GlobalInfo::CoinRewardPopup);
       },
       GlobalInfo::CoinRewardPopup, "Panel/ButtonClaim", [](F& f) { return f.data->Coin(); },
       CoinRewardPopup::kRewardCoins},
      {"HomeMenuV2", "try_new_mode",
       [](F& f) {
         f.OpenHome();
         f.data->GetUnlockInfo(*f.Chapter(GameMode::Draw, 0)).AdsWatched = false;
         CanvasManager::Push(GlobalInfo::ModeInfoPopup, {f.Chapter(GameMode::Draw, 0), true});
       },
       GlobalInfo::ModeInfoPopup, "Panel/ButtonTryNow",
       [](F& f) { return f.data->GetUnlockInfo(*f.Chapter(GameMode::Draw, 0)).AdsWatched ? 1 : 0; },
       1},
      {"shop", "free_coin",
       [](F& f) {
         f.OpenHome();
         GlobalInfo::goToTabShop();
       },
       GlobalInfo::HomeMenu, "SafeArea/Pages/Content/PageShop/AdsCoinPack/ButtonWatch",
       [](F& f) { return f.data->Coin(); }, AdsCoinPack::kCoins},
      {GlobalInfo::MinigameRockPopup, "PlayMiniGame",
       [](F& f) {
         f.OpenHome();
         CanvasManager::Push(GlobalInfo::MinigameRockPopup);
       },
       GlobalInfo::MinigameRockPopup, "Panel/ButtonPlay",
       [](F& f) { return f.Shown(GlobalInfo::GameMenuMinigame) ? 1 : 0; }, 1},
      {GlobalInfo::GameMenuMinigame, "MiniGameHint", [](F& f) { f.EnterDuel(); },
       GlobalInfo::GameMenuMinigame, "Bottom/ButtonHint",
       [](F& f) { return f.minigame->numberHint; }, 1},
      {GlobalInfo::MinigameRockWinPopup, "NextPlayMinigame",
       [](F& f) {
         f.EnterDuel();
         CanvasManager::Push(GlobalInfo::MinigameRockWinPopup);
       },
       GlobalInfo::MinigameRockWinPopup, "Panel/ButtonWatch",
       [](F& f) { return f.t.log().Count(spdlog::level::info, "minigame start: level 1"); }, 1},
      {"BoosterPopup", "UseBooster",
       [](F& f) { CanvasManager::Push(GlobalInfo::BoosterPopup, {f.OpenFloor()}); },
       GlobalInfo::BoosterPopup, "Panel/Offer/ButtonWatch",
       [](F&) { return FloorTimeController::I()->isBoosterTime[0] ? 1 : 0; }, 1},
      // The double coins pay the doubled pool once the top bar has counted up.
      {"BoosterPopup", "UseBooster",
       [](F& f) {
         FloorController* floor = f.OpenFloor();
         FloorTimeController::I()->SetNumCoin(0, 5);
         CanvasManager::Push(GlobalInfo::X2CoinPopup, {floor});
       },
       GlobalInfo::X2CoinPopup, "Panel/Offer/ButtonWatch", [](F& f) { return f.data->Coin(); }, 10},
      {"FloorShop", "floor 0, item id 1", [](F& f) { f.OpenFloor()->OnShopButton(); },
       GlobalInfo::FloorShopPopup, "Panel/Scroll/Viewport/Content/Row_Character_1/ButtonBuy",
       [](F& f) { return f.floors->IsUnlockCharacter(0, 1) ? 1 : 0; }, 1},
  };
  return buttons;
}

TEST_P(RewardButtonsTest, EachButtonPaysOnceOnlyForARewardedAd) {
  const std::string outcome = std::get<0>(GetParam());
  const RewardButton& b = Table()[std::get<1>(GetParam())];
  b.open(*this);
  const int before = b.reward(*this);
  const int notices = Pushed(GlobalInfo::NoRewardAdsPopup);
  MissionManager::I()->ClearCalls();
  analytics.events.clear();
  Tap(b.screen, b.path);
  t.StepSeconds(9);  // the ad, and the next one loaded

  const bool rewarded = outcome == "rewarded";
  EXPECT_EQ(b.reward(*this) - before, rewarded ? b.pays : 0);
  EXPECT_EQ(WatchVideoCalls(), rewarded ? 1 : 0);
  if (outcome == "no-fill") {
    EXPECT_EQ(Pushed(GlobalInfo::NoRewardAdsPopup), notices + 1);
    EXPECT_EQ(analytics.Count("ADS_REWARD_IMPRESSION"), 0);
    return;
  }
  EXPECT_EQ(analytics.Count("ADS_REWARD_IMPRESSION"), 1);
  EXPECT_EQ(analytics.Param("ADS_REWARD_IMPRESSION", "location"), b.location);
  EXPECT_EQ(analytics.Param("ADS_REWARD_IMPRESSION", "type"), b.item);
  EXPECT_EQ(analytics.Count("ADS_REWARD_SKIP"), rewarded ? 0 : 1);
  if (!rewarded) {
    EXPECT_EQ(analytics.Param("ADS_REWARD_SKIP", "location"), b.location);
    EXPECT_EQ(analytics.Param("ADS_REWARD_SKIP", "type"), b.item);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardButtonsTest,
    ::testing::Combine(::testing::Values("rewarded", "skipped", "no-fill"),
                       ::testing::Range<size_t>(0, RewardButtonsTest::Table().size())),
    [](const auto& info) {
      const RewardButton& b = RewardButtonsTest::Table()[std::get<1>(info.param)];
      std::string name = std::string(std::get<0>(info.param)) + "_" + b.location + "_" + b.item;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name + "_" + std::to_string(std::get<1>(info.param));
    });

}  // namespace
