// 10,000 point tests against a 200-vertex concave polygon (a Draw level's region).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"

// Builds the region and its probes once, then times only the casts; the hit count goes to
// DoNotOptimize so the compiler cannot drop them.
static void BM_10000PointTests200Vertices(benchmark::State& state) {
  engine::App app;
  auto* poly = engine::GameObject::Create("region")->AddComponent<engine::PolygonCollider2D>();
  std::vector<engine::Vec2> pts;
  for (int i = 0; i < 200; ++i) {
    float a = static_cast<float>(i) / 200 * 6.2831853f;
    // The radius swings between 1.4 and 2.6, giving seven lobes.
    float r = 2 + 0.6f * std::sin(a * 7);  // a wavy, concave outline
    pts.push_back({r * std::cos(a), r * std::sin(a)});
  }
  poly->SetPoints(pts);
  std::vector<engine::Vec2> probes;
  // A 100 by 100 grid from -3 to 2.94 on both axes, overlapping the outline's edge; i = 250 gives
  // (0, -2.88).
  for (int i = 0; i < 10000; ++i)
    probes.push_back(
        {static_cast<float>(i % 100) * 0.06f - 3, static_cast<float>(i / 100) * 0.06f - 3});
  for (auto _ : state) {
    int inside = 0;
    // The zero direction makes each cast a test at p itself.
    for (engine::Vec2 p : probes) inside += engine::Physics2D::Raycast(p, {0, 0}, 10) ? 1 : 0;
    benchmark::DoNotOptimize(inside);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_10000PointTests200Vertices)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
