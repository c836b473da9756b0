/*
 * Builds and queries indexed triangle lists. The adders append corner vertices, then indices
 * offset by the vertex count found on entry, so many shapes can share one mesh. Area and Contains
 * walk the same indices three at a time and look at positions only.
 */
#include "engine/ui/ui_mesh.h"

#include <cmath>

namespace engine::ui {

namespace {
Vec2 UvAt(Vec2 p, const Rect& bounds, const Rect& uv) {
  // A side of zero length gives fraction 0, the low edge of `uv`, in place of a division by zero.
  float tx = bounds.width != 0 ? (p.x - bounds.x) / bounds.width : 0;
  float ty = bounds.height != 0 ? (p.y - bounds.y) / bounds.height : 0;
  return {uv.x + uv.width * tx, uv.y + uv.height * ty};
}
}  // namespace

void UiMesh::AddQuad(const Rect& r, const Rect& uv, Color c) {
  // Top-left, top-right, bottom-right, bottom-left, split along the same diagonal as the
  // render context's quads, so an upright one is copied as a rectangle.
  int base = static_cast<int>(vertices.size());
  vertices.push_back({{r.x, r.yMax()}, {uv.x, uv.yMax()}, c});
  vertices.push_back({{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, c});
  vertices.push_back({{r.xMax(), r.y}, {uv.xMax(), uv.y}, c});
  vertices.push_back({{r.x, r.y}, {uv.x, uv.y}, c});
  // A second quad has base 4 and adds 4, 5, 6 and 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void UiMesh::AddFan(const std::vector<Vec2>& points, const Rect& bounds, const Rect& uv, Color c) {
  if (points.size() < 3) return;
  quadsOnly = false;
  int base = static_cast<int>(vertices.size());
  for (Vec2 p : points) vertices.push_back({p, UvAt(p, bounds, uv), c});
  // Five points give three triangles: 0 1 2, 0 2 3 and 0 3 4.
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices.push_back(base);
    indices.push_back(base + i);
    indices.push_back(base + i + 1);
  }
}

float UiMesh::Area() const {
  float sum = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec2 a = vertices[static_cast<size_t>(indices[i])].position;
    Vec2 b = vertices[static_cast<size_t>(indices[i + 1])].position;
    Vec2 c = vertices[static_cast<size_t>(indices[i + 2])].position;
    // fabs lets either winding count; overlapping triangles are counted twice.
    sum += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
  }
  return sum;
}

bool UiMesh::Contains(Vec2 p) const {
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec2 a = vertices[static_cast<size_t>(indices[i])].position;
    Vec2 b = vertices[static_cast<size_t>(indices[i + 1])].position;
    Vec2 c = vertices[static_cast<size_t>(indices[i + 2])].position;
    float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b),
          d3 = Vec2::Cross(a - c, p - c);
    // Mixed signs mean outside, whatever the winding; a zero (p on an edge) spoils neither side.
    // For (0,0), (4,0), (0,4), the point (5,1) gives 4, -8, 20: outside.
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

}  // namespace engine::ui
