// The two ways SDL's software renderer can draw a turned picture part (a skeleton's rotated
// slot): its scaled and rotated copy, which the render context uses, against textured
// triangles (SDL_RenderGeometry), turned so the corner at the texture's origin comes last,
// which keeps them clear of the rasteriser's 32-bit overflow at these sizes. Forty parts of
// one size (argument 0, pixels, rastered 19 % larger as the texture cache's buckets are) at
// random angles on a 540 x 960 frame, opaque or half see-through (argument 1).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Frame {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* texture = nullptr;
  std::vector<float> angle, x, y;

  explicit Frame(int size) {
    const int raster = size * 119 / 100;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, raster,
                                raster);
    std::vector<uint8_t> px(static_cast<size_t>(raster) * raster * 4);
    for (size_t i = 0; i < px.size(); ++i)
      px[i] = i % 4 == 3 ? ((i / 4) % 7 == 0 ? 0 : 255) : static_cast<uint8_t>(i * 7);
    SDL_UpdateTexture(texture, nullptr, px.data(), raster * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    uint32_t seed = 1;
    auto next = [&seed](int n) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    };
    for (int k = 0; k < 40; ++k) {
      angle.push_back(static_cast<float>(next(3600)) / 10.0f);
      x.push_back(static_cast<float>(60 + next(420)));
      y.push_back(static_cast<float>(60 + next(840)));
    }
  }
  ~Frame() {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void BM_TurnedPartsByCopy(benchmark::State& state) {
  const float size = static_cast<float>(state.range(0));
  Frame f(static_cast<int>(state.range(0)));
  SDL_SetTextureAlphaMod(f.texture, static_cast<Uint8>(state.range(1)));
  for (auto _ : state) {
    for (size_t k = 0; k < f.angle.size(); ++k) {
      SDL_FRect d{f.x[k] - size / 2, f.y[k] - size / 2, size, size};
      SDL_RenderCopyExF(f.renderer, f.texture, nullptr, &d, f.angle[k], nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(f.renderer);
  }
}

void BM_TurnedPartsByTriangles(benchmark::State& state) {
  const float half = static_cast<float>(state.range(0)) / 2;
  Frame f(static_cast<int>(state.range(0)));
  const SDL_Color c{255, 255, 255, static_cast<Uint8>(state.range(1))};
  for (auto _ : state) {
    for (size_t k = 0; k < f.angle.size(); ++k) {
      const float a = f.angle[k] * static_cast<float>(M_PI) / 180;
      const float ax = std::cos(a) * half, ay = std::sin(a) * half;
      const float bx = -ay, by = ax;
      const float cx = f.x[k], cy = f.y[k];
      const SDL_Vertex q[4] = {{{cx - ax - bx, cy - ay - by}, c, {0, 0}},
                               {{cx + ax - bx, cy + ay - by}, c, {1, 0}},
                               {{cx + ax + bx, cy + ay + by}, c, {1, 1}},
                               {{cx - ax + bx, cy - ay + by}, c, {0, 1}}};
      const SDL_Vertex tri[6] = {q[1], q[2], q[0], q[2], q[3], q[0]};
      SDL_RenderGeometry(f.renderer, f.texture, tri, 6, nullptr, 0);
    }
    SDL_RenderFlush(f.renderer);
  }
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int size : {64, 128, 256}) b->Args({size, 255});
  b->Args({128, 128});
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TurnedPartsByCopy)->Apply(Sizes);
BENCHMARK(BM_TurnedPartsByTriangles)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
