// Clips the drawing and the pointer hits of everything below it to its own rectangle (the
// axis-aligned bounds of the rectangle on screen when it is rotated).
#pragma once

#include "engine/core/object.h"

namespace engine::ui {

class RectMask2D : public Behaviour {
 public:
  // The clip area in screen pixels.
  Rect ScreenRect() const;
};

// The intersection of the enabled masks on `go` and above it, in screen pixels; false when
// nothing clips `go`.
bool ClipRectAt(const GameObject* go, Rect& out);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine::ui
