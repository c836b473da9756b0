// CPU pixels for painting: an RGBA canvas laid over a world rectangle, brush masks, and the
// stamping that paints or erases with them. Everything happens on CPU memory so a headless
// run and a window paint the same pixels; a renderer uploads them to a texture to draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A square alpha mask, row by row from the top, values 0..1.
class BrushMask {
 public:
  BrushMask() = default;
  BrushMask(int size, std::vector<float> alpha) : size_(size), alpha_(std::move(alpha)) {}
  // A round brush; hardness 1 is a hard disc, lower values soften the rim.
  static BrushMask Round(int size = 64, float hardness = 0.8f);
  // The alpha of an image (PNG, or SVG rasterised at 128 pixels) by resource path; the round
  // brush (logged) when the file is missing or broken.
  static BrushMask FromImage(std::string_view resourcePath);
  int size() const { return size_; }
  bool empty() const { return size_ <= 0; }
  // Bilinear sample at u, v in 0..1 (0 outside).
  float Sample(float u, float v) const;

 private:
  int size_ = 0;
  std::vector<float> alpha_;
};

enum class BrushMode { Paint, Erase };

class PaintSurface {
 public:
  PaintSurface() = default;
  PaintSurface(int width, int height, Rect world) { Resize(width, height, world); }
  // Drops the pixels and the cover.
  void Resize(int width, int height, Rect world);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect worldRect() const { return world_; }
  // Straight-alpha RGBA, top row first, 4 * width bytes a row.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  Color PixelAt(int x, int y) const;
  float AlphaAt(int x, int y) const;
  Vec2 WorldToPixel(Vec2 world) const;
  float PixelsPerUnit() const {
    return world_.width > 0 ? static_cast<float>(width_) / world_.width : 0;
  }

  // The cover that erasing rubs away: a solid colour, or RGBA pixels of the surface's size.
  // Clear brings it back whole.
  void SetCover(Color color);
  void SetCoverPixels(std::vector<uint8_t> rgba);
  bool hasCover() const { return !cover_.empty(); }
  // Transparent without a cover; the whole cover with one.
  void Clear();
  // Share (0..1) of the cover's alpha rubbed away since the last Clear; 0 without a cover.
  float RemovedShare() const;

  // One stamp of the mask centred at a pixel position with a diameter in pixels.
  void Stamp(Vec2 centerPx, float diameterPx, const BrushMask& mask, Color color, BrushMode mode);
  // Stamps from `fromPx` to `toPx`, one every `spacingPx` (at least a pixel). `carryPx` is how
  // far past the last stamp the previous segment ended; it comes back updated so a stroke made
  // of many short segments keeps an even spacing. The start point is not stamped.
  void StampLine(Vec2 fromPx, Vec2 toPx, float diameterPx, float spacingPx, const BrushMask& mask,
                 Color color, BrushMode mode, float& carryPx);

  // Bumped on every change, for uploads.
  uint64_t version() const { return version_; }

  // Pixels in [x0, x1) x [y0, y1).
  struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  // What changed since MarkUploaded() (at `uploadedVersion()`), so an upload can copy just
  // that; a resize or a clear changes everything.
  const PixelRect& changedSinceUpload() const { return changed_; }
  uint64_t uploadedVersion() const { return uploadedVersion_; }
  void MarkUploaded();
  // Nothing painted and no cover since the last clear: every pixel is transparent.
  bool blank() const { return blank_; }

 private:
  void Changed(PixelRect r);

  int width_ = 0, height_ = 0;
  Rect world_;
  std::vector<uint8_t> pixels_;
  std::vector<uint8_t> cover_;
  double coverAlpha_ = 0;  // sum of the cover's alpha, 0..255 per pixel
  double removed_ = 0;
  uint64_t version_ = 0;
  PixelRect changed_;
  uint64_t uploadedVersion_ = ~0ull;
  bool blank_ = true;
};

}  // namespace engine
