/*
 * Composites a run of renderers through sprite masks on the CPU. Draw prepares three target-sized
 * scratch textures, has ReadShapes cache the masks' pixels per region, and calls DrawPart where a
 * region meets the run's content. DrawPart reads the run's layer back, zeroes the pixels on the
 * wrong side of the masks and blends the rest onto the target. The cached shapes serve later runs
 * until BeginCamera, Release or a change between inside and outside, so BeginCamera has to come
 * before a new camera's first run.
 */
#include "engine/render/masked_layer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Pixels of slack around a box: SDL rounds copies and fills to whole pixels.
constexpr int kSlack = 2;

Rect ToRect(PixelBox b) {
  return {static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.width()),
          static_cast<float>(b.height())};
}

PixelBox Around(PixelBox a, PixelBox b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Overlap(PixelBox a, PixelBox b) { return !Intersect(a, b).empty(); }

// Clamped before the cast, since converting a float beyond int's range is undefined; 1e9 also
// leaves room to add a margin without overflow.
int Floor(float v) { return static_cast<int>(std::clamp(std::floor(v), -1e9f, 1e9f)); }
int Ceil(float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e9f, 1e9f)); }

// The pixels the run can draw on: the boxes of its renderers' bounds, or all of `clip` when one
// of them does not tell its bounds.
PixelBox ContentBox(std::span<Renderer* const> run, const Camera& camera, PixelBox clip) {
  const Matrix2D toPixels = camera.WorldToPixels();
  PixelBox box;
  bool any = false;
  for (Renderer* r : run) {
    const Rect b = r->bounds();
    // An empty size means the bounds are unknown, so the run gets the whole clip rather than being
    // cut away. Written as a negation, the test catches NaN sizes too.
    if (!(b.width > 0 && b.height > 0)) return clip;
    const PixelBox mine = CoveringBox(TransformedBounds(toPixels, b), kSlack);
    box = any ? Around(box, mine) : mine;
    any = true;
  }
  return Intersect(box, clip);
}

std::shared_ptr<Texture> Scratch(std::shared_ptr<Texture>& slot, SDL_Renderer* renderer, int w,
                                 int h, bool target) {
  // The slot is reused while its size fits. If creation fails it stays null, which Draw checks,
  // and the next call tries again.
  if (!slot || slot->width() != w || slot->height() != h)
    slot =
        target ? Texture::CreateTarget(renderer, w, h) : Texture::CreateStreaming(renderer, w, h);
  return slot;
}

}  // namespace

// With margin 2, x = 10.4 and width 5.2 give x0 = 10 - 2 = 8 and x1 = 16 + 2 = 18. A rectangle
// that is not finite gives an empty box, which later steps drop.
PixelBox CoveringBox(Rect pixels, int margin) {
  if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y) || !std::isfinite(pixels.width) ||
      !std::isfinite(pixels.height))
    return {};
  return {Floor(pixels.x) - margin, Floor(pixels.y) - margin, Ceil(pixels.xMax()) + margin,
          Ceil(pixels.yMax()) + margin};
}

PixelBox Intersect(PixelBox a, PixelBox b) {
  PixelBox r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
             std::min(a.y1, b.y1)};
  // Disjoint boxes give the zero box, so callers do not see a negative width or height in the
  // result.
  return r.empty() ? PixelBox{} : r;
}

// For example (0,0)-(4,4) and (3,3)-(8,8) merge into (0,0)-(8,8), which now overlaps (6,0)-(9,2)
// although neither part did; the next pass gives (0,0)-(9,8). Each merge removes a box, so the
// loop ends. Boxes that only share an edge stay apart.
std::vector<PixelBox> MergeOverlapping(std::vector<PixelBox> boxes) {
  std::erase_if(boxes, [](const PixelBox& b) { return b.empty(); });
  // A merged box may reach boxes its parts did not: start over until nothing merges.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        if (!Overlap(boxes[i], boxes[j])) continue;
        boxes[i] = Around(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  return boxes;
}

void MaskedLayer::Release() {
  layer_.reset();
  shape_.reset();
  out_.reset();
  shapesReady_ = false;
}

void MaskedLayer::Draw(RenderContext& ctx, SDL_Renderer* renderer, const Camera& camera,
                       std::span<Renderer* const> run, const std::vector<SpriteMask*>& masks,
                       SpriteMaskInteraction kind) {
  const bool inside = kind == SpriteMaskInteraction::VisibleInsideMask;
  if (masks.empty()) {
    // No mask in view: nothing is inside one, everything is outside.
    if (!inside)
      for (Renderer* r : run) r->Draw(ctx, camera);
    return;
  }
  const int w = ctx.width(), h = ctx.height();
  const Rect c = ctx.clipRect();
  const PixelBox clip =
      Intersect({Floor(c.x), Floor(c.y), Ceil(c.xMax()), Ceil(c.yMax())}, {0, 0, w, h});
  if (clip.empty()) return;
  // SDL textures belong to the renderer that made them, and the cached shapes to one target size,
  // so a change of either drops everything.
  if (renderer != renderer_ || w != width_ || h != height_) {
    Release();
    renderer_ = renderer;
    width_ = w;
    height_ = h;
  }
  if (!Scratch(layer_, renderer, w, h, true) || !Scratch(shape_, renderer, w, h, true) ||
      !Scratch(out_, renderer, w, h, false))
    return;
  // Inside and outside use different regions, so switching between them reads the shapes again
  // even within one camera.
  if (!shapesReady_ || shapesInside_ != inside) ReadShapes(ctx, camera, masks, clip, inside);
  const PixelBox content = ContentBox(run, camera, clip);
  for (const Region& region : regions_) {
    const PixelBox part = Intersect(region.box, content);
    if (!part.empty()) DrawPart(ctx, camera, run, region, part, inside);
  }
}

void MaskedLayer::ReadShapes(RenderContext& ctx, const Camera& camera,
                             const std::vector<SpriteMask*>& masks, PixelBox clip, bool inside) {
  std::vector<PixelBox> boxes;
  float cutoff = 1.0f;
  for (SpriteMask* m : masks) {
    // The masks share one shape layer, so a single cutoff serves them all, the lowest: 0.2 and 0.5
    // give 0.2, stored as 51, and a pixel counts as covered from alpha 52 up.
    cutoff = std::min(cutoff, m->alphaCutoff);
    // Inside a mask is only where its sprite lies; outside them is everywhere else.
    if (inside) {
      const Matrix2D toPixels = camera.WorldToPixels() * m->transform()->LocalToWorld();
      boxes.push_back(Intersect(
          CoveringBox(TransformedBounds(toPixels, m->sprite.localBounds()), kSlack), clip));
    }
  }
  if (!inside) boxes.push_back(clip);
  cutoff_ = static_cast<int>(std::lround(cutoff * 255.0f));
  regions_.clear();
  size_t bytes = 0;
  // Regions lie one after another in shapePixels_, four bytes a pixel: boxes of 10 x 10 and 20 x 5
  // get offsets 0 and 400, 800 bytes in all. Merging first keeps a pixel from being composited
  // twice.
  for (PixelBox b : MergeOverlapping(std::move(boxes))) {
    regions_.push_back({b, bytes});
    bytes += static_cast<size_t>(b.width()) * static_cast<size_t>(b.height()) * 4;
  }
  shapePixels_.resize(bytes);
  ctx.PushTarget(shape_);
  for (const Region& r : regions_) {
    ctx.PushClipRect(ToRect(r.box));
    ctx.Clear(Color::Clear());
    for (SpriteMask* m : masks) m->DrawShape(ctx, camera);
    uint8_t* pixels = shapePixels_.data() + r.offset;
    // A failed read counts as no coverage: an inside run then shows nothing in this region, an
    // outside run shows in full.
    if (!ctx.ReadPixels(r.box.x0, r.box.y0, r.box.width(), r.box.height(), pixels,
                        r.box.width() * 4))
      std::fill(pixels, pixels + static_cast<size_t>(r.box.width()) * r.box.height() * 4, 0);
    ctx.PopClipRect();
  }
  ctx.PopTarget();
  shapesReady_ = true;
  shapesInside_ = inside;
}

void MaskedLayer::DrawPart(RenderContext& ctx, const Camera& camera, std::span<Renderer* const> run,
                           const Region& region, PixelBox part, bool inside) {
  const int pw = part.width(), ph = part.height();
  layerPixels_.resize(static_cast<size_t>(pw) * static_cast<size_t>(ph) * 4);
  ctx.PushTarget(layer_);
  ctx.PushClipRect(ToRect(part));
  ctx.Clear(Color::Clear());
  for (Renderer* r : run) r->Draw(ctx, camera);
  // The pixels are read while layer_ is still the target, before the pops restore the caller's
  // clip and target.
  const bool ok = ctx.ReadPixels(part.x0, part.y0, pw, ph, layerPixels_.data(), pw * 4);
  ctx.PopClipRect();
  ctx.PopTarget();
  if (!ok) return;

  // The layer was blended onto transparent black, so its colour is premultiplied: divide it
  // back out while the mask scales the alpha, then blend it as usual.
  for (int y = 0; y < ph; ++y) {
    uint8_t* p = layerPixels_.data() + static_cast<size_t>(y) * pw * 4;
    // part lies within region.box, so its offset is skipped in rows and columns: a box at (10,
    // 20), 50 wide, and a part at (15, 22) start 2 * 50 + 5 = 105 pixels in.
    const uint8_t* m = shapePixels_.data() + region.offset +
                       (static_cast<size_t>(part.y0 - region.box.y0 + y) * region.box.width() +
                        static_cast<size_t>(part.x0 - region.box.x0)) *
                           4;
    for (int x = 0; x < pw * 4; x += 4) {
      const int a = p[x + 3];
      const bool covered = m[x + 3] > cutoff_;
      // Coverage is all or nothing. Leaving here on zero alpha also keeps the division below from
      // dividing by zero.
      if (a == 0 || covered != inside) {
        p[x] = p[x + 1] = p[x + 2] = p[x + 3] = 0;
        continue;
      }
      // Colour 128 at alpha 128 becomes (32640 + 64) / 128 = 255. Rounding may leave a colour just
      // above its alpha, and the min stops that from wrapping.
      for (int k = 0; k < 3; ++k)
        p[x + k] = static_cast<uint8_t>(std::min(255, (p[x + k] * 255 + a / 2) / a));
    }
  }
  const SDL_Rect area{part.x0, part.y0, pw, ph};
  // Only this area is refreshed; the rest of out_ keeps pixels of earlier parts, so the quad's UVs
  // must cover exactly the same box.
  SDL_UpdateTexture(out_->sdl(), &area, layerPixels_.data(), pw * 4);
  const float fw = static_cast<float>(width_), fh = static_cast<float>(height_);
  const float x0 = static_cast<float>(part.x0), y0 = static_cast<float>(part.y0),
              x1 = static_cast<float>(part.x1), y1 = static_cast<float>(part.y1);
  ctx.DrawQuad(out_.get(), {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}, Color::White(),
               UvRect{x0 / fw, y0 / fh, x1 / fw, y1 / fh});
}

}  // namespace engine
