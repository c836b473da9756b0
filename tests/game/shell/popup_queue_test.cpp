// The popup queue: one entry per identifier, isFirst at the head, nothing before the game has
// started, and the next popup only once the one it showed has closed.
#include "shell_test_support.h"

namespace shelltest {
namespace {

constexpr const char* kDaily = "Popup/DailyRewardPopupV2";
constexpr const char* kSettings = "Popup/SettingPopupV2";
constexpr const char* kFloorShop = "Popup/FloorShopPopup";

TEST_F(ShellTest, PopupQueueShowsOneAtATimeOnceTheGameHasStarted) {
  WriteReturningPlayer();
  Open();
  t->StepFrames(3);  // loading
  // Four pushes leave three entries. The repeated reward is dropped together with its arguments,
  // and the settings popup, pushed last but with isFirst, goes to the head: settings, reward,
  // floor shop.
  GameManager::Push(kDaily);
  GameManager::Push(kDaily, {std::string("dropped")});
  GameManager::Push(kFloorShop);
  GameManager::Push(kSettings, {}, true);
  ASSERT_EQ(GameManager::ListPopup.size(), 3u);
  EXPECT_EQ(GameManager::ListPopup.front().identifier, kSettings);
  EXPECT_TRUE(GameManager::ListPopup[1].initParams.empty())
      << "the second push's arguments are dropped";

  t->StepSeconds(1);
  // A full second with entries waiting shows that the start of the game holds the queue back, not
  // a lack of frames.
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kSettings), nullptr)
      << "nothing before the game has started";
  ASSERT_TRUE(StepPastLoading());
  // One frame after the start the queue opens its head, takes it off the list, which goes from 3
  // to 2, and remembers it in CurrentUI.
  t->Step();
  auto* settings = CanvasManager::IsSpecificUIShown(kSettings);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(GameManager::CurrentUI.get(), settings);
  EXPECT_EQ(GameManager::ListPopup.size(), 2u);

  // A popup opened by other code does not hold the queue back; the queue's own one does.
  t->StepFrames(5);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kDaily), nullptr);
  // Closing the popup that the queue opened is what releases the next one, on the following frame.
  // The floor shop stays queued behind the reward, so a single close never lets two through.
  settings->Pop();
  t->Step();
  EXPECT_NE(CanvasManager::IsSpecificUIShown(kDaily), nullptr);
  EXPECT_EQ(GameManager::ListPopup.size(), 1u);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kFloorShop), nullptr);
}

TEST_F(ShellTest, EveryScreenOfTheTableOpens) {
  WriteReturningPlayer();
  Open();
  ASSERT_TRUE(StepPastLoading());
  // A screen missing here goes unchecked, so a new identifier belongs in this list as well.
  const char* identifiers[] = {"HomeMenuV2",
                               "GameMenu",
                               "FloorMenu",
                               "GameMenuMinigame",
                               "CheatPopup",
                               "Popup/ModeInfoPopup",
                               "Popup/ComingSoonPopupV2",
                               "Popup/ComingSoonPopup",
                               "Popup/ContinueLastModePopupV2",
                               "Popup/WinPopup",
                               "Popup/LosePopup",
                               "Popup/PausePopupV2",
                               "Popup/SettingPopupV2",
                               "Popup/RatePopup",
                               "Popup/NotEnoughCoinPopup",
                               "Popup/NoRewardAdsPopup",
                               "Popup/RewardCoinEffectPopup",
                               "Popup/DailyRewardPopupV2",
                               "Popup/FloorInfoPopup",
                               "Popup/FloorShopPopup",
                               "Popup/BoosterPopup",
                               "Popup/X2CoinPopup",
                               "Popup/CoinRewardPopup",
                               "Popup/MinigameRockPopup",
                               "Popup/MinigameRockWinPopup",
                               "Popup/MinigameRockLosePopup",
                               "Popup/RewardCloseMiniGamePopup",
                               "Popup/MissionPopup",
                               "Popup/ATTrackingAskPopup",
                               "Popup/ATTrackingRemindPopup"};
  for (const char* id : identifiers) {
    SCOPED_TRACE(id);
    auto* menu = CanvasManager::GetMenu(id, true);
    ASSERT_NE(menu, nullptr);
    // rfind with position 0 matches only at the start, so this is a prefix test. "CheatPopup" does
    // not pass it, because the word there is at the end and has no slash.
    const bool popup = std::string(id).rfind("Popup/", 0) == 0;
    // The tester panel lies over everything, so it never closes what is open.
    const auto layer = std::string(id) == "CheatPopup" ? ZelkFramework::eUILayer::AlwaysOnTop
                       : popup                         ? ZelkFramework::eUILayer::Popup
                                                       : ZelkFramework::eUILayer::Menu;
    // The layer decides what a screen closes when it opens, so a wrong one would show up as popups
    // vanishing or staying open.
    EXPECT_EQ(menu->UILayer(), layer);
  }
  // Checked once after the loop: a screen that opens but logs an error on the way fails the test
  // too.
  EXPECT_EQ(t->log().Count(spdlog::level::err), 0);
}

}  // namespace
}  // namespace shelltest
