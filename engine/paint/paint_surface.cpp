/*
 * Holds paint as straight-alpha bytes and changes it by stamping a soft mask along strokes. Resize
 * sets the size, an optional cover gives Clear something to restore, and Stamp paints or erases
 * while keeping count of the alpha it removed. Each change passes through Changed, which grows a
 * dirty rectangle and raises the version, so a renderer can upload just that part and then call
 * MarkUploaded.
 */
#include "engine/paint/paint_surface.h"

#include <algorithm>
#include <cmath>

namespace engine {

BrushMask BrushMask::Round(int size, float hardness) {
  size = std::max(size, 1);
  hardness = mathf::Clamp(hardness, 0.0f, 1.0f);
  std::vector<float> a(static_cast<size_t>(size) * static_cast<size_t>(size));
  float r = size * 0.5f;
  // With size 64 and hardness 0.8 the radius is 32 and the rim 6.4 wide, so a pixel 28.8 from the
  // centre gets 0.5.
  float soft = std::max(r * (1 - hardness), 1.0f);  // at least a pixel of rim, for smooth edges
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      a[static_cast<size_t>(y * size + x)] = mathf::Clamp01((r - d) / soft);
    }
  return BrushMask(size, std::move(a));
}

// Bilinear, with everything outside the mask counted as 0. At u 0 the sample lies half a texel
// outside and mixes the edge with nothing, so even a square mask ends softly.
float BrushMask::Sample(float u, float v) const {
  if (size_ <= 0 || u < 0 || v < 0 || u > 1 || v > 1) return 0;
  float fx = u * size_ - 0.5f, fy = v * size_ - 0.5f;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - x0, ty = fy - y0;
  auto at = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return 0.0f;
    return alpha_[static_cast<size_t>(y * size_ + x)];
  };
  float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
  float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
  return top + (bottom - top) * ty;
}

void PaintSurface::Resize(int width, int height, Rect world) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // The same size again keeps the memory (a level start on the same view allocates nothing),
  // and a blank surface is transparent already.
  const bool wiped = width == width_ && height == height_ && blank_ && cover_.empty();
  // The comparison above needs the old size, so these are set only after it.
  width_ = width;
  height_ = height;
  world_ = world;
  if (!wiped) pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  // The cover belongs to the old size and has to be set again after a resize.
  cover_.clear();
  coverAlpha_ = removed_ = 0;
  blank_ = true;
  Changed({0, 0, width_, height_});
}

// Keeps one box around all changes since the last upload, with x1 and y1 exclusive. {0,0,10,10}
// and {20,5,30,8} become {0,0,30,10}.
void PaintSurface::Changed(PixelRect r) {
  if (changed_.empty()) {
    changed_ = r;
  } else {
    changed_ = {std::min(changed_.x0, r.x0), std::min(changed_.y0, r.y0),
                std::max(changed_.x1, r.x1), std::max(changed_.y1, r.y1)};
  }
  ++version_;
}

// Remembers which version the emptied box starts from. A renderer that last uploaded another
// version can tell that the box does not cover all it has missed.
void PaintSurface::MarkUploaded() {
  changed_ = {};
  uploadedVersion_ = version_;
}

Color PaintSurface::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const uint8_t* p = &pixels_[static_cast<size_t>(y * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

float PaintSurface::AlphaAt(int x, int y) const { return PixelAt(x, y).a; }

Vec2 PaintSurface::WorldToPixel(Vec2 world) const {
  float ppu = PixelsPerUnit();
  return {(world.x - world_.x) * ppu, (world_.yMax() - world.y) * ppu};
}

// Takes its size from the current pixels, so Resize must come first. Adding 0.5 rounds to the
// nearest byte: 0.5 becomes 128.
void PaintSurface::SetCover(Color color) {
  std::vector<uint8_t> rgba(pixels_.size());
  uint8_t c[4] = {static_cast<uint8_t>(mathf::Clamp01(color.r) * 255 + 0.5f),
                  static_cast<uint8_t>(mathf::Clamp01(color.g) * 255 + 0.5f),
                  static_cast<uint8_t>(mathf::Clamp01(color.b) * 255 + 0.5f),
                  static_cast<uint8_t>(mathf::Clamp01(color.a) * 255 + 0.5f)};
  for (size_t i = 0; i < rgba.size(); i += 4) std::copy(c, c + 4, &rgba[i]);
  SetCoverPixels(std::move(rgba));
}

void PaintSurface::SetCoverPixels(std::vector<uint8_t> rgba) {
  // A buffer of the wrong length is cut or padded with transparent pixels, so the cover matches
  // the surface byte for byte.
  rgba.resize(pixels_.size(), 0);
  cover_ = std::move(rgba);
  Clear();
}

void PaintSurface::Clear() {
  if (blank_ && cover_.empty()) return;  // transparent already
  if (cover_.empty()) {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    coverAlpha_ = 0;
  } else {
    pixels_ = cover_;
    coverAlpha_ = 0;
    // The sum of the cover's alpha bytes is the whole against which RemovedShare measures.
    for (size_t i = 3; i < cover_.size(); i += 4) coverAlpha_ += cover_[i];
  }
  removed_ = 0;
  blank_ = cover_.empty();
  Changed({0, 0, width_, height_});
}

float PaintSurface::RemovedShare() const {
  // Paint laid over the cover adds alpha that erasing counts as well, so the share is capped at 1.
  // Without a cover it is 0.
  return coverAlpha_ > 0 ? static_cast<float>(std::min(removed_ / coverAlpha_, 1.0)) : 0.0f;
}

void PaintSurface::Stamp(Vec2 c, float diameter, const BrushMask& mask, Color color,
                         BrushMode mode) {
  if (diameter <= 0 || width_ == 0 || height_ == 0 || mask.empty()) return;
  float r = diameter * 0.5f;
  // The box is clipped to the surface, and its last column and row are included.
  int x0 = std::max(0, static_cast<int>(std::floor(c.x - r))),
      x1 = std::min(width_ - 1, static_cast<int>(std::ceil(c.x + r)));
  int y0 = std::max(0, static_cast<int>(std::floor(c.y - r))),
      y1 = std::min(height_ - 1, static_cast<int>(std::ceil(c.y + r)));
  if (x0 > x1 || y0 > y1) return;
  float inv = 1.0f / diameter;
  float sr = mathf::Clamp01(color.r), sg = mathf::Clamp01(color.g), sb = mathf::Clamp01(color.b),
        ca = mathf::Clamp01(color.a);
  for (int y = y0; y <= y1; ++y) {
    float v = (y + 0.5f - (c.y - r)) * inv;
    uint8_t* row = &pixels_[static_cast<size_t>(y * width_) * 4];
    for (int x = x0; x <= x1; ++x) {
      // Maps the pixel centre into the mask: for a centre at 10 and diameter 4, pixel 9 gives (9.5
      // - 8) / 4 = 0.375. The colour's alpha scales the strength, for erasing too.
      float a = mask.Sample((x + 0.5f - (c.x - r)) * inv, v) * ca;
      if (a <= 0) continue;
      uint8_t* p = row + x * 4;
      float da = p[3] / 255.0f;
      if (mode == BrushMode::Erase) {
        float na = da * (1 - a);
        uint8_t nb = static_cast<uint8_t>(na * 255 + 0.5f);
        // Counts the rounded bytes, so the total matches what the pixels really lost: alpha 200
        // erased at 0.5 becomes 100 and adds 100. The colour bytes stay as they are.
        removed_ += p[3] - nb;
        p[3] = nb;
        continue;
      }
      // Never 0 here, since a is above 0, so mix can divide by it. Half-strength paint over alpha
      // 0.5 gives 0.75.
      float oa = a + da * (1 - a);
      auto mix = [&](uint8_t d, float s) {
        return static_cast<uint8_t>(mathf::Clamp01((s * a + d / 255.0f * da * (1 - a)) / oa) * 255 +
                                    0.5f);
      };
      p[0] = mix(p[0], sr);
      p[1] = mix(p[1], sg);
      p[2] = mix(p[2], sb);
      p[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
    }
  }
  // Erasing cannot make a blank surface hold anything.
  if (mode == BrushMode::Paint) blank_ = false;
  // The box used by the loops includes its end, the dirty rectangle does not, hence the + 1.
  Changed({x0, y0, x1 + 1, y1 + 1});
}

void PaintSurface::StampLine(Vec2 from, Vec2 to, float diameter, float spacing,
                             const BrushMask& mask, Color color, BrushMode mode, float& carry) {
  spacing = std::max(spacing, 1.0f);
  float len = Vec2::Distance(from, to);
  // Nothing is stamped for a segment without length, and carry is left alone, so a resting pointer
  // lays down no paint.
  if (len <= 0) return;
  Vec2 dir = (to - from) / len;
  // The first stamp of this segment lands where the spacing from the last one runs out.
  float at = spacing - std::min(carry, spacing);
  for (; at <= len; at += spacing) Stamp(from + dir * at, diameter, mask, color, mode);
  // With spacing 10, carry 4 and length 25, stamps land at 6 and 16 and carry becomes 9, so the
  // next one comes 1 into the following segment. A segment too short for a stamp just adds its
  // length.
  carry = len - (at - spacing);
}

}  // namespace engine
