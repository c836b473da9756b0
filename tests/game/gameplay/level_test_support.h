// A headless game as far as a level needs it: the main camera, the player's and the floor
// records, the catalogue of the shipped pack, the screen stack with the in-level screen, and
// the level world. Helpers turn world points into touches and record the screens pushed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/haptics/haptics.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/paint/painter.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/game_helper.h"
#include "game/shell/shell_screens.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_controller.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/game_menu.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/draw/draw_mode_controller.h"
#include "game/gameplay/modes/erase/erase_mode_controller.h"
#include "game/gameplay/tutorial_manager.h"
#include "game/meta/meta_game.h"
#include "game/shell/shell_screens.h"
#include "services/analytics/game_tracking.h"
#include "services/ads/game_ads.h"
#include "support/analytics_watch.h"

namespace leveltest {

using ZelkFramework::CanvasManager;

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScreens();
    engine::Haptics::Reset();

    camera = engine::Camera::CreateMain();
    camera->backgroundColor = engine::Color{1.0f, 0.97f, 0.91f, 1};

    sound = engine::GameObject::Create("SoundController")
                ->AddComponent<ZelkFramework::SoundController>();
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data->SetData("");
    floors = engine::GameObject::Create("FloorData")->AddComponent<FloorData>();
    GlobalInfo::ClearChapterData();
    GlobalInfo::LoadConfig();
    GlobalInfo::PrepareChapterData();
    floors->SetData("");

    CanvasManager::Init("UI/", GlobalInfo::GameMenu)->Pop();
    pushedSub = CanvasManager::EventOnMenuPushed().Connect([this](ZelkFramework::BaseUIMenu* m) {
      if (m) pushed.push_back(m->UIIdentifier);
    });
    levels = BuildLevelWorld(nullptr);
    BuildMetaGame(nullptr);
    draw = levels->GetModeController<DrawModeController>();
    erase = levels->GetModeController<EraseModeController>();
  }
  void TearDown() override { GlobalInfo::ClearChapterData(); }

  static ChapterConfigItem* Chapter(GameMode mode, int index) {
    return GlobalInfo::GetChapter(mode, index);
  }
  static ChapterConfigItem* Story1() { return Chapter(GameMode::Story, 0); }

  // As the chapter popups do: the in-level screen first, then the level; then the picture's
  // fade-in.
  void Start(ChapterConfigItem* chapter, int level, double settle = 0.5) {
    if (!Shown(GlobalInfo::GameMenu)) CanvasManager::Push(GlobalInfo::GameMenu);
    levels->StartGame(chapter, level, false);
    t.StepSeconds(settle);
  }

  // A phone-shaped screen at half the reference size keeps the software-drawn frames cheap.
  static engine::testing::TestAppOptions Options() {
    engine::testing::TestAppOptions o;
    o.width = 540;
    o.height = 960;
    return o;
  }
  // Window pixels (origin top-left) of a world point.
  engine::Vec2 Window(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Input::screenHeight()) - s.y};
  }
  // One touch through `points` (world), a frame per point, lifted at the last one.
  void Stroke(const std::vector<engine::Vec3>& points) {
    ASSERT_FALSE(points.empty());
    t.TouchDown(Window(points.front()));
    t.Step();
    for (size_t i = 1; i < points.size(); ++i) {
      t.TouchMove(Window(points[i]));
      t.Step();
    }
    t.TouchUp(Window(points.back()));
    t.Step();
  }
  // The points of a polyline, resampled every `step` world units, up to `share` of its length.
  static std::vector<engine::Vec3> Along(const std::vector<engine::Vec3>& line, float share = 1,
                                         float step = 0.05f) {
    float total = DrawModeController::StrokeLength(line);
    float wanted = total * share;
    std::vector<engine::Vec3> out;
    if (line.empty()) return out;
    out.push_back(line.front());
    float walked = 0, next = step;
    for (size_t i = 1; i < line.size() && walked < wanted; ++i) {
      engine::Vec3 a = line[i - 1], b = line[i];
      float seg = engine::Vec2::Distance(a.xy(), b.xy());
      while (next <= walked + seg && next <= wanted) {
        out.push_back(engine::Vec3::Lerp(a, b, (next - walked) / seg));
        next += step;
      }
      walked += seg;
    }
    if (share >= 1) out.push_back(line.back());
    return out;
  }
  const DrawLevelConfig& DrawLevel() const { return *draw->levelConfig; }
  // Traces the current Draw level's outline.
  void TraceHint(float share = 1) { Stroke(Along(DrawLevel().hintLine, share)); }

  // The effects playing now, by clip ("Sounds/pen_fail"), sorted.
  std::vector<std::string> PlayingSounds() const {
    std::vector<std::string> out;
    for (auto* source : sound->gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source != sound->currentBackgroundSource() && source->clip && source->isPlaying())
        out.push_back(source->clip->path());
    std::sort(out.begin(), out.end());
    return out;
  }
  // Lets every effect end, so that what plays next was started by what comes next.
  void WaitForQuiet() {
    for (int i = 0; i < 300 && !PlayingSounds().empty(); ++i) t.Step();
  }
  int Pushed(const std::string& identifier) const {
    int n = 0;
    for (const auto& p : pushed) n += p == identifier;
    return n;
  }
  bool Shown(const std::string& identifier) const {
    return CanvasManager::IsSpecificUIShown(identifier) != nullptr;
  }
  // Closes a popup through its button, as the player does: its close (resume, next) button,
  // once the popup has popped in (a tap in its first frames misses the button still growing).
  void PressPopupButton(const std::string& identifier);
  // A tap on a control's centre.
  void TapControl(const engine::Component* control) {
    ASSERT_NE(control, nullptr);
    ui.TapScreen(engine::testing::UiHarness::ScreenCenter(control->gameObject()));
  }

  engine::testing::TestApp t{Options()};
  engine::testing::UiHarness ui{t.app()};
  // The game's events as the analytics platform gets them, once the hub is ready.
  testsupport::AnalyticsWatch analytics;
  engine::Camera* camera = nullptr;
  ZelkFramework::SoundController* sound = nullptr;
  GameData* data = nullptr;
  FloorData* floors = nullptr;
  LevelManager* levels = nullptr;
  DrawModeController* draw = nullptr;
  EraseModeController* erase = nullptr;
  std::vector<std::string> pushed;
  engine::Subscription pushedSub;
};

inline void LevelTest::PressPopupButton(const std::string& identifier) {
  t.StepSeconds(0.3);
  auto* popup = CanvasManager::IsSpecificUIShown(identifier);
  ASSERT_NE(popup, nullptr) << identifier << " is not open";
  engine::GameObject* button = nullptr;
  for (const char* path : {"Panel/NewUnlockGroup/NewUnlock1/ButtonNext", "Panel/ButtonClose",
                           "Panel/Button", "Panel/ButtonNo"})
    if (!button) button = popup->gameObject()->Find(path);
  // The coin reward popup's way on is its decline button, pressed once it has grown in.
  if (button) engine::Tweens::Complete(button->transform());
  ASSERT_NE(button, nullptr) << identifier << " has no button to close it";
  ui.TapScreen(engine::testing::UiHarness::ScreenCenter(button));
}

}  // namespace leveltest
