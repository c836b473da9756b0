/*
 * Works out the screen area left to an object by climbing from it to the root and narrowing the
 * result with the on-screen bounds of each enabled mask.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give a zero width or height instead of a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect RectMask2D::ScreenRect() const {
  RectTransform* rt = RectOf(gameObject());
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!rt || !canvas) return {};
  auto corners = rt->GetWorldCorners();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& c : corners) {
    Vec2 s = canvas->WorldToScreen(c);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool ClipRectAt(const GameObject* go, Rect& out) {
  bool any = false;
  for (const GameObject* g = go; g; g = g->parent()) {
    auto* m = g->GetComponent<RectMask2D>();
    if (!m || !m->enabled()) continue;
    Rect r = m->ScreenRect();
    // The first mask found sets out directly, since its incoming value means nothing. With no mask
    // it stays untouched.
    out = any ? Intersect(out, r) : r;
    any = true;
  }
  return any;
}

}  // namespace engine::ui
