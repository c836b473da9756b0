// The transform of every UI object: a rectangle placed relative to its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of its own size), an anchored position
// (pivot relative to the anchor reference point) and a size delta (size minus the anchored span).
//
// The anchored position is the truth. The base transform's local position is kept in step with
// it whenever this rectangle is read, so code that moves the object through the plain transform
// (SetLocalPosition, SetPosition, reparenting) still works: such a write is noticed on the next
// read and turned back into an anchored position.
#pragma once

#include <array>

#include "engine/core/object.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class Canvas;

class RectTransform : public Transform {
 public:
  RectTransform() = default;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec3 anchoredPosition3D() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPosition3D(Vec3 v);
  void SetSizeDelta(Vec2 v);

  // Edges relative to the anchors: offsetMin is the lower-left corner's distance from the
  // lower-left anchor, offsetMax the upper-right corner's from the upper-right anchor.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  Vec2 size() const { return Size(); }
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> GetWorldCorners() const;
  std::array<Vec3, 4> GetLocalCorners() const;
  // World position of a point given as a fraction of this rectangle (0.5, 0.5 is the centre).
  Vec3 WorldPointAt(Vec2 normalized) const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge and places the rectangle `inset` from it with `size` along that
  // axis (what layout groups do to their children).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Stretches over the whole parent: anchors 0,0..1,1, offsets 0, local scale 1.
  void SetFullScreen();

  // The rect transform of the parent, or null when the parent is a plain transform or none.
  RectTransform* parentRect() const;
  // The root canvas this rectangle is drawn on (nearest canvas up the tree), or null.
  Canvas* canvas() const;

  // Brings the base transform's local position in line with the anchored position. Called by
  // every read; the UI update calls it for whole trees once a frame.
  void Sync() const;

  Matrix2D LocalMatrix() const override;

  // For a canvas root: the rectangle is sized by its canvas, not by anchors.
  void SetDrivenRoot(Vec2 size);

 private:
  Vec2 AnchorReference() const;
  Vec2 ParentSize() const;
  // The size, worked out once per geometry version.
  Vec2 Size() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchored_{};
  mutable Vec3 syncedLocal_{};
  mutable Vec2 size_{};
  mutable uint64_t sizeVersion_ = 0;
};

// The rect transform of an object, or null.
RectTransform* RectOf(const GameObject* go);
inline RectTransform* RectOf(const Component* c) { return c ? RectOf(c->gameObject()) : nullptr; }

}  // namespace engine::ui
