// Erase levels through the player's touches: the win rule, the lagging eraser, the cover
// rubbed away and brought back, play stopping under the finger, the force-hint list (also
// saved and reloaded), the eraser tutorial and the loading warm-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/paint/paint_renderer.h"
#include "engine/physics2d/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/line_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/save/save_game_manager.h"
#include "game/gameplay/erase_speed.h"
#include "level_test_support.h"
#include "services/remote_config/game_remote_config.h"

namespace {

using leveltest::LevelTest;
using ZelkFramework::SaveGameManager;

TEST(EraseWinRule, CirclesNeededInsideAndForceHint) {
  // The share is compared without rounding: 50% of 3 is 1.5, which two circles reach and one does
  // not, and 101% of 3 is 3.03, more than the three there are. With no circles the share is 0, so
  // staying inside is enough.
  struct Case {
    const char* name;
    bool inside;
    int circles, percent, touched;
    bool forceHint, hintUsed, wins;
  } cases[] = {
      {"no circles: any rub inside", true, 0, 100, 0, false, false, true},
      {"no circles, outside", false, 0, 100, 0, false, false, false},
      {"100% of 3: all three", true, 3, 100, 3, false, false, true},
      {"100% of 3: two", true, 3, 100, 2, false, false, false},
      {"50% of 3: two (1.5 <= 2)", true, 3, 50, 2, false, false, true},
      {"50% of 3: one", true, 3, 50, 1, false, false, false},
      {"enough circles, but outside", false, 3, 50, 3, false, false, false},
      {"force-hint without a hint", true, 3, 100, 3, true, false, false},
      {"force-hint after a hint", true, 3, 100, 3, true, true, true},
      {"above 100% never wins", true, 3, 101, 3, false, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EraseRubWins(c.inside, c.circles, c.percent, c.touched, c.forceHint, c.hintUsed),
              c.wins)
        << c.name;
}

class EraseModeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The force list is static and outlives a test, so it is emptied before the level starts and
    // again in TearDown.
    GameRemoteConfig::sForceUseItem.reset();
    // Erase level 5 (real index 4) never teaches, so the hand stays away.
    Start(Chapter(GameMode::Erase, 1), 1);
    ASSERT_TRUE(levels->isPlaying);
    // Guards the chapter and index used above. A fatal failure in SetUp keeps the test body from
    // running on the wrong level.
    ASSERT_EQ(levels->levelConfig->name, "Erase_05");
  }
  void TearDown() override {
    GameRemoteConfig::sForceUseItem.reset();
    LevelTest::TearDown();
  }
  // Reads the level the controller holds now, so after UseCircles this is the changed copy and not
  // the shipped one.
  const EraseLevelConfig& Level() const { return *erase->levelConfig; }
  bool Won() const { return levels->isFinish; }
  int Buzzes() const { return engine::Haptics::Count(engine::HapticKind::LightImpact); }
  // The finger one frame apart along `path`, at `speed` units a second.
  static std::vector<engine::Vec3> Rub(const std::vector<engine::Vec3>& path,
                                       float speed = kTutorialRubSpeed) {
    // One point per frame at 60 frames a second: a speed of 3 puts the points 0.05 units apart,
    // and a slower speed puts them closer.
    return Along(path, 1, speed / 60.0f);
  }
  // A level of the shipped picture with other circles (and a large square region).
  void UseCircles(std::vector<engine::Vec2> centres, float radius, int percent = 100) {
    // Works on a copy, so the shipped level is unchanged when it is started again.
    auto level = std::make_shared<EraseLevelConfig>(Level());
    // The strokes of the tests that use this run along y = 0 between -1.8 and 1.8, well inside the
    // square, so only the circles decide those attempts.
    level->drawRegionLine = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    level->drawRegions.clear();
    // The order given here sets the names the tests read back: the first centre becomes C1, the
    // second C2.
    for (auto c : centres) level->drawRegions.push_back({{c.x, c.y, 0}, radius});
    level->percent = percent;
    erase->InitLevel(level);
    t.Step();
  }
  std::vector<std::string> Touched() const {
    std::vector<std::string> names;
    for (const auto& c : erase->listCurrentColliders)
      if (c) names.push_back(c->gameObject()->name());
    // Sorted because the order of contact is not what the tests compare. It is a plain text order,
    // so C10 would come before C2.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The cover's alpha at a world point (1 where it is whole).
  float CoverAt(engine::Vec3 p) const {
    const auto& s = erase->paintManager->surface();
    engine::Vec2 px = s.WorldToPixel(p.xy());
    // The casts cut off the fraction, so this reads a single pixel and not an average around the
    // point.
    return s.AlphaAt(static_cast<int>(px.x), static_cast<int>(px.y));
  }
};

TEST_F(EraseModeTest, RubAlongTheTutorialPathWinsAndIsLogged) {
  WaitForQuiet();
  Stroke(Rub(Level().tutorialPath));
  EXPECT_TRUE(Won());
  EXPECT_EQ(Touched(), (std::vector<std::string>{"C1", "C2", "C3"}));
  EXPECT_EQ(Buzzes(), 1) << "the win's own, no fail feedback";
  // The text is matched word for word, so rewording the log message breaks this test.
  EXPECT_TRUE(t.log().Contains(
      "Erase attempt 1: inside yes, circles touched 3 of 3 needed (3 in all), force-hint no, won"));
}

TEST_F(EraseModeTest, AttemptsThatFail) {
  // A copy of the points, used by the cases and again at the end to win.
  const auto rub = Rub(Level().tutorialPath);
  struct Case {
    const char* name;
    std::vector<engine::Vec3> stroke;
    bool feedback;
  } cases[] = {
      // Far outside every region of the pack, in the middle of a rub that touches every circle.
      {"leaving the region",
       [&] {
         // Only one point is moved and the rest of the rub stays on its path, so a single frame
         // outside is enough to lose.
         auto bent = rub;
         bent[bent.size() / 2] = {-2.5f, -3.8f, 0};
         return bent;
       }(),
       true},
      {"two of the three circles", Along(rub, 0.55f, kTutorialRubSpeed / 60.0f), true},
      {"a tap on a circle", {Level().drawRegions[0].Position}, false},
  };
  for (const auto& c : cases) {
    // The buzz count adds up over strokes and an earlier fail sound may still be playing. Without
    // the reset and the wait, one case would be charged with the feedback of the one before.
    engine::Haptics::Reset();
    WaitForQuiet();
    Stroke(c.stroke);
    EXPECT_FALSE(Won()) << c.name;
    EXPECT_EQ(Buzzes(), c.feedback ? 1 : 0) << c.name;
    EXPECT_EQ(PlayingSounds(),
              c.feedback ? std::vector<std::string>{"Sounds/pen_fail"} : std::vector<std::string>{})
        << c.name;
  }
  // The tap counts as an attempt too, although it gave no feedback.
  EXPECT_EQ(erase->DrawCount, 3);
  Stroke(rub);
  EXPECT_TRUE(Won()) << "the player simply tries again";
}

TEST_F(EraseModeTest, CircleRubbedTwiceCountsOnce) {
  // Both circles are needed. The rub passes over the first one three times and turns at -0.2, well
  // short of the second, which begins at 0.4. If contacts were counted instead of circles, three
  // would be enough to win.
  UseCircles({{-0.5f, 0}, {0.5f, 0}}, 0.1f);
  // To and fro over the first circle only.
  Stroke(Rub({{-1, 0, 0}, {-0.2f, 0, 0}, {-1, 0, 0}, {-0.2f, 0, 0}}));
  EXPECT_EQ(Touched(), std::vector<std::string>{"C1"});
  EXPECT_FALSE(Won());
}

TEST_F(EraseModeTest, CirclesAreTestedAtTheLaggingEraser) {
  // The circles are 0.6 apart and only 0.1 wide, so the result depends closely on where the eraser
  // is tested.
  UseCircles({{-1.2f, 0}, {-0.6f, 0}, {0, 0}, {0.6f, 0}, {1.2f, 0}}, 0.05f);
  // Slowly: the eraser keeps up and passes over every circle.
  Stroke(Rub({{-1.8f, 0, 0}, {1.8f, 0, 0}}, 3.0f));
  // At speed 3 the finger moves 0.05 a frame, half a circle's width, so no circle is skipped
  // between two frames.
  EXPECT_EQ(Touched(), (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5"}));
  EXPECT_TRUE(Won());

  // The first stroke won the level, so it has to be started again. Start brings back the shipped
  // circles, which is why they are replaced a second time.
  levels->StopGame();
  Start(Chapter(GameMode::Erase, 1), 1);
  UseCircles({{-1.2f, 0}, {-0.6f, 0}, {0, 0}, {0.6f, 0}, {1.2f, 0}}, 0.05f);
  // In two frames: the finger lands on C3 and then past C5, but the eraser, halfway behind,
  // is tested at -0.9 (no circle within reach) and at 0.45, beside C4.
  Stroke({{-1.8f, 0, 0}, {0, 0, 0}, {1.8f, 0, 0}});
  // From -1.8 the eraser goes halfway to 0, which is -0.9, then halfway from there to 1.8, which
  // is 0.45. C4 is 0.15 away from that, more than its radius of 0.05, so the eraser's own size
  // counts as well. C3 lies between the two positions and stays untouched, so the way between
  // frames is not tested.
  EXPECT_EQ(Touched(), std::vector<std::string>{"C4"});

  // The tester panel's speed from the next touch-down: with no lag the eraser is where the
  // finger lands, on C3.
  EraseSpeed::speed = 1;
  Stroke({{-1.8f, 0, 0}, {0, 0, 0}, {1.8f, 0, 0}});
  // Put back before the check, because the speed is shared and would otherwise carry over into
  // later tests.
  EraseSpeed::speed = kEraseHandSpeed;
  EXPECT_EQ(Touched(), std::vector<std::string>{"C3"});
}

TEST_F(EraseModeTest, CoverIsRubbedAwayUnderTheEraserAndComesBackWhole) {
  const auto rub = Rub(Level().tutorialPath);
  // The rub below stops halfway along the path, so the first point lies behind the eraser and the
  // second still ahead of it.
  const engine::Vec3 early = rub[rub.size() / 4];
  const engine::Vec3 late = rub[rub.size() * 3 / 4];
  ASSERT_GT(CoverAt(early), 0.9f) << "the cover is whole before the rub";
  ASSERT_FALSE(erase->skeleton->skeleton()->slots().empty());
  t.TouchDown(Window(rub[0]));
  t.Step();
  // Looked at after a single frame, because the fade is short and would be missed later.
  EXPECT_TRUE(erase->coverUnderlayRenderer->enabled()) << "what the rub reveals fades in";
  for (size_t i = 1; i < rub.size() / 2; ++i) {
    t.TouchMove(Window(rub[i]));
    t.Step();
  }
  // The eraser trails the finger. With the finger at half the path it has had time to clear the
  // point at a quarter.
  EXPECT_LT(CoverAt(early), 0.1f) << "gone where the eraser passed";
  EXPECT_GT(CoverAt(late), 0.9f) << "whole ahead of it";
  EXPECT_FALSE(erase->coverUnderlayRenderer->enabled()) << "the fade is over after 0.2 s";
  EXPECT_TRUE(erase->hand->gameObject()->activeSelf());
  t.TouchUp(Window(rub[rub.size() / 2]));
  t.Step();
  EXPECT_GT(CoverAt(early), 0.9f) << "the release brings the cover back";
  EXPECT_FALSE(erase->hand->gameObject()->activeSelf());
  // The hand is not only hidden but also set back to its fixed parking place.
  EXPECT_EQ(erase->hand->position(), EraseModeController::kHandPark);
}

TEST_F(EraseModeTest, PlayStoppingMidRubDropsTheRub) {
  const auto rub = Rub(Level().tutorialPath);
  t.TouchDown(Window(rub[0]));
  t.Step();
  // The whole path is rubbed with the finger still down, so a release at this point would win.
  for (size_t i = 1; i < rub.size(); ++i) {
    t.TouchMove(Window(rub[i]));
    t.Step();
  }
  // These three checks make sure there is something to drop; without them the empty lists and the
  // whole cover below would prove nothing.
  ASSERT_TRUE(erase->isTouch);
  ASSERT_FALSE(erase->listCurrentColliders.empty());
  ASSERT_LT(CoverAt(rub[rub.size() / 2]), 0.1f);
  // A popup opens over the level: it holds play.
  levels->isPlaying = false;
  // The test only clears the play flag and calls nothing on the controller, so it takes a frame
  // for the controller to notice and drop the rub.
  t.Step();
  EXPECT_FALSE(erase->isTouch);
  EXPECT_FALSE(erase->hand->gameObject()->activeSelf());
  EXPECT_EQ(erase->hand->position(), EraseModeController::kHandPark);
  EXPECT_FALSE(erase->drawSound->isPlaying());
  EXPECT_TRUE(erase->points.empty());
  EXPECT_TRUE(erase->listCurrentColliders.empty());
  EXPECT_GT(CoverAt(rub[rub.size() / 2]), 0.9f) << "the cover is whole again";
  // The popup closes and the finger comes up at the end of what would have been a winning rub.
  levels->isPlaying = true;
  // Play is on again, but the touch was already forgotten, so this release has no rub to judge and
  // the attempt count stays at 0.
  t.TouchUp(Window(rub.back()));
  t.Step();
  EXPECT_FALSE(Won());
  EXPECT_EQ(erase->DrawCount, 0) << "a dropped rub is not judged";
}

TEST_F(EraseModeTest, LevelStoppedMidRubOrMidWinLeavesNothingRunning) {
  const auto rub = Rub(Level().tutorialPath);
  t.TouchDown(Window(rub[0]));
  t.Step();
  t.TouchMove(Window(rub[5]));
  t.Step();
  // The finger is still down when the level stops and stays down into the next start.
  levels->StopGame();
  t.StepSeconds(0.5);
  EXPECT_FALSE(erase->drawSound->isPlaying());

  Start(Chapter(GameMode::Erase, 1), 1);
  EXPECT_FALSE(erase->isTouch) << "the next level starts clean";
  EXPECT_GT(CoverAt(rub[3]), 0.9f);
  // This finger went down in the previous level, so lifting it must not count as an attempt in the
  // new one.
  t.TouchUp(Window(rub[5]));
  t.Step();
  EXPECT_EQ(erase->DrawCount, 0);

  Stroke(rub);
  ASSERT_TRUE(Won());
  // Stops the level while the win is still running its course, before its popups have opened.
  levels->StopGame();
  // Long enough for the popups to have come up if the win were still running.
  t.StepSeconds(4.0);
  EXPECT_EQ(Pushed(GlobalInfo::WinPopup), 0);
  EXPECT_EQ(Pushed(GlobalInfo::CoinRewardPopup), 0);
  EXPECT_FALSE(levels->IsWinRunning());
  EXPECT_FALSE(levels->inGame->activeSelf());
}

TEST_F(EraseModeTest, ForceHintLevelIsWonOnlyAfterAHint) {
  // Set after the level has started and still obeyed, so the list is looked up when a rub is
  // judged and not when the level begins.
  GameRemoteConfig::sForceUseItem = std::set<std::string, std::less<>>{"5"};
  const auto rub = Rub(Level().tutorialPath);
  Stroke(rub);
  EXPECT_FALSE(Won()) << "everything uncovered, but no hint yet";
  EXPECT_TRUE(t.log().Contains("force-hint yes, no hint yet, failed"));
  ASSERT_TRUE(levels->ShowHint());
  EXPECT_EQ(levels->hintCount, 1);
  Stroke(rub);
  EXPECT_TRUE(Won()) << "the same rub wins once a hint was used";
  // The rub before the hint is not counted here, only the one after it.
  EXPECT_EQ(erase->DrawCountWithHint, 1);
}

TEST_F(EraseModeTest, ShippedForceHintLevelShowsWhereItsSecretLies) {
  // Erase_06 is made for the force-hint list: its hint outlines the buried chest, a small part
  // of the sand the region holds.
  Start(Chapter(GameMode::Erase, 1), 2);
  ASSERT_EQ(Level().name, "Erase_06");
  GameRemoteConfig::sForceUseItem = std::set<std::string, std::less<>>{"6"};
  // The hint's outline is shorter than the border of the region, so it marks out less than the
  // whole area the player may rub.
  EXPECT_LT(GameHelper::GetLength(Level().hintLine), GameHelper::GetLength(Level().drawRegionLine));
  const auto rub = Rub(Level().tutorialPath);
  Stroke(rub);
  EXPECT_FALSE(Won());
  ASSERT_TRUE(levels->ShowHint());
  Stroke(rub);
  EXPECT_TRUE(Won());
}

TEST_F(EraseModeTest, SavedForceListIsInForceAfterAReload) {
  auto* remote = engine::GameObject::Create("GameRemoteConfig")->AddComponent<GameRemoteConfig>();
  remote->SetData(
      R"({"interstitialStep":1,"levelForceItemData":"5","use_interstitialreward":true})");
  // Both objects have to be registered before Save.
  remote->RegisterSaveData();
  data->RegisterSaveData();
  SaveGameManager::I().Save(true, true, true);
  GameRemoteConfig::sForceUseItem.reset();
  remote->SetData("");
  // Shows that the list is really gone from memory, so whatever Load brings back can only come
  // from the save.
  ASSERT_FALSE(GameRemoteConfig::IsForceItem("5"));
  SaveGameManager::I().Load(true, true, true);
  // The saved text and the static set are separate: loading has to restore the text and also fill
  // the set from it.
  EXPECT_EQ(remote->mSaveData.levelForceItemData, "5");
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("5"));

  const auto rub = Rub(Level().tutorialPath);
  Stroke(rub);
  EXPECT_FALSE(Won());
  levels->ShowHint();
  Stroke(rub);
  EXPECT_TRUE(Won());
  // Leaves no save behind for the tests that follow.
  SaveGameManager::I().DeleteAll();
}

// The eraser tutorial on the first Erase level, which teaches.
class EraseTutorialTest : public LevelTest {
 protected:
  void TearDown() override {
    GameRemoteConfig::sForceUseItem.reset();
    LevelTest::TearDown();
  }
  // Asks the manager each time instead of keeping a pointer, so it can be used only once the
  // manager exists.
  engine::GameObject* Hand() const { return TutorialManager::I()->TutorialHand.get(); }
};

TEST_F(EraseTutorialTest, HandRubsToAndFroWithTheEraserUntilTheFirstTap) {
  Start(Chapter(GameMode::Erase, 0), 0, 0.35);
  ASSERT_EQ(erase->levelConfig->name, "Erase_01");
  const auto& path = erase->levelConfig->tutorialPath;
  ASSERT_TRUE(Hand()->activeSelf()) << "no wait before the hand";
  EXPECT_EQ(TutorialManager::I()->TutorialIcon->sprite.path, "Sprites/tool_eraser");
  EXPECT_FALSE(erase->hintLineRenderer->positions.empty()) << "the hint shows with the hand";
  // The tutorial shows the hint line without counting it as a hint the player used.
  EXPECT_EQ(levels->hintCount, 0);
  // 2 units a second along the path: after 0.25 s it is half a unit along.
  engine::Vec3 from = Hand()->transform()->position();
  EXPECT_LT(engine::Vec2::Distance(from.xy(), path.front().xy()), 0.15f);
  t.StepSeconds(0.25);
  EXPECT_NEAR(engine::Vec2::Distance(Hand()->transform()->position().xy(), from.xy()), 0.5f, 0.05f);
  // Past the end, it comes back.
  const float length = DrawModeController::StrokeLength(path);
  // The hand was at least half a unit along before this wait for one full length, so it has turned
  // at the end and is about half a unit back.
  t.StepSeconds(length / kTutorialRubSpeed);
  EXPECT_LT(engine::Vec2::Distance(Hand()->transform()->position().xy(), path.back().xy()),
            length - 0.2f);
  // Rules out a hand that stopped at the end of the path instead of turning round.
  EXPECT_GT(engine::Vec2::Distance(Hand()->transform()->position().xy(), path.back().xy()), 0.1f);
  t.Tap(Window(path.front()));
  EXPECT_FALSE(Hand()->activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(Hand()->transform()));

  // Once per install.
  levels->StopGame();
  // Waits longer than the first start did, so a hand that still meant to appear would be visible
  // by now.
  Start(Chapter(GameMode::Erase, 0), 0, 0.6);
  EXPECT_FALSE(Hand()->activeSelf());
  EXPECT_TRUE(erase->hintLineRenderer->positions.empty());
}

TEST_F(EraseTutorialTest, PathsTooShortToWalk) {
  Start(Chapter(GameMode::Erase, 1), 0);
  struct Case {
    const char* name;
    std::vector<engine::Vec3> path;
    bool handShown;
  } cases[] = {
      {"no point", {}, false},
      {"one point", {{0.5f, 0.5f, 0}}, true},
      {"of no length", {{0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}}, true},
  };
  for (const auto& c : cases) {
    auto level = std::make_shared<EraseLevelConfig>(*erase->levelConfig);
    level->tutorialPath = c.path;
    erase->InitLevel(level);
    // Hides what the previous case left showing, so the check below sees only what this path
    // brings up.
    TutorialManager::I()->HideTutorial();
    // Runs the tutorial directly, so it plays for every case although it teaches only once per
    // install.
    levels->StartCoroutine(erase->ShowTutorial());
    t.StepSeconds(0.3);
    EXPECT_EQ(Hand()->activeSelf(), c.handShown) << c.name;
    // One point, or two in the same place, gives a walk of length 0: the hand is placed there but
    // has nowhere to go.
    EXPECT_FALSE(engine::Tweens::IsTweening(Hand()->transform())) << c.name;
    // The path without points has no front to compare with, so the position is read only where a
    // hand is expected.
    if (c.handShown) {
      EXPECT_EQ(Hand()->transform()->position().xy(), c.path.front().xy()) << c.name;
    }
    EXPECT_FALSE(erase->hintLineRenderer->positions.empty()) << c.name << ": the hint shows";
  }
}

TEST_F(EraseTutorialTest, TutorialHintLetsAForceHintLevelBeWonWithoutCharging) {
  GameRemoteConfig::sForceUseItem = std::set<std::string, std::less<>>{"1"};
  // Taken before the start, so a charge made by the tutorial's hint would show up in the
  // comparison at the end.
  const int coins = data->Coin();
  Start(Chapter(GameMode::Erase, 0), 0, 0.5);
  ASSERT_TRUE(Hand()->activeSelf());
  Stroke(Along(erase->levelConfig->tutorialPath, 1, kTutorialRubSpeed / 60.0f));
  EXPECT_TRUE(levels->isFinish);
  // The win shows that the force-hint rule accepted the tutorial's hint, while these counters and
  // the coins show that it was not booked as one.
  EXPECT_EQ(levels->hintCount, 0);
  EXPECT_FALSE(levels->isHintUsed);
  EXPECT_EQ(data->Coin(), coins);
  EXPECT_EQ(erase->DrawCountWithHint, 0) << "it counts for the force-hint rule only";
}

// The loading screen's warm-up of the Erase picture view.
class EraseWarmUpTest : public LevelTest {
 protected:
  // Runs the warm-up; the frames it took to end.
  int WarmUp() {
    engine::RoutineHandle h = levels->StartCoroutine(LevelManager::ForceLoadRequireData());
    int frames = 0;
    // The limit keeps a routine that does not end from hanging the test: it then returns 30, far
    // above the 3 frames the tests allow.
    while (h.IsRunning() && frames < 30) {
      t.Step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(EraseWarmUpTest, ViewHoldsTheWarmUpPictureAfterLoading) {
  // The view has to start out empty, or the picture found at the end would not prove that the
  // warm-up loaded it.
  ASSERT_EQ(erase->skeleton->skeletonData(), nullptr);
  EXPECT_LE(WarmUp(), 3);
  EXPECT_TRUE(erase->IsFinishLoadData);
  ASSERT_NE(erase->skeleton->skeletonData(), nullptr);
  EXPECT_EQ(erase->skeleton->skeletonDataPath(), "Pictures/Puppy/puppy");
}

TEST_F(EraseWarmUpTest, MissingOrBrokenWarmUpLevelIsLoggedAndLoadingGoesOn) {
  engine::testing::TempDir pack;
  const auto shipped = std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "assets";
  for (const char* folder : {"Data", "Pictures", "Sprites", "Strings", "Sounds", "UI"})
    std::filesystem::create_directory_symlink(shipped / folder, pack.path() / folder);
  // The other folders are links to the shipped ones. This one is a real folder, so the level file
  // can be written and removed without touching the shipped assets.
  std::filesystem::create_directories(pack.path() / "NewLevels/Erase");
  engine::PlatformConfig config;
  config.dataDir = t.dataDir();
  config.assetsDir = pack.path();
  engine::Platform::Configure(config);
  const auto file = pack.path() / "NewLevels/Erase/Erase_54.json";
  struct Case {
    const char* name;
    const char* text;  // null: no file
  } cases[] = {
      {"absent", nullptr},
      {"broken", R"({"type": "EraseLevelConfig", "hintLine": )"},
      {"not an Erase level", R"({"type": "DrawLevelConfig", "assetAndroid": "Pictures/Cup/cup"})"},
      {"picture missing", R"({"type": "EraseLevelConfig", "assetAndroid": "Pictures/No/no"})"},
  };
  for (const auto& c : cases) {
    // Removing a file that is not there is no error, so the first case needs no special handling.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // warm-up reads it.
    if (c.text) std::ofstream(file) << c.text;
    // The picture, the flag and the log are all cleared, because what one case leaves behind would
    // satisfy the checks of the next.
    erase->skeleton->SetSkeletonData(nullptr);
    erase->IsFinishLoadData = false;
    t.log().Clear();
    EXPECT_LE(WarmUp(), 3) << c.name << ": loading does not wait on it";
    // The flag is set after a failure too: it says that the warm-up is over, not that a picture
    // was loaded.
    EXPECT_TRUE(erase->IsFinishLoadData) << c.name;
    EXPECT_TRUE(t.log().Contains("Erase warm-up")) << c.name;
  }
}

}  // namespace
