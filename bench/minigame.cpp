// The minigame's frame during a drag (the combined skins, the gesture pair and the skeleton,
// drawn headless), and one rebuild of the combined skin.
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "game/data/game_data.h"
#include "game/meta/minigame/minigame_rock_controller.h"
#include "game/meta/minigame/minigame_world.h"

namespace {

struct Duel {
  engine::testing::TestApp app;
  MinigameRockController* controller = nullptr;
  Duel() {
    engine::testing::UiHarness::AddRenderer(app.app());
    engine::GameObject::Create("GameData")->AddComponent<GameData>()->SetData("");
    engine::Camera::CreateMain({0, 0})->orthographicSize = 5;
    controller = BuildMinigameWorld(nullptr);
    controller->gameObject()->SetActive(true);
    app.Step();
    controller->StartGame(0);
    controller->userHasBoy = true;
    controller->resultGirl = ResultCharMiniGame::Rock;
    controller->ClickItem(ResultCharMiniGame::Paper);  // the girl loses: her layer shows
    app.StepSeconds(1.8);
  }
};

// Window pixels of a world point for the 10-unit-high camera over 1080 x 1920.
engine::Vec2 WindowAt(engine::Vec3 world) {
  return {540.0f + world.x * 192.0f, 960.0f - world.y * 192.0f};
}

}  // namespace

static void BM_MinigameFrameDuringDrag(benchmark::State& state) {
  Duel duel;
  auto* shirt = duel.controller->characterItemGirl->shirtObject.get();
  const engine::Vec2 from = WindowAt(shirt->transform()->position());
  duel.app.TouchDown(from);
  duel.app.Step();
  float dx = 0;
  for (auto _ : state) {
    dx = dx > 60 ? 0 : dx + 1;  // stays short of taking the piece off
    duel.app.TouchMove({from.x + dx, from.y});
    duel.app.Step();
  }
  duel.app.TouchUp(from);
}
BENCHMARK(BM_MinigameFrameDuringDrag)->Unit(benchmark::kMicrosecond);

static void BM_MinigameSetSkin(benchmark::State& state) {
  Duel duel;
  // Without its skeleton the rebuild returns at once, and the figure would mean nothing.
  if (!duel.controller->skeletonMinigameRocks->valid()) {
    state.SkipWithError("the duel's skeleton did not load");
    return;
  }
  for (auto _ : state) duel.controller->SetSkin();
}
BENCHMARK(BM_MinigameSetSkin)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
