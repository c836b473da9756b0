// Triangles that a graphic hands to the UI pass: positions in the graphic's local space (the
// pass moves them to the screen), texture coordinates 0..1 over the graphic's texture, colours.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<int> indices;
  bool quadsOnly = true;  // made of AddQuad rectangles only

  void Clear() {
    vertices.clear();
    indices.clear();
    quadsOnly = true;
  }
  // A rectangle with texture coordinates `uv` (x, y, width, height in 0..1).
  void AddQuad(const Rect& r, const Rect& uv, Color c);
  // A polygon whose every edge is seen from its first point, as a fan around it; uv from
  // the position inside `bounds`.
  void AddFan(const std::vector<Vec2>& points, const Rect& bounds, const Rect& uv, Color c);
  // The total area of the triangles (tests and hit checks).
  float Area() const;
  bool Contains(Vec2 p) const;
};

}  // namespace engine::ui
