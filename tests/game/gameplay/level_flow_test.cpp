// The level flow: starting a level, the win sequence with its counts, events and popups, the
// floors a win marks, and the level session that keeps a stopped level quiet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "engine/platform/platform.h"
#include "game/data/levels/level_asset.h"
#include "game/gameplay/modes/mode_table.h"
#include "game/gameplay/modes/word/word_mode_ui_helper.h"
#include "game/meta/mission_progress.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;
using ZelkFramework::CanvasManager;

// Notes the two win events and each pushed menu in one list, in the order they come. Tests compare
// the whole list, so a missing, repeated or misplaced entry fails as well as a wrong one.
class LevelFlowTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The handlers capture this fixture, so their subscriptions are held in its members and must
    // not outlive it.
    preSub = LevelManager::OnPreComplete.Connect([this] { order.push_back("OnPreComplete"); });
    completeSub = LevelManager::OnComplete.Connect([this] { order.push_back("OnComplete"); });
    pushSub = CanvasManager::EventOnMenuPushed().Connect([this](ZelkFramework::BaseUIMenu* m) {
      if (m) order.push_back(m->UIIdentifier);
    });
  }
  // Hides the base Start and empties the list after the settle time, so the menus pushed while a
  // level opens do not count. Anything recorded before a second Start is lost too: check it first.
  void Start(ChapterConfigItem* chapter, int level, double settle = 0.5) {
    LevelTest::Start(chapter, level, settle);
    order.clear();
  }
  // Wins the running Draw level by its outline and waits for the popups.
  void WinByStroke(double wait = 2.0) {
    TraceHint();
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run and may fail as a result.
    ASSERT_TRUE(levels->isFinish);
    t.StepSeconds(wait);
  }
  std::vector<std::string> order;
  engine::Subscription preSub, completeSub, pushSub;
};

TEST_F(LevelFlowTest, WorldHidesUntilALevelStarts) {
  t.StepFrames(3);
  EXPECT_FALSE(levels->inGame->activeSelf());
  EXPECT_FALSE(levels->fx_complete->activeSelf());
  EXPECT_FALSE(levels->tutorialManager->gameObject()->activeSelf());
  EXPECT_EQ(t.log().Count(spdlog::level::warn, "routine not started"), 0);
}

TEST_F(LevelFlowTest, LevelStartedInTheFirstFrameKeepsItsWorld) {
  // No frame has been stepped by the test yet. The world that hides itself until a level starts
  // must not hide again over a level that began this early.
  Start(Chapter(GameMode::Draw, 1), 0);
  EXPECT_TRUE(levels->inGame->activeSelf());
  EXPECT_TRUE(levels->isPlaying);
}

TEST_F(LevelFlowTest, WinCountsRecordsAndOpensTheWinPopup) {
  ChapterConfigItem* story = Story1();
  Start(story, 0);
  ASSERT_EQ(levels->levelConfig->name, "Draw_01");
  TraceHint();
  EXPECT_TRUE(levels->isFinish);
  // These counts are read before the wait for the popup: play, progress and the chapter's current
  // level move at the win itself, so leaving during the cheer cannot lose them.
  EXPECT_EQ(data->CountLevelPlayed(), 1);
  EXPECT_EQ(data->CountLevelProgress(), 1);
  EXPECT_EQ(data->GetUnlockInfo(*story).currentLevel, 1);
  EXPECT_EQ(analytics.GameNames(),
            (std::vector<std::string>{"PLAY", "tutorial_begin", "tutorial_complete", "END"}));
  EXPECT_EQ(analytics.Param("END", "mode"), "Story");
  // Analytics number levels from 1, so index 0 is sent as "1".
  EXPECT_EQ(analytics.Param("END", "level"), "1");
  EXPECT_EQ(analytics.Param("END", "hint"), "0");
  EXPECT_FALSE(Shown(GlobalInfo::WinPopup)) << "the end animation and the cheer come first";

  t.StepSeconds(2.0);
  // The win popup is pushed before OnComplete is raised, so a listener of OnComplete finds the
  // popup already there.
  EXPECT_EQ(order, (std::vector<std::string>{"OnPreComplete", GlobalInfo::WinPopup, "OnComplete"}));
  EXPECT_EQ(data->GetStateLevel(*story, 0), LevelState::Finish);
  EXPECT_EQ(data->LevelFinished(), 1);
  EXPECT_FALSE(levels->isPlaying);
  EXPECT_TRUE(levels->fx_complete->activeSelf());
  EXPECT_EQ(engine::Haptics::Count(engine::HapticKind::LightImpact), 1);
  EXPECT_TRUE(t.log().Contains("level start: Story chapter Story1 level 0"));
  EXPECT_TRUE(t.log().Contains("level won: Story chapter Story1 level 0"));
}

TEST_F(LevelFlowTest, TenthNewLevelOpensTheCoinRewardFirst) {
  // Nine levels done and this new one make ten, which brings the coin reward.
  data->SetCountLevelProgress(9);
  Start(Story1(), 1);
  WinByStroke();
  EXPECT_EQ(data->CountLevelProgress(), 10);
  // The list stops at the reward: the win popup and OnComplete wait until the player closes it, as
  // the next check shows.
  EXPECT_EQ(order, (std::vector<std::string>{"OnPreComplete", GlobalInfo::CoinRewardPopup}));
  PressPopupButton(GlobalInfo::CoinRewardPopup);
  EXPECT_EQ(order, (std::vector<std::string>{"OnPreComplete", GlobalInfo::CoinRewardPopup,
                                             GlobalInfo::WinPopup, "OnComplete"}));
  // The next level starts the strip over.
  levels->StopGame();
  Start(Story1(), 0);
  EXPECT_EQ(data->CountLevelProgress(), 0);
}

// A popup of the win that cannot be built (its layout broken) neither holds nor strands the
// player.
class BrokenPopupTest : public LevelFlowTest {
 protected:
  void Break(const std::string& identifier) {
    // A full copy and not links to the shipped folders: the layout is overwritten below, and a
    // write through a link would damage the real asset.
    std::filesystem::copy(std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "assets", pack.path(),
                          std::filesystem::copy_options::recursive);
    std::ofstream(pack.path() / "UI" / (identifier + ".json"), std::ios::trunc) << "{ not json";
    engine::PlatformConfig config;
    // Only the assets move to the pack. The data folder stays the test's own. Both tests call this
    // before Start, so that the popup is built from the broken layout.
    config.dataDir = t.dataDir();
    config.assetsDir = pack.path();
    engine::Platform::Configure(config);
  }
  // A member, so the folder is still there when the popup is built long after Break has returned.
  engine::testing::TempDir pack;
};

TEST_F(BrokenPopupTest, TheCoinRewardIsLeftOutAndTheWinPopupComes) {
  Break(GlobalInfo::CoinRewardPopup);
  data->SetCountLevelProgress(9);
  Start(Story1(), 1);
  WinByStroke();
  EXPECT_EQ(t.log().Count(spdlog::level::err, "coin reward: the popup cannot be built"), 1);
  // The list is that of a win without a reward: the failed popup leaves no entry and the sequence
  // goes on by itself, with no button to press.
  EXPECT_EQ(order, (std::vector<std::string>{"OnPreComplete", GlobalInfo::WinPopup, "OnComplete"}));
}

TEST_F(BrokenPopupTest, WithoutTheWinPopupTheWinIsKeptAndTheWayOnIsHome) {
  Break(GlobalInfo::WinPopup);
  Start(Story1(), 1);
  WinByStroke();
  EXPECT_EQ(t.log().Count(spdlog::level::err, "the win popup cannot be built"), 1);
  EXPECT_EQ(data->GetStateLevel(*Story1(), 1), LevelState::Finish);
  // With no popup there is no button to lead on, so the game menu must give way to the home screen
  // or the player would be stuck on a finished level.
  EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));
  EXPECT_FALSE(Shown(GlobalInfo::GameMenu));
}

TEST_F(LevelFlowTest, ReplayingAFinishedLevelCountsPlayOnly) {
  // The level is marked finished beforehand, so the win below is a replay. Progress stands at 9,
  // where a new level would make ten and open the reward; it must stay at 9.
  data->FinishLevel(*Story1(), 1, false);
  data->SetCountLevelProgress(9);
  Start(Story1(), 1);
  WinByStroke();
  EXPECT_EQ(data->CountLevelPlayed(), 1);
  EXPECT_EQ(data->CountLevelProgress(), 9);
  EXPECT_EQ(Pushed(GlobalInfo::CoinRewardPopup), 0);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 1);
}

TEST_F(LevelFlowTest, AMigratedUnlockLevelCountsItsFirstWin) {
  // Writes a state that is neither Lock nor Finish. Only Finish makes a win a replay, so this one
  // still counts as new and takes progress from 9 to 10.
  data->GetLevelUnlocks(*Story1())[1] = LevelState::Unlock;
  data->SetCountLevelProgress(9);
  Start(Story1(), 1);
  WinByStroke();
  EXPECT_EQ(data->CountLevelProgress(), 10);
  EXPECT_EQ(Pushed(GlobalInfo::CoinRewardPopup), 1);
  EXPECT_EQ(data->GetStateLevel(*Story1(), 1), LevelState::Finish);
}

TEST_F(LevelFlowTest, WinMarksEveryFloorWhoseThresholdIsReached) {
  // The first two shipped floors open at 2 and 8 levels played, the third at 16.
  ASSERT_EQ(GlobalInfo::FloorConfigs.GetLevelUnlock(0), 2);
  ASSERT_EQ(GlobalInfo::FloorConfigs.GetLevelUnlock(1), 8);
  ASSERT_EQ(GlobalInfo::FloorConfigs.GetLevelUnlock(2), 16);
  // The win adds one to playedBefore, and the sum is held against the thresholds. 1 becomes 2 and
  // marks floor 0; 9 becomes 10 and passes both 2 and 8, leaving index 1. 14 becomes 15, still
  // short of 16, so the third floor stays out of it. 4 becomes 5, which reaches only the floor
  // already unlocked.
  struct Case {
    int playedBefore;
    bool floor0Unlocked;
    bool mark0, mark1;
    int unlockBase;
  } cases[] = {
      {0, false, false, false, -1}, {1, false, true, false, 0},
      {9, false, true, true, 1},    // both thresholds passed at once: the later id is left
      {14, false, true, true, 1},   // passed long ago without a mark (an older save)
      {4, true, false, false, -1},  // an unlocked floor is not marked again
  };
  for (const auto& c : cases) {
    // The rows share one game, so the floors are emptied first; marks left by the row before would
    // pass for new ones.
    floors->SetData("");
    floors->GetFloorUnlockInfo(0)->isUnlocked = c.floor0Unlocked;
    // Cleared after the edit above, so that a changed flag at the end can only come from the win's
    // own marks.
    floors->SetDataChanged(false);
    // Starting a level does not reset this index, as the next test shows, so a row that expects -1
    // needs it put back by hand.
    levels->unlockBaseIndex = -1;
    data->SetCountLevelPlayed(c.playedBefore);
    levels->StopGame();
    Start(Chapter(GameMode::Draw, 1), 0);
    TraceHint();
    ASSERT_TRUE(levels->isFinish);
    std::string at = "played before " + std::to_string(c.playedBefore);
    EXPECT_EQ(floors->GetFloorUnlockInfo(0)->markUnlock, c.mark0) << at;
    EXPECT_EQ(floors->GetFloorUnlockInfo(1)->markUnlock, c.mark1) << at;
    EXPECT_EQ(levels->unlockBaseIndex, c.unlockBase) << at;
    EXPECT_EQ(floors->DataChanged(), c.mark0 || c.mark1) << at;
  }
}

TEST_F(LevelFlowTest, UnlockedFloorStaysNamedUntilTheHomeScreenReadsIt) {
  // One played before and this win make two, the threshold of floor 0. The second win makes three,
  // far from the next threshold at 8, so it names no floor of its own and must not wipe the first.
  data->SetCountLevelPlayed(1);
  Start(Chapter(GameMode::Draw, 1), 0);
  WinByStroke();
  ASSERT_EQ(levels->unlockBaseIndex, 0);
  // The win popup would go home to show the floor; the next level is started without it.
  CanvasManager::Pop(GlobalInfo::WinPopup);
  levels->NextLevel();
  t.StepSeconds(0.5);
  ASSERT_EQ(levels->levelIndex, 1);
  WinByStroke();
  EXPECT_EQ(levels->unlockBaseIndex, 0);
}

TEST_F(LevelFlowTest, AWinIsCountedOnce) {
  Start(Chapter(GameMode::Draw, 1), 0);
  TraceHint();
  // Further tries to win come at three moments: right after the win, half a second into the
  // sequence and once the popup is open. Each falls in a different state of the level, and none
  // may count or open anything again.
  levels->CheatCheckWin();
  levels->SetSkip();
  t.StepSeconds(0.5);
  levels->SetSkip();
  t.StepSeconds(2.0);
  levels->CheatCheckWin();
  t.StepSeconds(2.0);
  EXPECT_EQ(data->CountLevelPlayed(), 1);
  EXPECT_EQ(data->CountLevelProgress(), 1);
  EXPECT_EQ(data->LevelFinished(), 1);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 1);
  EXPECT_EQ(analytics.Count("END"), 1);
}

TEST_F(LevelFlowTest, PreCompleteComesOncePerWinEvenWhenTheControllerRaisesIt) {
  Start(Chapter(GameMode::Draw, 0), 0, 1.5);
  ASSERT_EQ(levels->levelConfig->name, "Draw_01");
  // A picture whose end animation holds it: the controller clears the screen before it waits.
  auto held = std::make_shared<DrawLevelConfig>(*draw->levelConfig);
  held->hasAnim3 = true;
  draw->levelConfig = held;
  levels->SetSkip();
  // Longer than the usual two seconds, to leave room for the end animation that holds the
  // sequence.
  t.StepSeconds(4.0);
  EXPECT_EQ(order, (std::vector<std::string>{"OnPreComplete", GlobalInfo::WinPopup, "OnComplete"}));
  // The next win raises it again.
  PressPopupButton(GlobalInfo::WinPopup);
  t.StepSeconds(0.5);
  // The popup's button starts the next level without the fixture's Start, so the list has to be
  // emptied here.
  order.clear();
  levels->SetSkip();
  t.StepSeconds(2.0);
  EXPECT_EQ(order, (std::vector<std::string>{"OnPreComplete", GlobalInfo::WinPopup, "OnComplete"}));
}

TEST_F(LevelFlowTest, SkipWinsWithoutAStroke) {
  Start(Chapter(GameMode::Draw, 1), 0);
  levels->SetSkip();
  t.StepSeconds(2.0);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 1);
}

// Nothing of a stopped level fires later.
TEST_F(LevelFlowTest, StoppedLevelStaysQuiet) {
  // Stopped during the cheer: no win popup, no completion.
  Start(Chapter(GameMode::Draw, 1), 0);
  TraceHint();
  t.StepSeconds(0.5);
  // Half a second after the win lies between OnPreComplete, which has already come, and the win
  // popup, which has not. The list therefore keeps its one entry.
  levels->StopGame();
  t.StepSeconds(3.0);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 0);
  EXPECT_EQ(order, (std::vector<std::string>{"OnPreComplete"}));

  // Stopped during the fade-in: play never starts.
  Start(Chapter(GameMode::Draw, 1), 1, 0.1);
  // A tenth of a second after the start is still inside the fade-in. Both the pending start of
  // play and the white mask have to go with the level.
  levels->StopGame();
  t.StepSeconds(0.5);
  EXPECT_FALSE(levels->isPlaying);
  EXPECT_FALSE(levels->whiteMask->gameObject()->activeSelf());

  // Stopped before the tutorial hand came: it never comes.
  Start(Chapter(GameMode::Draw, 0), 0, 0.4);
  levels->StopGame();
  // Together with the 0.4 s before the stop this is 1.9 s after the start, well past the 1.0 s by
  // which the next case already finds the hand out.
  t.StepSeconds(1.5);
  EXPECT_FALSE(TutorialManager::I()->TutorialHand->activeSelf());

  // Stopped while the hand walks the outline: it stops and goes.
  Start(Chapter(GameMode::Draw, 0), 1, 1.0);
  engine::GameObject* hand = TutorialManager::I()->TutorialHand.get();
  // Makes sure the hand is out and walking; without this the checks after the stop would pass on a
  // hand that never came.
  ASSERT_TRUE(hand->activeSelf());
  levels->StopGame();
  EXPECT_FALSE(hand->activeSelf());
  // Hiding the hand is not enough: a tween still running would go on moving it and disturb the
  // next level that shows it.
  EXPECT_FALSE(engine::Tweens::IsTweening(hand->transform()));
}

TEST_F(LevelFlowTest, CoinRewardClosedAfterTheLevelWasLeftOpensNothing) {
  data->SetCountLevelProgress(9);
  Start(Story1(), 1);
  WinByStroke();
  ASSERT_TRUE(Shown(GlobalInfo::CoinRewardPopup));
  // The reward popup stays open over the stop and still carries what its level wanted done on
  // closing. By the time it is pressed another level is running, and that old continuation must
  // not open a win popup over it.
  levels->StopGame();
  Start(Chapter(GameMode::Draw, 1), 0);
  PressPopupButton(GlobalInfo::CoinRewardPopup);
  t.StepSeconds(0.5);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 0);
  EXPECT_TRUE(levels->isPlaying) << "the new level is not disturbed";
}

TEST_F(LevelFlowTest, StoryOrderPicksTheAsset) {
  // Each row gives the Story order, the position played and the asset expected. With 1 first in
  // the order, position 0 plays Draw_02. In {0, 99, 2} the entry at position 1 names no level, so
  // position 1 falls back to itself, again Draw_02, with a warning.
  struct Case {
    std::vector<int32_t> order;
    int level;
    const char* asset;
    bool warned;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, "Draw_02", false},
      {{1, 0, 2, 3, 4, 5, 6, 7, 8, 9}, 0, "Draw_02", false},
      {{0, 99, 2}, 1, "Draw_02", true},  // outside the Story list: the level's own index
      {{0, -1, 2}, 1, "Draw_02", true},
      {{0}, 1, "Draw_02", false},  // beyond the list: the own index, as designed
  };
  for (const auto& c : cases) {
    data->SetStoryLevelSort(c.order);
    // Emptied for each row, so that the warning counted below is its own.
    t.log().Clear();
    levels->StopGame();
    Start(Story1(), c.level, 0.05);
    EXPECT_EQ(levels->levelConfig->name, c.asset);
    // The order changes only which asset is played. The real index stays the position in the
    // chapter and not the number of the asset.
    EXPECT_EQ(levels->realLevelIndex, c.level);
    EXPECT_EQ(t.log().Count(spdlog::level::warn, "story order entry"), c.warned ? 1 : 0);
  }
}

TEST_F(LevelFlowTest, LevelThatCannotStartSendsThePlayerHome) {
  Start(Chapter(GameMode::Draw, 1), 0);
  ASSERT_TRUE(Shown(GlobalInfo::GameMenu));
  // Held from a good start, so that the failed one can be shown to leave both the manager and the
  // controller on the very same asset.
  std::shared_ptr<LevelAsset> before = levels->levelConfig;
  const int progress = data->CountLevelProgress();
  // A chapter of a mode without a level list.
  Start(Chapter(GameMode::Hidden, 0), 0);
  EXPECT_TRUE(t.log().Contains("UnHandle case"));
  EXPECT_EQ(levels->levelConfig, before) << "nothing was handed to a controller";
  EXPECT_EQ(draw->levelConfig, before);
  EXPECT_FALSE(levels->isPlaying);
  EXPECT_FALSE(levels->inGame->activeSelf());
  EXPECT_FALSE(Shown(GlobalInfo::GameMenu));
  EXPECT_EQ(data->CountLevelProgress(), progress);
  EXPECT_TRUE(Shown(GlobalInfo::HomeMenu)) << "the home screen opens";
}

TEST_F(LevelFlowTest, MistypedOrBrokenAssetsAreFoundBeforeTheStart) {
  // A pack whose first Draw levels are broken, beside the shipped content.
  engine::testing::TempDir pack;
  const auto shipped = std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "assets";
  // Links are enough here because nothing is written into these folders. NewLevels is left out and
  // made as a real folder, so the broken files land in the pack and not in the shipped content.
  for (const char* folder : {"Data", "Pictures", "Sprites", "Strings", "Sounds", "UI"})
    std::filesystem::create_directory_symlink(shipped / folder, pack.path() / folder);
  std::filesystem::create_directories(pack.path() / "NewLevels/Draw");
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(pack.path() / "NewLevels/Draw" / name) << text;
  };
  // Three different faults: a valid file of another kind, a file with no type, and text that does
  // not parse. The first chapter holds two levels, so they are reached as its levels 0 and 1 and
  // as level 0 of the second chapter.
  write("Draw_01.json", R"({"type": "EraseLevelConfig", "assetAndroid": "Pictures/Cup/cup"})");
  write("Draw_02.json", R"({"assetAndroid": "Pictures/Balloon/balloon"})");
  write("Draw_03.json", R"({"type": "DrawLevelConfig", "hintLine": )");
  engine::PlatformConfig config;
  config.dataDir = t.dataDir();
  config.assetsDir = pack.path();
  engine::Platform::Configure(config);

  for (int level : {0, 1}) {
    t.log().Clear();
    Start(Chapter(GameMode::Draw, 0), level);
    EXPECT_TRUE(t.log().Contains("UnHandle case")) << level;
    // No level has started before in this test, so null shows that the broken asset never reached
    // the controller.
    EXPECT_EQ(draw->levelConfig, nullptr) << level;
    EXPECT_FALSE(levels->isPlaying);
  }
  t.log().Clear();
  Start(Chapter(GameMode::Draw, 1), 0);
  EXPECT_TRUE(t.log().Contains("UnHandle case"));
  EXPECT_EQ(draw->levelConfig, nullptr);
}

TEST_F(LevelFlowTest, LetterPanelFollowsTheLevelsController) {
  // A controller that plays Draw assets as a Word level would, first in the list.
  class WordKind : public DrawModeController {
   public:
    GameMode LevelKind() const override { return GameMode::Word; }
  };
  auto* word =
      engine::GameObject::Create("WordKind", levels->inGame.get())->AddComponent<WordKind>();
  // Both this controller and the regular one accept Draw assets, and the lookup takes the first
  // match, so the new one has to stand at the front.
  levels->allControllerList.insert(levels->allControllerList.begin(),
                                   engine::Ref<BaseModeController>(word));
  Start(Story1(), 1);
  ASSERT_EQ(levels->CurrentModeController(), word);
  ASSERT_TRUE(GameMenu::I()->modeWordUI);
  EXPECT_TRUE(GameMenu::I()->modeWordUI->gameObject()->activeSelf())
      << "a Story chapter plays Word levels with their panel";
  // Taken out of the list again, the same Story level falls to the regular Draw controller and the
  // panel stays hidden. The chapter is the same both times, so the controller decides and not the
  // chapter's mode.
  levels->allControllerList.erase(levels->allControllerList.begin());
  levels->StopGame();
  Start(Story1(), 1);
  EXPECT_FALSE(GameMenu::I()->modeWordUI->gameObject()->activeSelf());
}

TEST_F(LevelFlowTest, RatePopupOpensOnceOnTheFifthStoryLevel) {
  // The order of the rows matters: the second repeats the first and must stay silent. The last
  // also has real index 4 (two chapters of two levels before it), which shows that the number
  // alone is not enough outside Story.
  struct Case {
    ChapterConfigItem* chapter;
    int level;
    bool rated;
    int expected;
  } cases[] = {
      {Story1(), 4, false, 1},
      {Story1(), 4, false, 0},  // already shown once
      {Story1(), 1, false, 0},
      {Chapter(GameMode::Draw, 2), 0, false, 0},  // real index 4 of the Draw list
  };
  for (const auto& c : cases) {
    int before = Pushed(GlobalInfo::RatePopup);
    // Put back to false for each row, so the silence of the second row comes from the popup having
    // been shown and not from a rating.
    data->SetIsRated(c.rated);
    levels->StopGame();
    Start(c.chapter, c.level);
    EXPECT_EQ(Pushed(GlobalInfo::RatePopup) - before, c.expected)
        << c.chapter->ChapterKey << " " << c.level;
    // An open popup holds play, so it is closed before the next row starts its level.
    if (Shown(GlobalInfo::RatePopup)) PressPopupButton(GlobalInfo::RatePopup);
  }
}

TEST_F(LevelFlowTest, PopupOverTheLevelHoldsPlay) {
  Start(Chapter(GameMode::Draw, 1), 0);
  ASSERT_TRUE(levels->isPlaying);
  CanvasManager::Push(GlobalInfo::NotEnoughCoinPopup, {100});
  EXPECT_FALSE(levels->isPlaying);
  PressPopupButton(GlobalInfo::NotEnoughCoinPopup);
  EXPECT_TRUE(levels->isPlaying);

  CanvasManager::Push(GlobalInfo::PausePopup);
  EXPECT_FALSE(levels->isPlaying);
  // Pausing also stops the game's clock, so it must run again as soon as the popup closes.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  PressPopupButton(GlobalInfo::PausePopup);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  t.StepFrames(2);
  EXPECT_TRUE(levels->isPlaying) << "play resumes two frames after the pause closes";
}

TEST_F(LevelFlowTest, WinPopupLeadsToTheNextLevelThenOutOfTheChapter) {
  ChapterConfigItem* chapter = Chapter(GameMode::Draw, 0);
  // The test relies on level 1 being the chapter's last, so a change in the shipped chapters fails
  // here and not further down.
  ASSERT_EQ(chapter->LevelCount, 2);
  Start(chapter, 0);
  WinByStroke();
  PressPopupButton(GlobalInfo::WinPopup);
  EXPECT_EQ(levels->levelIndex, 1);
  EXPECT_EQ(levels->levelConfig->name, "Draw_02");
  t.StepSeconds(0.5);
  WinByStroke();
  ChapterConfigItem* next = levels->nextChapter;
  ASSERT_NE(next, nullptr) << "the win popup was handed the next chapter";
  // The second win unlocked the first floor, which would lead home; this one shows no floor.
  levels->unlockBaseIndex = -1;
  t.log().Clear();
  PressPopupButton(GlobalInfo::WinPopup);
  EXPECT_FALSE(Shown(GlobalInfo::WinPopup));
  EXPECT_TRUE(Shown(GlobalInfo::ModeInfoPopup)) << "the chapter is done: its successor is offered";
  // The next chapter is only offered; no level of it has started yet.
  EXPECT_EQ(levels->levelIndex, 1);
}

TEST_F(LevelFlowTest, PlayTimeCompletesTheTimeStar) {
  MissionManager* missions = MissionManager::I();
  missions->ClearCalls();
  MissionProgress* progress = MissionProgress::I();
  ASSERT_NE(progress, nullptr);
  // Just under 300 seconds, so that a few frames are enough to reach the star and the test need
  // not play for five minutes.
  progress->timePlayGame = 299.9f;
  t.StepFrames(3);
  EXPECT_TRUE(missions->calls().empty()) << "play time counts once the start-up has finished";
  progress->countPlayTime = true;
  t.StepFrames(10);
  // The ten frames run on past the mark, and still there is one call: the star is reported when
  // the time is reached and not again on the frames after.
  ASSERT_EQ(missions->calls().size(), 1u);
  EXPECT_EQ(missions->calls()[0].name, NameMission::Time);
  EXPECT_EQ(missions->calls()[0].indexStar, 0);
}

// The level kinds (data) and the modes (gameplay) are two tables; a kind whose levels load must
// have a mode whose controller the level world built.
TEST_F(LevelFlowTest, EveryPlayableKindHasAModeInTheWorld) {
  std::set<std::string_view> rows;
  // The insert reports a type already in the set, so two rows for one asset type fail here.
  for (const ModeRow& row : ModeRows())
    EXPECT_TRUE(rows.insert(row.assetType).second) << row.assetType;
  for (const LevelKind& kind : LevelKinds()) {
    if (!kind.playable()) continue;
    // A bare asset with only its type filled in is enough, since the controller is looked up by
    // type.
    LevelAsset asset;
    asset.type = std::string(kind.type);
    BaseModeController* c = ControllerFor(levels->allControllerList, asset);
    ASSERT_NE(c, nullptr) << kind.prefix;
    EXPECT_EQ(c->AssetType(), kind.type);
    EXPECT_TRUE(rows.contains(kind.type)) << kind.prefix;
  }
  // An unknown type gives null and not some default controller, so callers must check the result.
  LevelAsset unknown;
  unknown.type = "NoSuchLevelConfig";
  EXPECT_EQ(ControllerFor(levels->allControllerList, unknown), nullptr);
}

TEST_F(LevelFlowTest, PlayEventCarriesTheRealLevel) {
  Start(Chapter(GameMode::Draw, 1), 1);
  // Stops the test on an empty list, where front() below would be undefined.
  ASSERT_FALSE(analytics.GameNames().empty());
  EXPECT_EQ(analytics.GameNames().front(), "PLAY");
  EXPECT_EQ(analytics.Param("PLAY", "mode"), "Draw");
  // The second level of the second chapter: two levels come before the chapter, so the real index
  // is 2 + 1 = 3, sent counting from 1 as "4". The chapter key counts from 1 in the same way, so
  // chapter index 1 is kept as "Draw2".
  EXPECT_EQ(analytics.Param("PLAY", "level"), "4");
  EXPECT_EQ(data->KeyChapterNewgame(), "Draw2");
  EXPECT_EQ(data->LastPlayChapter(), Chapter(GameMode::Draw, 1)->ChapterHash);
}

}  // namespace
