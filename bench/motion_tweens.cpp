// 1000 tweens stepped per frame: moves, scales and a few sequences, as a busy screen has.
#include <benchmark/benchmark.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/motion/tween.h"

// Gives each of 1000 objects one endless tween or sequence, then calls the tween module directly
// with a hand-set clock, so the rest of the app's frame stays out of the figure.
static void BM_Step1000Tweens(benchmark::State& state) {
  engine::App app;
  engine::AddMotionModules(app);
  std::vector<engine::Transform*> objects;
  for (int i = 0; i < 1000; ++i) objects.push_back(engine::GameObject::Create("o")->transform());
  for (int i = 0; i < 1000; ++i) {
    auto* t = objects[static_cast<size_t>(i)];
    if (i % 3 == 0) {
      // Endless loops keep the load constant however many iterations run.
      engine::Tweens::LocalMove(t, {1, 2, 0}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    } else if (i % 3 == 1) {
      engine::Tweens::Scale(t, 1.5f, 0.7f)
          .SetLoops(-1, engine::LoopType::Restart)
          .SetEase(engine::Ease::OutBack);
    } else {
      auto seq = engine::Tweens::NewSequence();
      // Join runs the turn alongside the move, so a cycle lasts 0.3 + 0.1 = 0.4 seconds.
      seq.Append(engine::Tweens::LocalMoveX(t, 2, 0.3f))
          .Join(engine::Tweens::LocalRotate(t, 90, 0.3f))
          .AppendInterval(0.1f);
      seq.SetLoops(-1);
    }
  }
  auto* module = app.GetModule<engine::TweenModule>();
  for (auto _ : state) {
    app.time().frameCount += 1;
    // One frame at 60 a second, in microseconds.
    app.time().deltaUs = app.time().unscaledDeltaUs = 16667;
    module->AfterRoutines();
  }
  // A sequence counts as one item.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Step1000Tweens);

BENCHMARK_MAIN();
