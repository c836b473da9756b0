// A 300-point stroke painted on a phone-sized surface, as a fast Draw stroke is.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/paint/paint_surface.h"

static void BM_Paint300PointStroke(benchmark::State& state) {
  // 5.6 x 10 world units at 108 pixels a unit (a 1080-wide screen); a 0.08-unit brush.
  engine::PaintSurface surface(605, 1080, {-2.8f, -5, 5.6f, 10});
  engine::BrushMask mask = engine::BrushMask::Round(64, 0.8f);
  float diameter = 0.08f * surface.PixelsPerUnit();
  std::vector<engine::Vec2> points;
  for (int i = 0; i < 300; ++i) {
    float t = static_cast<float>(i) / 299;
    points.push_back(
        surface.WorldToPixel({2.2f * std::cos(t * 6.28f), 3.5f * std::sin(t * 9.42f)}));
  }
  for (auto _ : state) {
    surface.Clear();
    float carry = 0;
    surface.Stamp(points[0], diameter, mask, engine::Color::Black(), engine::BrushMode::Paint);
    for (size_t i = 1; i < points.size(); ++i)
      surface.StampLine(points[i - 1], points[i], diameter, diameter * 0.2f, mask,
                        engine::Color::Black(), engine::BrushMode::Paint, carry);
    benchmark::DoNotOptimize(surface.pixels().data());
  }
}
BENCHMARK(BM_Paint300PointStroke)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
