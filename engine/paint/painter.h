// The painter: a paint surface over a world rectangle (usually the camera's view), a pen that
// follows a transform, and a brush. While the painter is enabled and the pen's object is
// active, every frame stamps the brush along the way the pen moved since the last frame, so a
// fast stroke has no gaps. Finish ends the stroke (the next pen position starts a new one);
// Clear wipes the paint, or brings the cover back whole in erasing mode.
#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/paint/paint_surface.h"

namespace engine {

class Camera;

struct Brush {
  BrushMask mask = BrushMask::Round();
  float size = 0.1f;  // diameter in world units
  Color color = Color::Black();
  BrushMode mode = BrushMode::Paint;
  float spacing = 0.2f;  // distance between stamps, a share of the size
};

class Painter : public Behaviour {
 public:
  // The area the surface covers and its resolution.
  void SetArea(Rect world, float pixelsPerUnit);
  // The camera's view at the camera's own pixel density (the surface maps 1:1 to its pixels).
  void FitToCamera(const Camera& camera);

  void SetPenTransform(Transform* pen);
  Transform* penTransform() const { return pen_.get(); }
  Brush& brush() { return brush_; }
  // The mask is read once per path (each level start sets it again).
  void SetBrushTexture(std::string_view resourcePath);
  void SetBrushSize(float worldSize) { brush_.size = worldSize; }
  void SetBrushColor(Color c) { brush_.color = c; }
  void SetBrushMode(BrushMode m) { brush_.mode = m; }

  // Paints from the last pen position to `world` now (the frame does it by itself).
  void PaintTo(Vec2 world);
  void Finish();
  void Clear();
  // Hands the pixels to the renderer when they changed (the renderer uploads them on draw).
  void Render() { renderedVersion_ = surface_.version(); }
  uint64_t renderedVersion() const { return renderedVersion_; }

  PaintSurface& surface() { return surface_; }
  const PaintSurface& surface() const { return surface_; }
  bool stroking() const { return stroking_; }

  void LateUpdate() override;
  void OnDisable() override { Finish(); }

 private:
  PaintSurface surface_;
  Brush brush_;
  std::string brushPath_;
  BrushMask brushMask_;  // read from brushPath_
  Ref<Transform> pen_;
  bool stroking_ = false;
  Vec2 lastPx_;
  float carry_ = 0;
  uint64_t renderedVersion_ = 0;
};

}  // namespace engine
