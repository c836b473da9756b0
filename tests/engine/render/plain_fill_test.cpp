// The software renderer's shortcuts for plain pixels must leave the frame exactly as SDL's own
// drawing would: fills written straight into the headless frame, copies of one-colour texels (a
// sliced panel's middle) drawn as fills, and modulated one-to-one copies of textures that kept
// their pixels (labels) written by the render context.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/plain_runs.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"

namespace engine::test {
namespace {

constexpr int kW = 61, kH = 47;  // odd sizes: rows that end in the middle of a 4-pixel step

// A headless frame (as the render module makes it) with a software renderer, every pixel a
// different colour so any blending difference shows.
struct Frame {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  Frame() {
    auto* px = static_cast<uint32_t*>(surface->pixels);
    for (int i = 0; i < kW * kH; ++i) px[i] = (static_cast<uint32_t>(i) * 2654435761u) & 0xFFFFFFu;
  }
  ~Frame() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> out(kW * kH);
    for (int y = 0; y < kH; ++y)
      std::memcpy(&out[y * kW], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                  kW * 4);
    return out;
  }
};

// Pixels that differ, and where the first one is.
testing::AssertionResult SamePixels(const std::vector<uint32_t>& a,
                                    const std::vector<uint32_t>& b) {
  int differ = 0, first = -1;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && differ++ == 0) first = static_cast<int>(i);
  if (differ == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << differ << " pixels differ, the first at (" << first % kW << ", " << first / kW
         << "): " << std::hex << a[first] << " against " << b[first];
}

// Runs `draw` on a frame SDL draws alone and on one the context may write itself; both must
// come out the same to the bit.
template <typename Draw>
void ExpectSameAsSdl(Draw draw) {
  Frame sdl, direct;
  {
    RenderContext ctx(sdl.renderer, nullptr, kW, kH);
    draw(ctx);
  }
  {
    RenderContext ctx(direct.renderer, nullptr, kW, kH);
    ctx.SetScreenPixels(direct.surface);
    draw(ctx);
  }
  std::vector<uint32_t> a = sdl.Pixels(), b = direct.Pixels();
  int differ = 0, first = -1;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && differ++ == 0) first = static_cast<int>(i);
  EXPECT_EQ(differ, 0) << "first at (" << first % kW << ", " << first / kW << "): SDL " << std::hex
                       << (first >= 0 ? a[first] : 0) << ", here " << (first >= 0 ? b[first] : 0);
}

TEST(PlainFill, FillsMatchSdlToTheBit) {
  struct Case {
    Rect rect;
    Color color;
  };
  const Case cases[] = {
      {{0, 0, kW, kH}, Color(0x3B / 255.f, 0x2A / 255.f, 0x26 / 255.f, 0x59 / 255.f)},  // a dim
      {{3.7f, 2.2f, 20.6f, 9.9f}, Color(1, 0.5f, 0, 1 / 255.f)},  // fractional corner
      {{-5.5f, -3, 14, 60}, Color(0.1f, 0.9f, 0.4f, 0.5f)},       // past the left and top
      {{50, 40, 30, 30}, Color(0, 0, 1, 254 / 255.f)},            // past the right and bottom
      {{10, 10, 0.4f, 0.3f}, Color(1, 1, 1, 0.25f)},              // under a pixel: one pixel
      {{1, 30, 58, 1}, Color(0.2f, 0.2f, 0.2f, 0.75f)},           // one row
      {{2.5f, 1.5f, 40.7f, 30.2f}, Color(0.9f, 0.1f, 0.3f, 1)},   // opaque
      {{-3, 20, 90, 0.2f}, Color(0.3f, 0.6f, 0.9f, 1)},           // opaque, a row past both sides
  };
  for (bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clipped" : "whole frame");
    for (BlendMode mode : {BlendMode::Blend, BlendMode::None}) {
      SCOPED_TRACE(mode == BlendMode::Blend ? "blended" : "unblended");
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height);
        ExpectSameAsSdl([&](RenderContext& ctx) {
          if (clipped) ctx.PushClipRect({7.4f, 5, 33, 25.6f});
          ctx.SetBlendMode(mode);
          ctx.FillRect(c.rect, c.color);
          if (clipped) ctx.PopClipRect();
        });
      }
    }
    // A camera's clear of its part of the frame (or of all of it).
    ExpectSameAsSdl([&](RenderContext& ctx) {
      if (clipped) ctx.PushClipRect({7.4f, 5, 33, 25.6f});
      ctx.Clear(Color(0.2f, 0.4f, 0.6f, 0.5f));
      if (clipped) ctx.PopClipRect();
    });
  }
}

// A 48 x 48 picture made like a sliced panel: an opaque middle of one colour; edges eight texels
// deep whose colour and alpha (transparent at the rim, then partly see-through) change only
// across the edge; corners of detail.
constexpr int kTex = 48, kBorder = 8;
std::vector<uint8_t> PanelPixels() {
  std::vector<uint8_t> rgba(kTex * kTex * 4);
  for (int y = 0; y < kTex; ++y)
    for (int x = 0; x < kTex; ++x) {
      uint8_t* p = &rgba[(y * kTex + x) * 4];
      const int dx = std::min(x, kTex - 1 - x), dy = std::min(y, kTex - 1 - y);
      const int d = std::min(dx, dy);
      if (dx < kBorder && dy < kBorder) {  // a corner
        p[0] = static_cast<uint8_t>(x * y * 3), p[1] = static_cast<uint8_t>(x * 20);
        p[2] = static_cast<uint8_t>(y * 20), p[3] = static_cast<uint8_t>(dx * dy * 4);
      } else if (d < kBorder) {  // an edge
        p[0] = static_cast<uint8_t>(30 * d), p[1] = static_cast<uint8_t>(200 - 20 * d);
        p[2] = 90, p[3] = static_cast<uint8_t>(std::min(255, 40 * d));
      } else {
        p[0] = 250, p[1] = 240, p[2] = 220, p[3] = 255;
      }
    }
  return rgba;
}

// The same pixels as a texture that knows its plain texels (made from a surface, as the cache
// makes them) and as one that does not (so SDL copies them).
std::shared_ptr<Texture> PanelTexture(SDL_Renderer* renderer, bool fromSurface) {
  std::vector<uint8_t> rgba = PanelPixels();
  if (!fromSurface) return Texture::FromPixels(renderer, kTex, kTex, rgba.data());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kTex, kTex, 32, kTex * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  auto tex = Texture::FromSurface(renderer, s);
  SDL_FreeSurface(s);
  return tex;
}

TEST(PlainFill, CopiesOfPlainTexelsMatchSdlsCopy) {
  struct Case {
    const char* what;
    Rect rect;  // target pixels
    UvRect uv;
    Color tint;
  };
  constexpr float kIn = static_cast<float>(kBorder) / kTex;
  const UvRect middle{kIn, kIn, 1 - kIn, 1 - kIn};
  const UvRect top{kIn, 0, 1 - kIn, kIn}, left{0, kIn, kIn, 1 - kIn};
  const Color white = Color::White(), tint(0.5f, 1, 0.25f, 1);
  const Case cases[] = {
      {"middle stretched", {4, 3, 36, 30}, middle, white},
      {"middle at fractional corners", {5.6f, 7.3f, 20.5f, 11.8f}, middle, white},
      {"middle tinted, past two edges", {-10, 20, 40, 40}, middle, tint},
      {"middle under a pixel wide", {8, 8, 0.6f, 5}, middle, white},
      {"top edge stretched across", {4.6f, 3.4f, 35.3f, 8}, top, white},
      {"top edge tinted", {2, 30, 50, 8}, top, tint},
      {"top edge cut by the clip", {30, 20, 30.5f, 8}, top, white},
      {"top edge past the frame", {40, 20, 30, 8}, top, white},
      {"top edge stretched both ways", {4, 3, 40, 12}, top, white},
      {"top edge squeezed", {4, 13, 40, 5}, top, white},
      {"left edge stretched down", {3, 2.5f, 8, 39.2f}, left, white},
      {"left edge stretched both ways, tinted", {40.3f, 4, 13.4f, 30}, left, tint},
      {"left edge squeezed", {20, 6, 5, 21}, left, white},
      {"unstretched", {6, 0, 48, 48}, {0, 0, 1, 1}, white},
      {"see-through", {2, 2, 50, 40}, middle, Color(1, 1, 1, 0.5f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame copied, filled;
    for (Frame* f : {&copied, &filled}) {
      auto tex = PanelTexture(f->renderer, f == &filled);
      RenderContext ctx(f->renderer, nullptr, kW, kH);
      ctx.SetScreenPixels(f->surface);
      ctx.PushClipRect({1, 1, 58, 44});
      const Rect& r = c.rect;
      ctx.DrawQuad(tex.get(),
                   {Vec2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, c.tint,
                   c.uv);
    }
    EXPECT_TRUE(SamePixels(copied.Pixels(), filled.Pixels()));
  }
}

TEST(PlainFill, ModulatedCopiesOfKeptPixelsMatchSdlsCopy) {
  // Texels of every colour and alpha (a label's are white, but any picture could keep them).
  constexpr int kTw = 23, kTh = 17;
  std::vector<uint8_t> rgba(kTw * kTh * 4);
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
  for (size_t i = 0; i < 40; ++i) rgba[i * 4 * 7 + 3] = i % 2 ? 255 : 0;  // some opaque, some clear
  struct Case {
    const char* what;
    Rect rect;
    Color tint;
    bool clipped;
  };
  const Color label(0.23f, 0.16f, 0.15f, 1), faded(1, 1, 1, 0.4f), both(0.3f, 0.71f, 0.48f, 0.6f);
  const Case cases[] = {
      {"tinted", {5, 4, kTw, kTh}, label, false},
      {"see-through", {30, 20, kTw, kTh}, faded, false},
      {"tinted and see-through at a fractional corner", {5.7f, 20.2f, kTw, kTh}, both, false},
      {"past the left and top", {-7, -5, kTw, kTh}, label, false},
      {"past the right and bottom", {50, 40, kTw, kTh}, both, false},
      {"cut by the clip", {3, 2, kTw, kTh}, both, true},
      {"scaled (SDL's copy)", {5, 4, kTw + 6, kTh}, label, false},
      {"white and opaque (SDL's copy)", {5, 4, kTw, kTh}, Color::White(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame copied, written;
    for (Frame* f : {&copied, &written}) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kTw, kTh, 32, kTw * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
      auto tex = Texture::FromSurface(f->renderer, s, f == &written);
      SDL_FreeSurface(s);
      RenderContext ctx(f->renderer, nullptr, kW, kH);
      ctx.SetScreenPixels(f->surface);
      if (c.clipped) ctx.PushClipRect({7.4f, 5, 13, 9.6f});
      const Rect& r = c.rect;
      ctx.DrawQuad(tex.get(),
                   {Vec2{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}},
                   c.tint);
    }
    EXPECT_TRUE(SamePixels(copied.Pixels(), written.Pixels()));
  }
}

TEST(PlainFill, PlainRunsAnswerOnlyWhereOneColourSpansTheRectangle) {
  // 40 x 24, one colour but for a spot at (30, 5), a bottom row of another colour and a right
  // column of a third.
  const int w = 40, h = 24;
  std::vector<uint8_t> rgba(w * h * 4, 0);
  auto at = [&](int x, int y) { return &rgba[(y * w + x) * 4]; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) at(x, y)[0] = 200, at(x, y)[3] = 255;
  at(30, 5)[1] = 1;
  for (int x = 0; x < w - 1; ++x) at(x, h - 1)[2] = 9;
  for (int y = 0; y < h; ++y) at(w - 1, y)[2] = 7;
  PlainRuns runs = PlainRuns::Of(rgba.data(), w, h, w * 4);
  const Rgba8 plain{200, 0, 0, 255};
  struct Case {
    int x, y, w, h;
    bool plain;
  };
  const Case cases[] = {
      {0, 0, 30, 23, true},   // left of the spot, above the bottom row
      {31, 0, 8, 23, false},  // right of it: the spot row's longest run is left of the spot
      {0, 6, 39, 17, true},   // below it
      {0, 0, 39, 8, false},   // across the spot
      {0, 20, 10, 4, false},  // into the bottom row
      {0, 0, 40, 2, false},   // into the right column
      {0, 0, 0, 5, false},    // empty
      {35, 0, 8, 8, false},   // past the right edge
      {-1, 0, 4, 4, false},   // before the left edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
    std::optional<Rgba8> color = runs.ColorOf(c.x, c.y, c.w, c.h);
    ASSERT_EQ(color.has_value(), c.plain);
    if (color) {
      EXPECT_EQ(*color, plain);
    }
  }
  // Lines: the bottom rows are each one colour across, the right columns each one down.
  std::vector<Rgba8> lines;
  ASSERT_TRUE(runs.RowColors(2, 20, 30, 4, lines));
  EXPECT_EQ(lines, (std::vector<Rgba8>{plain, plain, plain, {200, 0, 9, 255}}));
  ASSERT_TRUE(runs.ColumnColors(37, 7, 3, 16, lines));
  EXPECT_EQ(lines, (std::vector<Rgba8>{plain, plain, {200, 0, 7, 255}}));
  EXPECT_FALSE(runs.RowColors(20, 3, 15, 4, lines));     // the spot's row
  EXPECT_FALSE(runs.ColumnColors(29, 0, 3, 10, lines));  // the spot's column
}

TEST(PlainFill, ReplacedPixelsForgetThePlainTexels) {
  Frame f;
  auto tex = PanelTexture(f.renderer, true);
  ASSERT_EQ(tex->plainRuns().ColorOf(kBorder, kBorder, 32, 32), (Rgba8{250, 240, 220, 255}));
  EXPECT_FALSE(tex->plainRuns().ColorOf(0, 0, 32, 32).has_value());
  std::vector<uint8_t> other(kTex * kTex * 4, 0);
  tex->Update(other.data(), kTex * 4);
  EXPECT_FALSE(tex->plainRuns().ColorOf(kBorder, kBorder, 32, 32).has_value());
}

}  // namespace
}  // namespace engine::test
