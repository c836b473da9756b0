/*
 * Turns a list of points into a thick polyline, plain or textured. WorldPoints drops z and brings
 * the points to world space; Length, Draw and bounds start from it, so they agree on where the
 * line lies. Draw then maps the points to target pixels and hands them to the render context with
 * one style holding widths, colours and texture.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"

namespace engine {

std::vector<Vec2> LineRenderer::WorldPoints() const {
  std::vector<Vec2> out;
  out.reserve(positions.size());
  if (useWorldSpace) {
    for (const Vec3& p : positions) out.push_back(p.xy());
  } else {
    Matrix2D m = transform()->LocalToWorld();
    for (const Vec3& p : positions) out.push_back(m.Apply(p.xy()));
  }
  return out;
}

float LineRenderer::Length() const {
  std::vector<Vec2> pts = WorldPoints();
  float len = 0;
  for (size_t i = 1; i < pts.size(); ++i) len += Vec2::Distance(pts[i - 1], pts[i]);
  // With two points the closing segment would run back over the only one there is, so it counts
  // from three points up.
  if (loop && pts.size() > 2) len += Vec2::Distance(pts.back(), pts.front());
  return len;
}

void LineRenderer::Draw(RenderContext& ctx, const Camera& camera) {
  std::vector<Vec2> world = WorldPoints();
  if (world.size() < 2) return;
  Matrix2D toPixels = camera.WorldToPixels();
  float k = camera.PixelsPerUnit();
  std::vector<Vec2> px;
  px.reserve(world.size());
  for (const Vec2& p : world) px.push_back(toPixels.Apply(p));

  LineStyle style;
  style.loop = loop;
  size_t n = world.size();
  // Width and colour run from start to end along the points (by index, as the line is sampled).
  bool sameWidth = startWidth == endWidth, sameColor = startColor == endColor;
  // A constant width is pushed once, a varying one once per point: three points from 0.1 to 0.3 at
  // 100 pixels per unit give 10, 20 and 30.
  for (size_t i = 0; i < n && !(sameWidth && i > 0); ++i) {
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    style.widths.push_back(mathf::Lerp(startWidth, endWidth, t) * widthMultiplier * k);
  }
  for (size_t i = 0; i < n && !(sameColor && i > 0); ++i) {
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    style.colors.push_back(Color::Lerp(startColor, endColor, t));
  }
  ResolvedSprite tex;
  if (texture.valid()) {
    float widthPx = std::max(startWidth, endWidth) * widthMultiplier * k;
    Vec2 ns = texture.textureRect().size();
    // The widest width stands for the texture's height, in proportion: 64 x 32 on a 10 pixel line
    // asks for 20 x 10.
    tex = ctx.Resolve(texture, {ns.y > 0 ? widthPx * ns.x / ns.y : widthPx, widthPx});
  }
  // This is a raw pointer, so tex has to stay in scope until DrawPolyline returns.
  style.texture = tex.texture.get();
  style.textureMode = textureMode == LineTextureMode::Tile ? LineStyle::TextureMode::Tile
                                                           : LineStyle::TextureMode::Stretch;
  style.tileLength = k;  // one copy per world unit
  style.uv.tiling = textureScale;
  style.uv.offset = textureOffset;
  ctx.DrawPolyline(px, style);
}

Rect LineRenderer::bounds() const {
  std::vector<Vec2> pts = WorldPoints();
  if (pts.empty()) return {};
  Rect b = PointBounds(pts);
  float half = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
  return {b.x - half, b.y - half, b.width + 2 * half, b.height + 2 * half};
}

}  // namespace engine
