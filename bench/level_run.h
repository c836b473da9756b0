// A level played in a headless game for the level benchmarks: the main camera, the player's
// and the floor records, the shipped pack's chapters, the in-level screen with its event system
// and the level world, at the phone's reference size (1080 x 1920), one level started and
// faded in. A finger then moves to and fro along a path without lifting, one place a frame.
#pragma once

#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"

struct LevelRun {
  engine::testing::TestApp t;
  engine::testing::UiHarness ui{t.app()};
  engine::Camera* camera = nullptr;
  LevelManager* levels = nullptr;

  // Starts level `level` of the mode's chapter `chapter`.
  LevelRun(GameMode mode, int chapter, int level) {
    spdlog::set_level(spdlog::level::warn);
    RegisterGameplayScreens();
    camera = engine::Camera::CreateMain();
    engine::GameObject::Create("GameData")->AddComponent<GameData>()->SetData("");
    GlobalInfo::ClearChapterData();
    GlobalInfo::LoadConfig();
    GlobalInfo::PrepareChapterData();
    engine::GameObject::Create("FloorData")->AddComponent<FloorData>()->SetData("");
    ZelkFramework::CanvasManager::Init("UI/", GlobalInfo::GameMenu)->Pop();
    levels = BuildLevelWorld(nullptr);
    ZelkFramework::CanvasManager::Push(GlobalInfo::GameMenu);
    levels->StartGame(GlobalInfo::GetChapter(mode, chapter), level, false);
    t.StepSeconds(0.5);
  }
  ~LevelRun() { GlobalInfo::ClearChapterData(); }
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  engine::Vec2 Window(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Input::screenHeight()) - s.y};
  }

  // The finger down at the path's start, then one benchmark iteration a frame, each moving it
  // one place on along the path, turning at either end; the frames are counted.
  void ToAndFro(benchmark::State& state, const std::vector<engine::Vec3>& path) {
    t.TouchDown(Window(path.front()));
    t.Step();
    size_t at = 0;
    int direction = 1;
    int64_t frames = 0;
    for (auto _ : state) {
      if (at + 1 >= path.size()) direction = -1;
      if (at == 0) direction = 1;
      at += direction;
      t.TouchMove(Window(path[at]));
      t.Step();
      ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
    if (levels->isFinish) state.SkipWithError("the stroke was judged; the finger must stay down");
  }
};
