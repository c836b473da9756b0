// The base of everything drawn in the world: sprites, lines, particles, skeleton views, paint
// surfaces. A renderer draws in a camera's pass when its object is active, it is enabled and
// its object layer is in the camera's culling mask. Within a pass renderers are drawn by
// sorting layer, then order in layer, then z (farther first), then creation order.
//
// Subclasses implement Draw with the RenderContext (camera.WorldToPixels() maps world space to
// the pixels it takes). SpriteRenderer, LineRenderer, ParticleSystem, SpriteMask: own headers.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Camera;
class RenderContext;

// The axis-aligned bounds of points, or of a rectangle carried through a matrix.
Rect PointBounds(std::span<const Vec2> points);
Rect TransformedBounds(const Matrix2D& m, Rect r);

// Named sorting layers in back-to-front order; "Default" is always there with value 0.
class SortingLayer {
 public:
  // Replaces the list; names before "Default" get negative values.
  static void Define(const std::vector<std::string>& backToFront);
  // The layer's value; 0 (logged once) for an unknown name.
  static int NameToValue(std::string_view name);
  static std::string ValueToName(int value);
};

// How a renderer reacts to sprite masks.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;

  int sortingLayer = 0;  // SortingLayer value
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  void SetSortingLayerName(std::string_view name) {
    sortingLayer = SortingLayer::NameToValue(name);
  }
  std::string sortingLayerName() const { return SortingLayer::ValueToName(sortingLayer); }
  bool isVisible() const { return isActiveAndEnabled(); }

  virtual void Draw(RenderContext& ctx, const Camera& camera) = 0;
  // World-space bounds of what it draws (empty rect: nothing).
  virtual Rect bounds() const { return {}; }

  // Sort key parts (for the render module and tests).
  float sortingZ() const;
  uint64_t sequence() const { return sequence_; }
  // Every active and enabled renderer, unsorted.
  static const std::vector<Renderer*>& All();
  // Drawing order: layer, order in layer, z descending, creation order.
  static bool DrawsBefore(const Renderer* a, const Renderer* b);

  // Subclasses that override these must call them: they keep the list of renderers.
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t sequence_;
  int registryIndex_ = -1;
};

}  // namespace engine
