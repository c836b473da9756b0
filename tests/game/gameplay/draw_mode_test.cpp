// Draw levels through the player's touches: the region, the length rule, sampling, feedback,
// the hint outline and the hand tutorial.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_module.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_menu.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;
using ZelkFramework::CanvasManager;

TEST(DrawWinRule, LengthMustLieStrictlyBetweenTheShares) {
  struct Case {
    float length;
    bool wins;
  } cases[] = {{1.0f, false}, {1.02f, true}, {3.98f, true},
               {4.0f, false}, {0.2f, false}, {5.0f, false}};
  for (const auto& c : cases)
    EXPECT_EQ(DrawModeController::LengthWins(c.length, 2.0f, 50, 200), c.wins)
        << c.length / 2.0f * 100 << "%";
  EXPECT_FALSE(DrawModeController::LengthWins(1.0f, 0.0f, 50, 200))
      << "a level without hintLength never wins";
}

class DrawModeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Draw level 2 (real index 2) never teaches, so the hand stays away.
    Start(Chapter(GameMode::Draw, 1), 0);
    ASSERT_TRUE(levels->isPlaying);
    ASSERT_EQ(levels->levelConfig->name, "Draw_03");
  }
  bool Won() const { return levels->isFinish; }
  int Buzzes() const { return engine::Haptics::Count(engine::HapticKind::LightImpact); }
};

TEST_F(DrawModeTest, StrokeAlongTheOutlineWins) {
  WaitForQuiet();
  TraceHint();
  EXPECT_TRUE(Won());
  EXPECT_EQ(draw->DrawCount, 1);
  EXPECT_EQ(Buzzes(), 1) << "the win's own, no fail feedback";
  EXPECT_EQ(PlayingSounds(),
            (std::vector<std::string>{"Sounds/firework1", "Sounds/level_complete"}));
}

TEST_F(DrawModeTest, LeavingTheRegionAnywhereFails) {
  auto stroke = Along(DrawLevel().hintLine);
  struct Case {
    const char* name;
    size_t at;
  } cases[] = {
      {"first point", 0}, {"middle", stroke.size() / 2}, {"last point", stroke.size() - 1}};
  for (const auto& c : cases) {
    auto bent = stroke;
    // Far outside every region of the pack.
    bent[c.at] = {-2.5f, -3.8f, 0};
    engine::Haptics::Reset();
    WaitForQuiet();
    Stroke(bent);
    EXPECT_FALSE(Won()) << c.name;
    EXPECT_EQ(Buzzes(), 1) << c.name << ": a lost stroke buzzes";
    EXPECT_EQ(PlayingSounds(), std::vector<std::string>{"Sounds/pen_fail"}) << c.name;
  }
  TraceHint();
  EXPECT_TRUE(Won()) << "the player simply tries again";
}

TEST_F(DrawModeTest, TooShortFailsAndJitterAddsNoLength) {
  TraceHint(0.45f);
  EXPECT_FALSE(Won());
  EXPECT_EQ(Buzzes(), 1);

  // The same short stroke with the finger trembling at its end: moves under the sampling
  // distance are not taken, so the stroke stays too short.
  auto stroke = Along(DrawLevel().hintLine, 0.45f);
  engine::Vec3 end = stroke.back();
  for (int i = 0; i < 120; ++i)
    stroke.push_back(end + engine::Vec3{(i % 2 ? 1.0f : -1.0f) * 0.015f, (i % 3 - 1) * 0.015f, 0});
  Stroke(stroke);
  EXPECT_FALSE(Won());
  EXPECT_EQ(draw->DrawCount, 2);
}

TEST_F(DrawModeTest, TapGivesNoFeedback) {
  engine::Vec3 inside = DrawLevel().hintLine[3];
  engine::Vec3 outside{-2.5f, -3.8f, 0};
  WaitForQuiet();
  for (engine::Vec3 p : {inside, outside}) t.Tap(Window(p));
  EXPECT_FALSE(Won());
  EXPECT_EQ(Buzzes(), 0);
  EXPECT_TRUE(PlayingSounds().empty());
  EXPECT_EQ(draw->DrawCount, 2) << "taps are attempts all the same";
}

TEST_F(DrawModeTest, AStrokeEndingOnAButtonGivesNoFeedback) {
  auto stroke = Along(DrawLevel().hintLine, 0.3f);  // too short to win
  ASSERT_NE(GameMenu::I(), nullptr);
  engine::Vec2 button =
      engine::testing::UiHarness::ScreenCenter(GameMenu::I()->ButtonCoinHint->gameObject());
  const engine::Vec2 onButton{button.x,
                              static_cast<float>(engine::Input::screenHeight()) - button.y};
  WaitForQuiet();
  t.TouchDown(Window(stroke[0]));
  t.Step();
  for (size_t i = 1; i < stroke.size(); ++i) {
    t.TouchMove(Window(stroke[i]));
    t.Step();
  }
  t.TouchMove(onButton);
  t.Step();
  t.TouchUp(onButton);
  t.Step();
  EXPECT_FALSE(Won());
  EXPECT_EQ(draw->DrawCount, 1);
  EXPECT_EQ(Buzzes(), 0);
  EXPECT_TRUE(PlayingSounds().empty());
  // The same stroke lifted over the picture buzzes.
  Stroke(stroke);
  EXPECT_EQ(Buzzes(), 1);
}

TEST_F(DrawModeTest, ThePainterRestsUnderTheChapterPopup) {
  t.Step();
  ASSERT_TRUE(draw->paintManager->enabled());
  CanvasManager::Push(GlobalInfo::ModeInfoPopup, {Chapter(GameMode::Draw, 1)});
  ASSERT_TRUE(Shown(GlobalInfo::ModeInfoPopup));
  // Whatever the popup does with play, the painter is off while it shows.
  levels->isPlaying = true;
  t.Step();
  EXPECT_FALSE(draw->paintManager->enabled());
  CanvasManager::IsSpecificUIShown(GlobalInfo::ModeInfoPopup)->Pop();
  levels->isPlaying = true;
  t.Step();
  EXPECT_TRUE(draw->paintManager->enabled());
}

TEST_F(DrawModeTest, HandFollowsTheFingerAndInkIsClearedOnRelease) {
  auto stroke = Along(DrawLevel().hintLine, 0.5f);
  t.TouchDown(Window(stroke[0]));
  t.Step();
  for (size_t i = 1; i < stroke.size(); ++i) {
    t.TouchMove(Window(stroke[i]));
    t.Step();
  }
  ASSERT_TRUE(draw->hand->gameObject()->activeSelf());
  EXPECT_NEAR(draw->hand->position().x, stroke.back().x, 1e-3);
  EXPECT_NEAR(draw->hand->position().y, stroke.back().y, 1e-3);
  EXPECT_GT(draw->points.size(), 10u);
  auto alphaAt = [&](engine::Vec3 p) {
    const auto& s = draw->paintManager->surface();
    engine::Vec2 px = s.WorldToPixel(p.xy());
    return s.AlphaAt(static_cast<int>(px.x), static_cast<int>(px.y));
  };
  EXPECT_GT(alphaAt(stroke[stroke.size() / 2]), 0.5f) << "ink under the stroke";
  t.TouchUp(Window(stroke.back()));
  t.Step();
  EXPECT_FALSE(draw->hand->gameObject()->activeSelf());
  EXPECT_TRUE(draw->points.empty());
  EXPECT_EQ(alphaAt(stroke[stroke.size() / 2]), 0.0f) << "only the stroke being drawn shows";
}

TEST_F(DrawModeTest, PlayStoppingMidStrokeDropsTheStroke) {
  auto stroke = Along(DrawLevel().hintLine);
  t.TouchDown(Window(stroke[0]));
  t.Step();
  for (size_t i = 1; i < stroke.size(); ++i) {
    t.TouchMove(Window(stroke[i]));
    t.Step();
  }
  ASSERT_TRUE(draw->isTouch);
  // A popup opens over the level: it holds play.
  levels->isPlaying = false;
  t.Step();
  EXPECT_FALSE(draw->isTouch);
  EXPECT_FALSE(draw->hand->gameObject()->activeSelf());
  EXPECT_FALSE(draw->drawSound->isPlaying());
  EXPECT_TRUE(draw->points.empty());
  // The popup closes and the finger comes up at the end of what would have been a winning stroke.
  levels->isPlaying = true;
  t.TouchUp(Window(stroke.back()));
  t.Step();
  EXPECT_FALSE(Won());
  EXPECT_EQ(draw->DrawCount, 0) << "a dropped stroke is not judged";
}

TEST_F(DrawModeTest, HintDrawsTheClosedOutline) {
  ASSERT_TRUE(draw->ShowHint());
  const auto& hint = DrawLevel().hintLine;
  const auto& line = draw->hintLineRenderer->positions;
  ASSERT_EQ(line.size(), hint.size() + 1);
  EXPECT_EQ(line.back(), hint.front());
  float width = draw->hintLineRenderer->texture.nativeSize.x;
  ASSERT_GT(width, 0);
  EXPECT_NEAR(draw->hintLineRenderer->textureScale.x, GameHelper::GetLength(hint) / width * 400,
              1e-3);
  ASSERT_TRUE(draw->ShowHint()) << "a second hint draws the same line";
  EXPECT_EQ(draw->hintLineRenderer->positions.size(), hint.size() + 1);
}

TEST_F(DrawModeTest, ThirdAnimationHoldsThePictureThenLoops) {
  auto level = std::make_shared<DrawLevelConfig>(DrawLevel());
  level->hasAnim3 = true;
  level->assetAndroid = "Pictures/Cup/cup";
  level->anim2 = "Draw_01_02";
  draw->InitLevel(level);
  int raised = 0;
  auto sub = LevelManager::OnPreComplete.Connect([&] { ++raised; });
  engine::RoutineHandle end = levels->StartCoroutine(draw->CRRunAnimEnd());
  EXPECT_EQ(raised, 1) << "raised by the controller before it waits";
  EXPECT_FALSE(levels->isPlaying);
  auto* state = draw->skeleton->state();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->GetCurrent(0)->animation().name, "Draw_01_02");
  EXPECT_FALSE(state->GetCurrent(0)->loop);
  float length = draw->skeleton->AnimationDuration("Draw_01_02");
  ASSERT_GT(length, 0);
  t.StepSeconds(length * 0.5);
  EXPECT_TRUE(end.IsRunning());
  t.StepSeconds(length * 0.5 + 0.1);
  EXPECT_FALSE(end.IsRunning());
  EXPECT_NE(state->GetCurrent(0)->animation().name, "Draw_01_02");
  EXPECT_TRUE(state->GetCurrent(0)->loop);
}

// The hand tutorial on the first Draw level.
// The ink's canvas and paint surface are made while loading, at the view's size, and every
// level start on that view reuses them; a new window size makes them again.
class DrawInkTest : public LevelTest {};

TEST_F(DrawInkTest, InkIsMadeWhileLoadingAndReusedUntilTheViewChanges) {
  engine::Camera* second = draw->secondCamera.get();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->targetTexture, nullptr);
  levels->StartCoroutine(LevelManager::ForceLoadRequireData());
  t.StepFrames(5);
  ASSERT_NE(second->targetTexture, nullptr);
  EXPECT_TRUE(second->targetTexture->IsCreated());
  EXPECT_EQ(second->targetTexture->width(), 540);
  EXPECT_EQ(second->targetTexture->height(), 960);
  const engine::PaintSurface& surface = draw->paintManager->surface();
  EXPECT_EQ(surface.width(), 540);
  EXPECT_EQ(surface.height(), 960);

  const auto canvas = second->targetTexture;
  const auto target = canvas->texture();
  const uint8_t* pixels = surface.pixels().data();
  for (int level : {0, 1}) {
    Start(Chapter(GameMode::Draw, 0), level);
    TraceHint();
    EXPECT_TRUE(levels->isFinish) << level;
    EXPECT_EQ(second->targetTexture, canvas) << level;
    EXPECT_EQ(canvas->texture(), target) << level;
    EXPECT_EQ(surface.pixels().data(), pixels) << level;
  }

  engine::RenderModule::Current()->Resize(600, 960);
  Start(Chapter(GameMode::Draw, 0), 2);
  EXPECT_EQ(second->targetTexture->width(), 600);
  EXPECT_EQ(surface.width(), 600);
}

// While loading, the first launch's level has its rasters made on the side: its picture over
// the idle and end animations and the win's growth, the hand, the hint's dash and the win's
// burst. Starting the level, drawing it and winning it then rasterise nothing. The in-level
// screen's level number and task line are laid out with the level's texts before it opens.
class FirstLevelWarmUpTest : public LevelTest {};

TEST_F(FirstLevelWarmUpTest, LoadingMakesWhatTheFirstLevelAndItsWinDraw) {
  ASSERT_TRUE(data->IsFirstPlay());
  engine::TextureCache& cache = engine::RenderModule::Current()->textures();
  t.StepFrames(1);
  const size_t before = cache.rasterCount();
  levels->StartCoroutine(LevelManager::ForceLoadRequireData());
  t.StepFrames(300);
  EXPECT_EQ(cache.prefetching(), 0u);
  const size_t warmed = cache.rasterCount();
  EXPECT_GE(warmed, before + 8);  // the cup's parts, at more than one size each

  GameMenu* menu = GameMenu::I();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->TextLevelName && menu->TextDescription);
  engine::ui::Text* levelName = menu->TextLevelName->GetComponent<engine::ui::Text>();
  engine::ui::Text* task = menu->TextDescription.get();
  ASSERT_NE(levelName, nullptr);
  const std::string warmedName = levelName->text(), warmedTask = task->text();
  const uint64_t nameVersion = levelName->glyphVersion(), taskVersion = task->glyphVersion();
  EXPECT_FALSE(warmedName.empty());
  EXPECT_FALSE(warmedTask.empty());

  // The in-level screen opens with the level, as the loading screen's end opens them.
  ZelkFramework::CanvasManager::Push(GlobalInfo::GameMenu);
  Start(Story1(), 0);
  EXPECT_EQ(cache.rasterCount(), warmed) << "the level's and the in-level screen's first frames";
  EXPECT_EQ(levelName->text(), warmedName);
  EXPECT_EQ(task->text(), warmedTask);
  EXPECT_EQ(levelName->glyphVersion(), nameVersion) << "the level number laid out again";
  EXPECT_EQ(task->glyphVersion(), taskVersion) << "the task line laid out again";
  TraceHint();
  ASSERT_TRUE(levels->isFinish);
  t.StepSeconds(1.5);  // the burst, the end animation and the growth, before the popup
  EXPECT_EQ(cache.rasterCount(), warmed) << "the win";
  t.StepSeconds(1.5);
  ASSERT_NE(ZelkFramework::CanvasManager::IsSpecificUIShown(GlobalInfo::WinPopup), nullptr);
  EXPECT_EQ(cache.rasterCount(), warmed) << "the win popup popping in";
}

// A launch that opens the home screen has no first level to make.
TEST_F(FirstLevelWarmUpTest, NothingIsMadeWhenTheLaunchIsNotTheFirstPlay) {
  data->SetIsFirstPlay(false);
  engine::TextureCache& cache = engine::RenderModule::Current()->textures();
  t.StepFrames(2);  // what the scene draws anyway
  const size_t before = cache.rasterCount();
  levels->StartCoroutine(LevelManager::ForceLoadRequireData());
  t.StepFrames(30);
  EXPECT_EQ(cache.rasterCount(), before);
}

class DrawTutorialTest : public LevelTest {};

TEST_F(DrawTutorialTest, HandWalksTheOutlineUntilTheFirstTap) {
  Start(Chapter(GameMode::Draw, 0), 0, 0.35);
  TutorialManager* tutorial = TutorialManager::I();
  ASSERT_NE(tutorial, nullptr);
  engine::GameObject* hand = tutorial->TutorialHand.get();
  EXPECT_FALSE(hand->activeSelf()) << "the hand waits half a second";
  t.StepSeconds(0.6);
  ASSERT_TRUE(hand->activeSelf());
  EXPECT_FALSE(draw->hintLineRenderer->positions.empty()) << "the hint shows with the hand";
  EXPECT_TRUE(engine::Tweens::IsTweening(hand->transform()));
  EXPECT_EQ(tutorial->TutorialIcon->sprite.path, "Sprites/hand_pen");
  t.StepSeconds(0.4);
  engine::Vec3 moved = hand->transform()->position();
  EXPECT_GT(engine::Vec2::Distance(moved.xy(), DrawLevel().hintLine.front().xy()), 0.05f);
  t.Tap(Window(DrawLevel().hintLine[2]));
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(hand->transform()));
}

TEST_F(DrawTutorialTest, TouchingDuringTheFirstHalfSecondLeavesOnlyTheHint) {
  Start(Chapter(GameMode::Draw, 0), 0, 0.35);
  auto stroke = Along(DrawLevel().hintLine, 0.2f);
  t.TouchDown(Window(stroke.front()));
  t.StepSeconds(0.5);
  t.TouchUp(Window(stroke.front()));
  t.Step();
  EXPECT_FALSE(TutorialManager::I()->TutorialHand->activeSelf());
  EXPECT_FALSE(draw->hintLineRenderer->positions.empty());
}

TEST_F(DrawTutorialTest, OutlineOfOnePointShowsTheHintWithoutAnimating) {
  Start(Chapter(GameMode::Draw, 1), 0);
  auto level = std::make_shared<DrawLevelConfig>(DrawLevel());
  level->hintLine.resize(1);
  draw->InitLevel(level);
  levels->StartCoroutine(draw->ShowTutorial());
  t.StepSeconds(0.7);
  EXPECT_EQ(draw->hintLineRenderer->positions.size(), 2u);
  engine::GameObject* hand = TutorialManager::I()->TutorialHand.get();
  EXPECT_FALSE(engine::Tweens::IsTweening(hand->transform()));
}

}  // namespace
