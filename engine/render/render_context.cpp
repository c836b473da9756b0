#include "engine/render/render_context.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/render/blend_fill.h"
#include "engine/render/modulated_copy.h"
#include "engine/render/quad_plan.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

SDL_Color ToSdl(const Color& c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

SDL_BlendMode ToSdl(BlendMode m) {
  switch (m) {
    case BlendMode::Add:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MOD;
    case BlendMode::None:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Blend:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Cuts [0, 1] of a tiled axis (copies start at `offset`, `count` copies over the range) into
// pieces that each stay inside one copy. Each piece: range start/end and texture start/end.
struct Piece {
  float s0, s1, t0, t1;
};
void SplitAxis(float count, float offset, std::vector<Piece>& out) {
  out.clear();
  if (count <= 0) return;
  float a = offset, b = offset + count;
  // Guard against absurd repeat counts (a huge tiling from bad data): no more than 512 pieces.
  if (b - a > 512) b = a + 512;
  float cur = a;
  while (cur < b - 1e-6f) {
    float cell = std::floor(cur + 1e-6f);
    float next = std::min(cell + 1.0f, b);
    out.push_back({(cur - a) / count, (next - a) / count, cur - cell, next - cell});
    cur = next;
  }
}

Vec2 Bilerp(const std::array<Vec2, 4>& c, float s, float t) {
  Vec2 top = Vec2::Lerp(c[0], c[1], s);
  Vec2 bottom = Vec2::Lerp(c[3], c[2], s);
  return Vec2::Lerp(top, bottom, t);
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, TextureCache* textures, int width, int height)
    : renderer_(renderer), textures_(textures), screenWidth_(width), screenHeight_(height) {
  targets_.push_back(TargetState{});
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int RenderContext::width() const { return top().texture ? top().texture->width() : screenWidth_; }
int RenderContext::height() const {
  return top().texture ? top().texture->height() : screenHeight_;
}

// --- Submission

namespace {

// Hands the triangles to `quad` two at a time when they share an edge (corners in order
// around: the first triangle's own corner, a shared one, the second's own, the other shared)
// and to `triangle` one at a time otherwise, or when `quad` answers false.
template <class OnQuad, class OnTriangle>
void WalkQuads(const Vertex* v, const int* indices, int n, OnQuad quad, OnTriangle triangle) {
  auto at = [&](int i) { return indices ? indices[i] : i; };
  for (int t = 0; t + 2 < n; t += 3) {
    if (t + 5 < n) {
      const int a[3] = {at(t), at(t + 1), at(t + 2)}, b[3] = {at(t + 3), at(t + 4), at(t + 5)};
      int shared = 0, extra = -1, own = -1;
      for (int j : b) {
        if (j == a[0] || j == a[1] || j == a[2]) {
          ++shared;
        } else {
          extra = j;
        }
      }
      for (int k = 0; k < 3; ++k)
        if (a[k] != b[0] && a[k] != b[1] && a[k] != b[2]) own = k;
      if (shared == 2 && extra >= 0 && own >= 0) {
        const QuadCorners q = {&v[a[own]], &v[a[(own + 1) % 3]], &v[extra], &v[a[(own + 2) % 3]]};
        if (quad(q)) {
          t += 3;
          continue;
        }
      }
    }
    triangle(v[at(t)], v[at(t + 1)], v[at(t + 2)]);
  }
}

SDL_Vertex ToSdl(const Vertex& v, bool textured) {
  return SDL_Vertex{SDL_FPoint{v.position.x, v.position.y}, ToSdl(v.color),
                    textured ? SDL_FPoint{v.uv.x, v.uv.y} : SDL_FPoint{0, 0}};
}

}  // namespace

void RenderContext::Submit(const Texture* texture, const Vertex* v, int count, const int* indices,
                           int indexCount) {
  if (!renderer_ || count <= 0) return;
  if (texture && !texture->sdl()) return;  // its renderer is gone
  if (hasClip() && (clipRect().width <= 0 || clipRect().height <= 0)) return;
  if (indices) {
    for (int i = 0; i < indexCount; ++i)
      if (indices[i] < 0 || indices[i] >= count) {
        spdlog::error("render: triangle index {} out of range ({} vertices); nothing drawn",
                      indices[i], count);
        return;
      }
  }
  // A transform gone bad (a zero scale inverted, data out of range) must not reach the
  // rasteriser.
  for (int i = 0; i < count; ++i)
    if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y) ||
        !std::isfinite(v[i].uv.x) || !std::isfinite(v[i].uv.y))
      return;
  // A render target nothing has been drawn into adds nothing when blended.
  if (texture && texture->blank() && !Overwrites()) return;
  if (!texture) {
    SubmitUntextured(v, count, indices, indexCount);
    return;
  }
  if (software_) {
    SubmitTexturedSoftware(texture, v, count, indices, indexCount);
    return;
  }
  static thread_local std::vector<SDL_Vertex> sdlVerts;
  sdlVerts.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) sdlVerts[static_cast<size_t>(i)] = ToSdl(v[i], true);
  SDL_SetTextureBlendMode(texture->sdl(), ToSdl(blend_));
  SDL_RenderGeometry(renderer_, texture->sdl(), sdlVerts.data(), count, indices, indexCount);
  Drawn();
}

void RenderContext::SubmitUntextured(const Vertex* v, int count, const int* indices,
                                     int indexCount) {
  // Upright rectangles of one colour (backgrounds, dims, bars) are rectangle fills; the rest
  // goes through the triangle rasteriser, in order.
  static thread_local std::vector<SDL_Vertex> pending;
  pending.clear();
  auto flush = [&] {
    if (pending.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
    SDL_RenderGeometry(renderer_, nullptr, pending.data(), static_cast<int>(pending.size()),
                       nullptr, 0);
    pending.clear();
    Drawn();
  };
  WalkQuads(
      v, indices, indices ? indexCount : count,
      [&](const QuadCorners& q) {
        auto fill = AsUprightFill(q);
        if (!fill) return false;
        flush();
        FillPixels(*fill);
        return true;
      },
      [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        for (const Vertex* p : {&a, &b, &c}) pending.push_back(ToSdl(*p, false));
      });
  flush();
}

void RenderContext::FillPixels(const UprightFill& fill) {
  if (!(fill.rect.width > 0) || !(fill.rect.height > 0)) return;
  FillSdl(SDL_FRect{fill.rect.x, fill.rect.y, fill.rect.width, fill.rect.height},
          ToSdl(fill.color));
}

void RenderContext::FillSdl(const SDL_FRect& rect, SDL_Color c) {
  if (c.a == 0 && !Overwrites()) return;
  // An opaque blended fill is a plain one. (SDL's software renderer turned such quads into
  // rectangle fills too, but always blended.)
  SDL_BlendMode mode =
      blend_ == BlendMode::Blend && c.a == 255 ? SDL_BLENDMODE_NONE : ToSdl(blend_);
  if (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_NONE) {
    if (ScreenSpan span = ScreenPixelsOf(rect); span.direct) {
      if (mode == SDL_BLENDMODE_NONE) {
        FillXrgb8888(span.first, span.pitch, span.w, span.h, c.r, c.g, c.b);
      } else {
        BlendFillXrgb8888(span.first, span.pitch, span.w, span.h, c.r, c.g, c.b, c.a);
      }
      Drawn();
      return;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &rect);
  Drawn();
}

std::optional<SDL_Rect> RenderContext::ScreenBounds() {
  SDL_Surface* frame = screenPixels_;
  if (!frame || !software_ || top().texture || frame->format->format != SDL_PIXELFORMAT_RGB888)
    return std::nullopt;
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (viewport.x != 0 || viewport.y != 0 || sx != 1 || sy != 1) return std::nullopt;
  SDL_Rect bounds{0, 0, frame->w, frame->h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&bounds, &clip, &bounds)) return SDL_Rect{0, 0, 0, 0};
  }
  return bounds;
}

RenderContext::ScreenSpan RenderContext::PixelsOf(const SDL_Rect& shown) {
  SDL_RenderFlush(renderer_);  // whatever SDL still holds lands first
  SDL_Surface* frame = screenPixels_;
  ScreenSpan span;
  span.direct = true;
  span.first = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) +
                                           static_cast<ptrdiff_t>(shown.y) * frame->pitch) +
               shown.x;
  span.pitch = frame->pitch;
  span.w = shown.w;
  span.h = shown.h;
  return span;
}

RenderContext::ScreenSpan RenderContext::ScreenPixelsOf(const SDL_FRect& rect) {
  std::optional<SDL_Rect> bounds = ScreenBounds();
  if (!bounds) return {};
  // The pixels SDL's software renderer fills for this rectangle: its corner and size cut to
  // whole pixels (at least one), within the clip and the frame.
  SDL_Rect r{static_cast<int>(rect.x), static_cast<int>(rect.y),
             std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&r, &*bounds, &shown)) return ScreenSpan{.direct = true};
  return PixelsOf(shown);
}

bool RenderContext::CopyKeptPixels(const Texture& texture, const SDL_Rect& src,
                                   const SDL_FRect& dst, SDL_Color mod) {
  const std::vector<uint8_t>& pixels = texture.pixels();
  // Unmodulated, SDL takes another blitter (with other rounding); it is fast anyway.
  if (pixels.empty() || (mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255))
    return false;
  // One to one as SDL judges it: the destination cut to whole pixels the size of the source.
  const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                   static_cast<int>(dst.h)};
  if (d.w != src.w || d.h != src.h || src.x < 0 || src.y < 0 || src.x + src.w > texture.width() ||
      src.y + src.h > texture.height())
    return false;
  std::optional<SDL_Rect> bounds = ScreenBounds();
  if (!bounds) return false;
  SDL_Rect shown;
  if (SDL_IntersectRect(&d, &*bounds, &shown)) {
    // Cut as SDL cuts a one-to-one blit: the source loses what the destination loses.
    const ScreenSpan span = PixelsOf(shown);
    const size_t row = static_cast<size_t>(texture.width()) * 4;
    const uint8_t* first = pixels.data() + row * static_cast<size_t>(src.y + shown.y - d.y) +
                           static_cast<size_t>(src.x + shown.x - d.x) * 4;
    ModulatedCopyXrgb8888(span.first, span.pitch, first, static_cast<int>(row), span.w, span.h,
                          mod.r, mod.g, mod.b, mod.a);
  }
  Drawn();
  return true;
}

void RenderContext::SubmitTexturedSoftware(const Texture* texture, const Vertex* v, int count,
                                           const int* indices, int indexCount) {
  WalkQuads(
      v, indices, indices ? indexCount : count,
      [&](const QuadCorners& q) { return CopyTexturedQuad(texture, q); },
      [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        // A lone textured triangle (a radial fill): drawn in its vertex colours only.
        SDL_Vertex tri[3] = {ToSdl(a, false), ToSdl(b, false), ToSdl(c, false)};
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend_));
        SDL_RenderGeometry(renderer_, nullptr, tri, 3, nullptr, 0);
        Drawn();
      });
}

bool RenderContext::CopyTexturedQuad(const Texture* texture, const QuadCorners& quad) {
  // Only the texels that can land inside the clip are copied: SDL scales a copy that reaches
  // past the target through a temporary image of its whole size.
  CopyPlan plan = PlanTexturedCopy(quad, texture->width(), texture->height(), clipRect());
  if (plan.kind == CopyPlan::Kind::NotARect) return false;
  if (plan.kind == CopyPlan::Kind::Nothing) return true;
  SDL_Color mod = ToSdl(plan.tint);
  if (mod.a == 0 && !Overwrites()) return true;
  SDL_Rect src{plan.src.x, plan.src.y, plan.src.w, plan.src.h};
  SDL_FRect dst{plan.dst.x, plan.dst.y, plan.dst.width, plan.dst.height};
  if (blend_ == BlendMode::Blend && plan.angle == 0 && !plan.mirrored) {
    if (mod.a == 255 && FillPlainCopy(*texture, src, dst, mod)) return true;
    if (CopyKeptPixels(*texture, src, dst, mod)) return true;
  }
  SDL_Texture* t = texture->sdl();
  SDL_SetTextureBlendMode(t, ToSdl(blend_));
  SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(t, mod.a);
  SDL_RenderCopyExF(renderer_, t, &src, &dst, plan.angle, nullptr,
                    plan.mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  Drawn();
  return true;
}

bool RenderContext::FillPlainCopy(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                                  SDL_Color mod) {
  const PlainRuns& runs = texture.plainRuns();
  auto modulated = [&](Rgba8 c) {
    auto m = [](uint8_t v, uint8_t by) { return static_cast<uint8_t>(v * by / 255); };
    return SDL_Color{m(c.r, mod.r), m(c.g, mod.g), m(c.b, mod.b), c.a};
  };
  // SDL puts the copy on the pixels of its rectangle cut to whole pixels.
  const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
  if (w <= 0 || h <= 0) return false;
  // Opaque texels of one colour (a sliced panel's middle) put that colour, modulated as SDL
  // modulates it, on every pixel the copy covers.
  if (auto c = runs.ColorOf(src.x, src.y, src.w, src.h); c && c->a == 255) {
    FillSdl(dst, modulated(*c));
    return true;
  }
  // A stretched copy (unstretched ones blend another way, and are cheap) of texels that are one
  // colour along each row (column) puts on each row (column) of its pixels the colour of the
  // texel row SDL's nearest-neighbour scaling picks for it, blended as SDL blends a fill. Only
  // where SDL scales straight onto the target: inside its clip (else SDL cuts the copy first);
  // only onto the screen, whose blending the tests hold against SDL's.
  if ((w == src.w && h == src.h) || top().texture) return false;
  SDL_Rect clip{0, 0, width(), height()};
  if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
  if (x < clip.x || y < clip.y || x + w > clip.x + clip.w || y + h > clip.y + clip.h ||
      x + w > width() || y + h > height())
    return false;
  std::vector<Rgba8>& colors = lineColors_;
  bool rows = runs.RowColors(src.x, src.y, src.w, src.h, colors);
  if (!rows && !runs.ColumnColors(src.x, src.y, src.w, src.h, colors)) return false;
  const int lines = rows ? h : w;
  // SDL's stepping: 16.16 fixed point, starting half a step in.
  const uint32_t step = (static_cast<uint32_t>(colors.size()) << 16) / static_cast<uint32_t>(lines);
  uint32_t pos = step / 2;
  // Columns (a panel's left and right edges) are each a one-pixel-wide fill: straight into the
  // frame, all at once, where the context writes it.
  if (!rows) {
    if (ScreenSpan span = ScreenPixelsOf(dst); span.direct && span.w == w && span.h == h) {
      std::vector<Rgba8>& shown = columnColors_;
      shown.clear();
      for (int i = 0; i < w; ++i, pos += step) {
        const SDL_Color c = modulated(colors[pos >> 16]);
        shown.push_back({c.r, c.g, c.b, c.a});
      }
      FillColumnsXrgb8888(span.first, span.pitch, span.h, shown);
      Drawn();
      return true;
    }
  }
  for (int i = 0; i < lines;) {
    const Rgba8 color = colors[pos >> 16];
    const int from = i;
    do {
      ++i;
      pos += step;
    } while (i < lines && colors[pos >> 16] == color);
    const auto f = static_cast<float>(from), n = static_cast<float>(i - from);
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    FillSdl(rows ? SDL_FRect{fx, fy + f, static_cast<float>(w), n}
                 : SDL_FRect{fx + f, fy, n, static_cast<float>(h)},
            modulated(color));
  }
  return true;
}

bool RenderContext::Overwrites() const {
  return blend_ == BlendMode::None || blend_ == BlendMode::Multiply;
}

void RenderContext::Drawn() {
  ++drawCalls_;
  if (Texture* t = top().texture.get()) t->SetBlank(false);
}

void RenderContext::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
  Submit(texture, vertices.data(), static_cast<int>(vertices.size()),
         indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void RenderContext::DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners,
                             Color color, UvRect uv, UvTiling tiling) {
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  bool plain = !texture || (tiling.tiling == Vec2{1, 1} && tiling.offset == Vec2{0, 0});
  if (plain) {
    Vertex v[4] = {{corners[0], color, {uv.u0, uv.v0}},
                   {corners[1], color, {uv.u1, uv.v0}},
                   {corners[2], color, {uv.u1, uv.v1}},
                   {corners[3], color, {uv.u0, uv.v1}}};
    Submit(texture, v, 4, kQuad, 6);
    return;
  }
  // SDL2 textures do not wrap: draw one piece per copy the quad crosses.
  std::vector<Piece> us, vs;
  SplitAxis(tiling.tiling.x, tiling.offset.x, us);
  SplitAxis(tiling.tiling.y, tiling.offset.y, vs);
  std::vector<Vertex> verts;
  std::vector<int> idx;
  verts.reserve(us.size() * vs.size() * 4);
  idx.reserve(us.size() * vs.size() * 6);
  for (const Piece& pv : vs) {
    for (const Piece& pu : us) {
      int base = static_cast<int>(verts.size());
      auto tu = [&](float t) { return uv.u0 + (uv.u1 - uv.u0) * t; };
      auto tv = [&](float t) { return uv.v0 + (uv.v1 - uv.v0) * t; };
      verts.push_back({Bilerp(corners, pu.s0, pv.s0), color, {tu(pu.t0), tv(pv.t0)}});
      verts.push_back({Bilerp(corners, pu.s1, pv.s0), color, {tu(pu.t1), tv(pv.t0)}});
      verts.push_back({Bilerp(corners, pu.s1, pv.s1), color, {tu(pu.t1), tv(pv.t1)}});
      verts.push_back({Bilerp(corners, pu.s0, pv.s1), color, {tu(pu.t0), tv(pv.t1)}});
      for (int k : kQuad) idx.push_back(base + k);
    }
  }
  Submit(texture, verts.data(), static_cast<int>(verts.size()), idx.data(),
         static_cast<int>(idx.size()));
}

void RenderContext::DrawRect(const Texture* texture, const Matrix2D& m, Rect r, Color color,
                             UvRect uv, UvTiling tiling) {
  DrawQuad(texture,
           {m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.y}),
            m.Apply({r.x, r.y})},
           color, uv, tiling);
}

Vec2 RenderContext::PixelSize(const Matrix2D& m, Vec2 localSize) {
  Vec2 ax = m.ApplyVector({localSize.x, 0});
  Vec2 ay = m.ApplyVector({0, localSize.y});
  return {ax.Length(), ay.Length()};
}

ResolvedSprite RenderContext::Resolve(const Sprite& sprite, Vec2 pixelSize) const {
  return Resolve(textures_, sprite, pixelSize);
}

std::optional<Color> RenderContext::SolidColor(const Sprite& sprite, Vec2 pixelSize) const {
  return SolidColor(textures_, sprite, pixelSize);
}

void RenderContext::Prepare(TextureCache& textures, const Sprite& sprite, Vec2 pixelSize,
                            bool onWorker) {
  // What DrawSprite and the UI's images ask of the cache.
  if (!sprite.valid() || sprite.path.empty()) return;
  if (SolidColor(&textures, sprite, pixelSize)) return;
  if (!onWorker) {
    Resolve(&textures, sprite, pixelSize);
  } else if (auto size = RasterRequest(sprite, pixelSize)) {
    textures.Prefetch(sprite.path, size->first, size->second);
  }
}

std::optional<std::pair<int, int>> RenderContext::RasterRequest(const Sprite& sprite,
                                                                Vec2 pixelSize) {
  // The raster must cover the shown part at the drawn size, so scale up for a sub-rect.
  Rect tr = sprite.textureRect();
  float sx = tr.width > 0 ? sprite.nativeSize.x / tr.width : 1.0f;
  float sy = tr.height > 0 ? sprite.nativeSize.y / tr.height : 1.0f;
  float fw = pixelSize.x * sx, fh = pixelSize.y * sy;
  if (!std::isfinite(fw) || !std::isfinite(fh)) return std::nullopt;
  // The cache caps the raster anyway; keep the request in range of an int.
  return std::make_pair(static_cast<int>(std::ceil(std::clamp(fw, 1.0f, 16384.0f))),
                        static_cast<int>(std::ceil(std::clamp(fh, 1.0f, 16384.0f))));
}

ResolvedSprite RenderContext::Resolve(TextureCache* textures, const Sprite& sprite,
                                      Vec2 pixelSize) {
  ResolvedSprite out;
  if (!sprite.valid()) return out;
  if (!sprite.path.empty()) {
    if (!textures) return out;
    auto size = RasterRequest(sprite, pixelSize);
    if (!size) return out;
    out.texture = textures->Get(sprite.path, size->first, size->second);
  } else {
    out.texture = sprite.texture;
  }
  if (!out.texture) return out;
  Rect tr = sprite.textureRect();
  out.uv = {tr.x / sprite.nativeSize.x, tr.y / sprite.nativeSize.y, tr.xMax() / sprite.nativeSize.x,
            tr.yMax() / sprite.nativeSize.y};
  return out;
}

std::optional<Color> RenderContext::SolidColor(TextureCache* textures, const Sprite& sprite,
                                               Vec2 pixelSize) {
  // Below this many pixels the copy is cheap and the test is not worth its small raster.
  constexpr float kFillArea = 256.0f * 256.0f;
  if (sprite.path.empty() || !textures || !(pixelSize.x * pixelSize.y >= kFillArea))
    return std::nullopt;
  return textures->SolidColor(sprite.path);
}

namespace {

// The whole pixels SDL's copy covers for `local` drawn upright and unmirrored by `m` (the
// quad DrawRect hands on, measured as the copy's plan measures it); none when it is turned.
std::optional<std::pair<int, int>> UprightCopySize(const Matrix2D& m, Rect local) {
  const Vec2 c0 = m.Apply({local.x, local.yMax()});
  const Vec2 x = m.Apply({local.xMax(), local.yMax()}) - c0;
  const Vec2 y = m.Apply({local.x, local.y}) - c0;
  if (x.y != 0 || y.x != 0 || !(x.x >= 1 && x.x < 16384) || !(y.y >= 1 && y.y < 16384))
    return std::nullopt;
  return std::make_pair(static_cast<int>(x.x), static_cast<int>(y.y));
}

}  // namespace

void RenderContext::DrawSprite(const Sprite& sprite, const Matrix2D& toPixels, Color color,
                               bool flipX, bool flipY, UvTiling tiling) {
  if (!sprite.valid() || color.a <= 0) return;
  Rect local = sprite.localBounds();
  Vec2 pixelSize = PixelSize(toPixels, local.size());
  // Flips mirror about the pivot, as the object's origin stays put.
  Matrix2D m = toPixels;
  if (flipX || flipY)
    m = toPixels * Matrix2D::TRS({0, 0}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  if (auto solid = SolidColor(sprite, pixelSize)) {
    DrawRect(nullptr, m, local, color * *solid);
    return;
  }
  ResolvedSprite r = Resolve(sprite, pixelSize);
  if (!r.texture) return;
  if (textures_ && !sprite.path.empty() && !sprite.rect && tiling.tiling == Vec2{1, 1} &&
      tiling.offset == Vec2{0, 0})
    if (auto size = UprightCopySize(m, local))
      r.texture = textures_->AtDrawnSize(sprite.path, r.texture, size->first, size->second);
  DrawRect(r.texture.get(), m, local, color, r.uv, tiling);
}

void RenderContext::FillRect(Rect p, Color color) {
  DrawQuad(nullptr,
           {Vec2{p.x, p.y}, Vec2{p.xMax(), p.y}, Vec2{p.xMax(), p.yMax()}, Vec2{p.x, p.yMax()}},
           color);
}

void RenderContext::Clear(Color color) {
  if (!renderer_) return;
  Rect r = clipRect();
  if (r.width <= 0 || r.height <= 0) return;
  SDL_Color c = ToSdl(color);
  Texture* target = top().texture.get();
  const bool whole = r.x <= 0 && r.y <= 0 && r.xMax() >= static_cast<float>(width()) &&
                     r.yMax() >= static_cast<float>(height());
  const bool blanks = target && whole && c.a == 0;
  if (blanks && target->blank()) return;  // nothing to wipe
  SDL_FRect fr{r.x, r.y, r.width, r.height};
  if (ScreenSpan span = ScreenPixelsOf(fr); span.direct) {
    FillXrgb8888(span.first, span.pitch, span.w, span.h, c.r, c.g, c.b);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &fr);
  if (target) target->SetBlank(blanks);
}

// --- Polylines

void RenderContext::DrawPolyline(std::span<const Vec2> input, const LineStyle& style) {
  // Drop repeated points; they have no direction.
  std::vector<Vec2> pts;
  std::vector<size_t> src;  // index into input, for per-point width and colour
  pts.reserve(input.size() + 1);
  for (size_t i = 0; i < input.size(); ++i) {
    if (!pts.empty() && (input[i] - pts.back()).SqrLength() < 1e-8f) continue;
    pts.push_back(input[i]);
    src.push_back(i);
  }
  bool loop = style.loop && pts.size() > 2;
  if (loop && (pts.front() - pts.back()).SqrLength() < 1e-8f) {
    pts.pop_back();
    src.pop_back();
  }
  if (pts.size() < 2) return;
  size_t n = pts.size();
  auto widthAt = [&](size_t k) {
    if (style.widths.empty()) return 1.0f;
    return style.widths.size() == 1 ? style.widths[0]
                                    : style.widths[std::min(src[k], style.widths.size() - 1)];
  };
  auto colorAt = [&](size_t k) {
    if (style.colors.empty()) return Color::White();
    return style.colors.size() == 1 ? style.colors[0]
                                    : style.colors[std::min(src[k], style.colors.size() - 1)];
  };

  // Offsets of each point's two sides: mitred joins, clamped so sharp turns do not spike.
  size_t m = loop ? n + 1 : n;  // the loop repeats the first point at the end
  std::vector<Vec2> left(m), right(m);
  std::vector<float> dist(m, 0.0f);
  std::vector<Color> cols(m);
  auto P = [&](size_t k) { return pts[k % n]; };
  for (size_t k = 0; k < m; ++k) {
    size_t i = k % n;
    Vec2 dIn, dOut;
    bool hasIn = loop || k > 0, hasOut = loop || k + 1 < m;
    if (hasIn) dIn = (P(k) - P(k + n - 1)).Normalized();
    if (hasOut) dOut = (P(k + 1) - P(k)).Normalized();
    if (!hasIn) dIn = dOut;
    if (!hasOut) dOut = dIn;
    Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
    Vec2 miter = (nIn + nOut).Normalized();
    if (miter.SqrLength() < 0.5f) miter = nOut;  // a full reversal
    float half = widthAt(i) * 0.5f;
    float cosHalf = std::max(Vec2::Dot(miter, nOut), 0.5f);  // at most twice the width
    Vec2 off = miter * (half / cosHalf);
    left[k] = pts[i] + off;
    right[k] = pts[i] - off;
    cols[k] = colorAt(i);
    if (k > 0) dist[k] = dist[k - 1] + Vec2::Distance(P(k), P(k - 1));
  }
  float total = dist[m - 1];

  std::vector<Vertex> verts;
  std::vector<int> idx;
  auto quad = [&](Vec2 l0, Vec2 r0, Vec2 r1, Vec2 l1, Color c0, Color c1, float u0, float u1) {
    int b = static_cast<int>(verts.size());
    verts.push_back({l0, c0, {u0, 0}});
    verts.push_back({l1, c1, {u1, 0}});
    verts.push_back({r1, c1, {u1, 1}});
    verts.push_back({r0, c0, {u0, 1}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(b + k);
  };
  if (!style.texture) {
    for (size_t k = 0; k + 1 < m; ++k)
      quad(left[k], right[k], right[k + 1], left[k + 1], cols[k], cols[k + 1], 0, 0);
  } else {
    auto uAt = [&](float d) {
      float base = style.textureMode == LineStyle::TextureMode::Stretch
                       ? (total > 0 ? d / total : 0.0f)
                       : d / std::max(style.tileLength, 1e-3f);
      return base * style.uv.tiling.x + style.uv.offset.x;
    };
    std::vector<Piece> pieces;
    for (size_t k = 0; k + 1 < m; ++k) {
      float ua = uAt(dist[k]), ub = uAt(dist[k + 1]);
      if (ub - ua <= 0) continue;
      SplitAxis(ub - ua, ua, pieces);
      for (const Piece& p : pieces) {
        quad(Vec2::Lerp(left[k], left[k + 1], p.s0), Vec2::Lerp(right[k], right[k + 1], p.s0),
             Vec2::Lerp(right[k], right[k + 1], p.s1), Vec2::Lerp(left[k], left[k + 1], p.s1),
             Color::Lerp(cols[k], cols[k + 1], p.s0), Color::Lerp(cols[k], cols[k + 1], p.s1), p.t0,
             p.t1);
      }
    }
  }
  Submit(style.texture, verts.data(), static_cast<int>(verts.size()), idx.data(),
         static_cast<int>(idx.size()));
}

// --- Clipping and targets

bool RenderContext::hasClip() const { return !top().clips.empty(); }

Rect RenderContext::clipRect() const {
  if (top().clips.empty()) return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
  return top().clips.back();
}

void RenderContext::PushClipRect(Rect pixels) {
  if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y) || !std::isfinite(pixels.width) ||
      !std::isfinite(pixels.height))
    pixels = {0, 0, 0, 0};
  Rect r = Intersect(clipRect(), pixels);
  top().clips.push_back(r);
  ApplyClip();
}

void RenderContext::PopClipRect() {
  if (!top().clips.empty()) top().clips.pop_back();
  ApplyClip();
}

void RenderContext::ApplyClip() {
  if (!renderer_) return;
  if (top().clips.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  Rect r = top().clips.back();
  // Whole pixels that the rectangle covers at least half of.
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.xMax())), y1 = static_cast<int>(std::lround(r.yMax()));
  SDL_Rect sr{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_, &sr);
}

bool RenderContext::PushTarget(const std::shared_ptr<Texture>& target) {
  if (!renderer_ || !target || !target->sdl() || target->kind() != Texture::Kind::Target)
    return false;
  if (SDL_SetRenderTarget(renderer_, target->sdl()) != 0) return false;
  targets_.push_back(TargetState{target, {}});
  ApplyClip();
  return true;
}

bool RenderContext::ReadPixels(int x, int y, int w, int h, uint8_t* rgba, int pitchBytes) {
  if (!renderer_ || w <= 0 || h <= 0) return false;
  SDL_Rect r{x, y, w, h};
  return SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, rgba, pitchBytes) == 0;
}

void RenderContext::PopTarget() {
  if (targets_.size() <= 1) return;
  targets_.pop_back();
  SDL_SetRenderTarget(renderer_, top().texture ? top().texture->sdl() : nullptr);
  ApplyClip();
}

}  // namespace engine
