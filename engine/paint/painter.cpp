/*
 * Turns pen positions into stamps on a surface: a stroke's first position makes one stamp, and
 * later ones continue from the last pixel position. Ending a stroke only drops a flag, so the next
 * position starts afresh instead of joining up.
 */
#include "engine/paint/painter.h"

#include <cmath>

namespace engine {

void Painter::SetArea(Rect world, float pixelsPerUnit) {
  int w = static_cast<int>(std::lround(world.width * pixelsPerUnit));
  int h = static_cast<int>(std::lround(world.height * pixelsPerUnit));
  surface_.Resize(w, h, world);
  // lastPx_ is in the old surface's pixels, so no stroke may carry on across a resize.
  stroking_ = false;
}

void Painter::SetBrushTexture(std::string_view resourcePath) {
  if (brushPath_ != resourcePath || brushMask_.empty()) {
    brushMask_ = BrushMask::FromImage(resourcePath);
    brushPath_ = resourcePath;
  }
  brush_.mask = brushMask_;
}

void Painter::SetPenTransform(Transform* pen) {
  pen_ = pen;
  Finish();
}

void Painter::PaintTo(Vec2 world) {
  if (surface_.width() == 0) return;
  Vec2 p = surface_.WorldToPixel(world);
  float diameter = brush_.size * surface_.PixelsPerUnit();
  if (!stroking_) {
    surface_.Stamp(p, diameter, brush_.mask, brush_.color, brush_.mode);
    stroking_ = true;
    carry_ = 0;
  } else {
    // Size 0.1 at 100 pixels per unit gives a 10-pixel diameter; spacing 0.2 then puts stamps 2
    // pixels apart.
    surface_.StampLine(lastPx_, p, diameter, diameter * brush_.spacing, brush_.mask, brush_.color,
                       brush_.mode, carry_);
  }
  lastPx_ = p;
}

void Painter::Finish() { stroking_ = false; }

void Painter::Clear() {
  surface_.Clear();
  stroking_ = false;
}

void Painter::LateUpdate() {
  Transform* pen = pen_.get();
  if (!pen || !pen->gameObject()->activeInHierarchy()) {
    stroking_ = false;
    return;
  }
  PaintTo(pen->position().xy());
}

}  // namespace engine
