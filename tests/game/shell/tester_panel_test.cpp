// The tester panel in the running game: each control's effect on the records and the level,
// playing a level by chapter name and number, the win button, the info text, the console, the
// frame-rate readout and the F1 key of a tester's run.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/locale/localization.h"
#include "engine/render/overlay_label.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/gameplay/erase_speed.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/cheat_play.h"
#include "game/shell/cheat_popup.h"
#include "game/shell/fps_display.h"
#include "game/shell/tester_tools.h"
#include "shell_test_support.h"

namespace shelltest {
namespace {

using engine::testing::UiHarness;

std::string Label(engine::ui::Button* button) {
  auto* text = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
  return text ? text->text() : "";
}

class TesterPanelTest : public ShellTest {
 protected:
  // A returning player at the home screen, with the panel open and its body shown.
  CheatPopup* OpenPanel() {
    WriteReturningPlayer([](GameDataSave& d) { d.Coin = 50; });
    Open();
    EXPECT_TRUE(StepPastLoading());
    auto* panel = dynamic_cast<CheatPopup*>(CanvasManager::Push(GlobalInfo::CheatPopup));
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    EXPECT_FALSE(panel->Group_->activeSelf());
    EXPECT_TRUE(panel->ButtonShow->Click());
    EXPECT_TRUE(panel->Group_->activeSelf());
    EXPECT_FALSE(panel->ButtonShow->gameObject()->activeSelf());
    return panel;
  }
  bool Play(CheatPopup* panel, const std::string& chapter, const std::string& level) {
    const auto& options = panel->ModeDropdown->options();
    auto it = std::find(options.begin(), options.end(), chapter);
    panel->ModeDropdown->SetValue(it == options.end() ? 0 : static_cast<int>(it - options.begin()));
    panel->InputFieldLevel->SetText(level);
    return panel->ButtonPlay->Click();
  }
  bool StepUntilPlaying(double seconds = 5) {
    return StepUntil([] { return LevelManager::I() && LevelManager::I()->isPlaying; }, seconds);
  }
};

TEST_F(TesterPanelTest, EachControlChangesWhatItNames) {
  CheatPopup* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  auto& log = t->log();

  FloorData* floors = FloorData::I();
  ASSERT_FALSE(floors->Data.floors.empty());
  floors->SetDataChanged(false);
  panel->ButtonUnlockFloor->Click();
  for (const auto& f : floors->Data.floors) EXPECT_TRUE(f.isUnlocked);
  EXPECT_TRUE(floors->DataChanged());
  EXPECT_TRUE(log.Contains("tester: floors unlocked"));

  // Today's reward claimed; the panel makes it claimable again for the next roll.
  GameData* data = GameData::I();
  data->SaveClaimDailyReward();
  const int day = data->Data.DailyRewardCurrentDay;
  panel->ButtonShowDaily->Click();
  EXPECT_EQ(data->Data.DailyRewardDay, engine::Clock::Now().AddDays(-1).ToIsoDateString());
  EXPECT_TRUE(data->DataChanged());
  EXPECT_TRUE(log.Contains("tester: daily reward claimable again"));
  data->SetData(engine::json::Dump(data->GetData()));
  EXPECT_EQ(data->GetCurrentDayDailyRewardState(), DailyRewardState::Ready);
  EXPECT_EQ(data->Data.DailyRewardCurrentDay, (day + 1) % 7);

  // Japanese has no texts in the pack: the English ones show, with one warning.
  const int warnings = log.Count(spdlog::level::warn);
  panel->JP->Click();
  EXPECT_EQ(log.Count(spdlog::level::warn), warnings + 1);
  EXPECT_EQ(engine::Localization::Get("Cheat_Back"), "Back");
  EXPECT_EQ(Label(panel->ButtonBack.get()), "Back");
  panel->EN->Click();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "en");

  panel->Button1000Coins->Click();
  EXPECT_EQ(data->Coin(), 1050);

  EXPECT_EQ(Label(panel->ButtonBlockRewardAds.get()), "Reward On");
  EXPECT_EQ(Label(panel->ButtonBlockFullAds.get()), "Full On");
  data->SetDataChanged(false);
  panel->ButtonBlockRewardAds->Click();
  EXPECT_TRUE(data->BlockReward());
  EXPECT_TRUE(data->DataChanged());
  EXPECT_EQ(Label(panel->ButtonBlockRewardAds.get()), "Reward Off");
  panel->ButtonBlockFullAds->Click();
  panel->ButtonBlockFullAds->Click();
  EXPECT_FALSE(data->BlockFull());
  EXPECT_EQ(Label(panel->ButtonBlockFullAds.get()), "Full On");

  // The speed box: a number is taken, anything else changes nothing and shows the speed again.
  EXPECT_EQ(panel->InputFieldSpeed->text(), "0.5");
  panel->ApplySpeed("0.8");
  EXPECT_FLOAT_EQ(EraseSpeed::speed, 0.8f);
  EXPECT_TRUE(log.Contains("tester: speed 0.8"));
  for (const char* bad : {"", "fast", "0,9", "1e999"}) {
    panel->InputFieldSpeed->SetTextWithoutNotify("9");
    panel->ApplySpeed(bad);
    EXPECT_FLOAT_EQ(EraseSpeed::speed, 0.8f) << bad;
    EXPECT_EQ(panel->InputFieldSpeed->text(), "0.8") << bad;
  }
  EraseSpeed::speed = 0.5f;

  // Time at ten times the speed: a 5 s wait of game time takes half a second of real time.
  panel->ButtonTimeScale10->Click();
  EXPECT_TRUE(log.Contains("tester: time scale 10"));
  const float realStart = engine::Time::unscaledTime();
  const float gameStart = engine::Time::time();
  ASSERT_TRUE(StepUntil([&] { return engine::Time::time() - gameStart >= 5.0f; }, 6));
  EXPECT_NEAR(engine::Time::unscaledTime() - realStart, 0.5f, 0.02f);
  panel->ButtonTimeScale1->Click();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);

  // The chapters of the modes that can be played, in catalogue order.
  std::vector<std::string> expected;
  for (const ChapterConfigItem* c : GlobalInfo::AllChapterItems)
    if (!GameData::IsModeLocked(c->Mode)) expected.push_back(c->ChapterName);
  EXPECT_EQ(panel->ModeDropdown->options(), expected);
  EXPECT_EQ(std::count(expected.begin(), expected.end(), "Make its through"), 1);

  // Back hides the body; the back key closes the panel and leaves the home screen as it was.
  panel->ButtonBack->Click();
  EXPECT_FALSE(panel->Group_->activeSelf());
  t->PressKey(engine::Key::Back);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::CheatPopup), nullptr);
  EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu), nullptr);
}

TEST(CheatPlayTest, TheLevelIsClampedAndBadTextPlaysNothing) {
  ChapterConfigItem two, empty;
  two.ChapterName = "Make its through";
  two.LevelCount = 2;
  empty.ChapterName = "Nothing yet";
  std::vector<ChapterConfigItem*> chapters = {&two, &empty};
  const std::pair<const char*, int> levels[] = {{"-3", 0}, {"0", 0},   {"1", 1},
                                                {"99", 1}, {" 1 ", 1}, {"99999999999", 1}};
  for (auto [text, level] : levels) {
    CheatPlay play = ResolveCheatPlay(chapters, "Make its through", text);
    EXPECT_EQ(play.chapter, &two) << text;
    EXPECT_EQ(play.level, level) << text;
  }
  const std::pair<const char*, const char*> refused[] = {
      {"1.5", "not a whole number"}, {"one", "not a whole number"}, {"", ""}};
  for (auto [text, problem] : refused) {
    CheatPlay play = ResolveCheatPlay(chapters, "Make its through", text);
    EXPECT_EQ(play.chapter, nullptr) << text;
    EXPECT_NE(play.problem.find(problem), std::string::npos) << play.problem;
  }
  EXPECT_NE(ResolveCheatPlay(chapters, "Made up", "1").problem.find("no chapter is named"),
            std::string::npos);
  EXPECT_EQ(ResolveCheatPlay(chapters, "Nothing yet", "0").chapter, nullptr);
}

TEST_F(TesterPanelTest, PlayStartsTheNamedLevelAndWinRunsTheWinSequence) {
  CheatPopup* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  auto& log = t->log();
  EXPECT_EQ(CheatPopup::InfoText(), "");

  // A name that is no chapter, and a level that is no number, play nothing.
  panel->ModeDropdown->ClearOptions();
  panel->ModeDropdown->AddOptions({"Not a chapter"});
  panel->InputFieldLevel->SetText("1");
  panel->ButtonPlay->Click();
  EXPECT_TRUE(log.Contains("no chapter is named \"Not a chapter\"; nothing is played"));
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::GameMenu), nullptr);
  panel->ModeDropdown->ClearOptions();
  std::vector<std::string> names;
  for (const ChapterConfigItem* c : GlobalInfo::AllChapterItems) names.push_back(c->ChapterName);
  panel->ModeDropdown->AddOptions(names);

  // From home: the in-level screen opens, the panel stays, the level is kept to the chapter.
  ASSERT_TRUE(Play(panel, "Make its through", "99"));
  EXPECT_TRUE(log.Contains("tester: play Make its through level 1"));
  EXPECT_TRUE(log.Contains("level start: Draw chapter Draw2 level 1 (real 3)"));
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu), nullptr);
  EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::GameMenu), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::CheatPopup), panel);
  ASSERT_TRUE(StepUntilPlaying());
  t->Step();
  EXPECT_EQ(panel->textInfo->text(),
            "Mode: Draw\nReal level: 3\nChapter Level: 1\nChapter: Make its through\n"
            "Level Name: Draw_04");

  // Over a running level: the panel closes and the other level starts in its place.
  ASSERT_TRUE(Play(panel, "Make its through", "-3"));
  EXPECT_TRUE(log.Contains("level start: Draw chapter Draw2 level 0 (real 2)"));
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::CheatPopup), nullptr);
  ASSERT_TRUE(StepUntilPlaying());

  // Win: the win sequence of a winning stroke, up to the win popup.
  panel = dynamic_cast<CheatPopup*>(CanvasManager::Push(GlobalInfo::CheatPopup));
  ASSERT_NE(panel, nullptr);
  panel->buttonWinLevel->Click();
  EXPECT_TRUE(LevelManager::I()->IsWinRunning());
  ASSERT_TRUE(StepUntil([] { return CanvasManager::IsSpecificUIShown("Popup/WinPopup"); }, 8));
  EXPECT_TRUE(log.Contains("level won: Draw chapter Draw2 level 0 (real 2)"));
  auto named = std::find_if(GlobalInfo::AllChapterItems.begin(), GlobalInfo::AllChapterItems.end(),
                            [](const ChapterConfigItem* c) { return c->ChapterKey == "Draw2"; });
  ASSERT_NE(named, GlobalInfo::AllChapterItems.end());
  EXPECT_EQ(GameData::I()->GetStateLevel(**named, 0), LevelState::Finish);
  t->Step();
  EXPECT_EQ(panel->textInfo->text(), "");  // no level is being played now

  // With no level on screen there is nothing to win.
  LevelManager::I()->StopGame();
  CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
  CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Menu);
  CanvasManager::Push(GlobalInfo::HomeMenu);
  const int wins = log.Count(spdlog::level::info, "level won:");
  panel->buttonWinLevel->Click();
  t->StepSeconds(3);
  EXPECT_EQ(log.Count(spdlog::level::info, "level won:"), wins);
}

TEST_F(TesterPanelTest, TheConsoleShowsTheLogAndTheButtonSaysWhetherItIsOn) {
  CheatPopup* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Label(panel->buttonShowHideDebugLog.get()), "Debug Off");
  EXPECT_FALSE(panel->debug);
  panel->buttonShowHideDebugLog->Click();
  ASSERT_TRUE(panel->debug);
  EXPECT_TRUE(panel->debug->activeInHierarchy());
  EXPECT_EQ(Label(panel->buttonShowHideDebugLog.get()), "Debug On");
  spdlog::info("a line for the console");
  t->Step();
  auto* lines = UiHarness::Find<engine::ui::Text>("CheatPopup/DebugLog/Viewport/Lines");
  ASSERT_NE(lines, nullptr);
  EXPECT_NE(lines->text().find("[info] a line for the console"), std::string::npos);
  panel->buttonShowHideDebugLog->Click();
  EXPECT_FALSE(panel->debug->activeSelf());
  EXPECT_EQ(Label(panel->buttonShowHideDebugLog.get()), "Debug Off");
  panel->buttonShowHideDebugLog->Click();
  EXPECT_TRUE(panel->debug->activeSelf());
}

TEST_F(TesterPanelTest, ATestersRunOpensThePanelOnF1AndShowsTheFrameRate) {
  TesterTools::enabled = true;
  WriteReturningPlayer();
  Open();
  TesterTools::enabled = false;
  ASSERT_TRUE(StepPastLoading());
  auto* fps = engine::GameObject::FindObjectOfType<FPSDisplay>();
  ASSERT_NE(fps, nullptr);
  t->PressKey(engine::Key::F1);
  EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::CheatPopup), nullptr);
  EXPECT_TRUE(t->log().Contains("screen pushed: CheatPopup"));
  t->PressKey(engine::Key::F1);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::CheatPopup), nullptr);

  // At the fixed step of 1/60 s the smoothed reading settles on 60 frames a second.
  t->StepFrames(200);
  EXPECT_EQ(FPSDisplay::Text(fps->deltaTime), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::Text(0), "0.0 ms (0 fps)");
  fps->LateUpdate();
  ASSERT_FALSE(engine::OverlayLabels::Pending().empty());
  const auto& label = engine::OverlayLabels::Pending().back();
  EXPECT_EQ(label.text, "16.7 ms (60 fps)");
  EXPECT_EQ(label.fontSize, 960 / 40);
  EXPECT_EQ(label.pixels, engine::Rect(0, 0, 540, 24));

  // Without --tester neither exists.
  Reset();
  WriteReturningPlayer();
  Open();
  ASSERT_TRUE(StepPastLoading());
  EXPECT_EQ(engine::GameObject::FindObjectOfType<FPSDisplay>(), nullptr);
  t->PressKey(engine::Key::F1);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::CheatPopup), nullptr);
}

}  // namespace
}  // namespace shelltest
