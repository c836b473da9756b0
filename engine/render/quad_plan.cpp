#include "engine/render/quad_plan.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

constexpr float kUvEps = 1e-4f;
// The most texels a cut may be widened by to land on a whole pixel.
constexpr int kMaxAlignedStep = 64;

bool SameColor(const Color& a, const Color& b) {
  constexpr float eps = 0.5f / 255.0f;
  return std::fabs(a.r - b.r) < eps && std::fabs(a.g - b.g) < eps && std::fabs(a.b - b.b) < eps &&
         std::fabs(a.a - b.a) < eps;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::optional<UprightFill> AsUprightFill(const QuadCorners& quad) {
  float x0 = quad[0]->position.x, x1 = x0, y0 = quad[0]->position.y, y1 = y0;
  for (const Vertex* v : quad) {
    if (!Finite(v->position)) return std::nullopt;
    x0 = std::min(x0, v->position.x);
    x1 = std::max(x1, v->position.x);
    y0 = std::min(y0, v->position.y);
    y1 = std::max(y1, v->position.y);
  }
  const float eps = 1e-3f;
  int corner[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = quad[static_cast<size_t>(i)]->position;
    bool atX0 = std::fabs(p.x - x0) < eps, atX1 = std::fabs(p.x - x1) < eps;
    bool atY0 = std::fabs(p.y - y0) < eps, atY1 = std::fabs(p.y - y1) < eps;
    if ((!atX0 && !atX1) || (!atY0 && !atY1)) return std::nullopt;
    corner[i] = (atX0 ? 0 : 1) | (atY0 ? 0 : 2);
    if (!SameColor(quad[static_cast<size_t>(i)]->color, quad[0]->color)) return std::nullopt;
  }
  // Corners 0 and 2, and 1 and 3, are opposite: the two triangles meet along a diagonal and
  // cover the rectangle once.
  if ((corner[0] ^ corner[2]) != 3 || (corner[1] ^ corner[3]) != 3) return std::nullopt;
  return UprightFill{{x0, y0, x1 - x0, y1 - y0}, quad[0]->color};
}

CopyPlan PlanTexturedCopy(const QuadCorners& quad, int texW, int texH, Rect clip) {
  CopyPlan plan;
  if (texW <= 0 || texH <= 0) return plan;
  // The quad's UVs must be the corners of one axis-aligned UV rectangle.
  float u0 = quad[0]->uv.x, u1 = u0, v0 = quad[0]->uv.y, v1 = v0;
  for (const Vertex* q : quad) {
    u0 = std::min(u0, q->uv.x);
    u1 = std::max(u1, q->uv.x);
    v0 = std::min(v0, q->uv.y);
    v1 = std::max(v1, q->uv.y);
  }
  if (u1 - u0 < kUvEps || v1 - v0 < kUvEps) {
    plan.kind = CopyPlan::Kind::Nothing;  // nothing of the texture shows
    return plan;
  }
  const Vertex* corner[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};  // [v][u]
  for (const Vertex* q : quad) {
    bool atU0 = std::fabs(q->uv.x - u0) < kUvEps, atU1 = std::fabs(q->uv.x - u1) < kUvEps;
    bool atV0 = std::fabs(q->uv.y - v0) < kUvEps, atV1 = std::fabs(q->uv.y - v1) < kUvEps;
    if ((!atU0 && !atU1) || (!atV0 && !atV1)) return plan;
    const Vertex*& slot = corner[atV0 ? 0 : 1][atU0 ? 0 : 1];
    if (slot) return plan;
    slot = q;
  }
  plan.kind = CopyPlan::Kind::Nothing;
  Vec2 a = corner[0][0]->position;
  Vec2 x = corner[0][1]->position - a;  // along u
  Vec2 y = corner[1][0]->position - a;  // along v
  if (!Finite(a) || !Finite(x) || !Finite(y)) return plan;
  if (x.Length() < 0.01f || y.Length() < 0.01f) return plan;

  // The texels the whole quad spans.
  const float fw = static_cast<float>(texW), fh = static_cast<float>(texH);
  const int sx = std::clamp(static_cast<int>(std::lround(u0 * fw)), 0, texW - 1);
  const int sy = std::clamp(static_cast<int>(std::lround(v0 * fh)), 0, texH - 1);
  const int sw = std::clamp(static_cast<int>(std::lround(u1 * fw)) - sx, 1, texW - sx);
  const int sh = std::clamp(static_cast<int>(std::lround(v1 * fh)) - sy, 1, texH - sy);

  // A copy of one texel a pixel, upright: its cut lands on whole pixels, kept exact below.
  const bool upright = x.y == 0 && y.x == 0 && x.x > 0 && y.y > 0;
  // The quad where SDL puts the whole copy: it truncates the rectangle to whole pixels before
  // turning it about its centre. The cut is made in that quad, so the part lands where it did.
  float rx = 0, ry = 0, rw = 0, rh = 0;
  {
    const float w = x.Length(), h = y.Length();
    const Vec2 center = a + (x + y) * 0.5f;
    rx = std::trunc(center.x - w * 0.5f);
    ry = std::trunc(center.y - h * 0.5f);
    rw = std::trunc(w);
    rh = std::trunc(h);
    if (rw < 1 || rh < 1) return plan;
    const Vec2 ex = x / w;
    Vec2 ey{-ex.y, ex.x};
    if (Vec2::Cross(x, y) < 0) ey = -ey;  // mirrored: the texture's top row is at the bottom
    const Vec2 c{rx + rw * 0.5f, ry + rh * 0.5f};
    x = ex * rw;
    y = ey * rh;
    a = c - (x + y) * 0.5f;
  }

  // Where the clip's corners (a pixel wider, for SDL's rounding) fall in the quad's own 0..1
  // space; the texels outside that box cannot reach the clip.
  const float det = Vec2::Cross(x, y);
  if (std::fabs(det) < 1e-6f) return plan;
  const Vec2 c[4] = {{clip.x - 1, clip.y - 1},
                     {clip.xMax() + 1, clip.y - 1},
                     {clip.xMax() + 1, clip.yMax() + 1},
                     {clip.x - 1, clip.yMax() + 1}};
  float s0 = 1e30f, s1 = -1e30f, t0 = 1e30f, t1 = -1e30f;
  for (Vec2 p : c) {
    const float s = Vec2::Cross(p - a, y) / det, t = Vec2::Cross(x, p - a) / det;
    s0 = std::min(s0, s);
    s1 = std::max(s1, s);
    t0 = std::min(t0, t);
    t1 = std::max(t1, t);
  }
  if (!(s1 > 0 && t1 > 0 && s0 < 1 && t0 < 1)) return plan;
  // Cut at whole texels, and where one can, at texels that fall on whole pixels of the whole
  // copy: then SDL scales the part exactly as it scaled that part of the whole.
  auto span = [](float lo, float hi, int texels, float pixels, int& i0, int& i1) {
    int step = texels / std::gcd(texels, std::max(1, static_cast<int>(pixels)));
    if (step > kMaxAlignedStep) step = 1;
    const double n = static_cast<double>(texels), q = static_cast<double>(step);
    i0 = static_cast<int>(std::clamp(std::floor(static_cast<double>(lo) * n / q) * q, 0.0, n));
    i1 = static_cast<int>(std::clamp(std::ceil(static_cast<double>(hi) * n / q) * q, 0.0, n));
  };
  int i0, i1, j0, j1;
  span(s0, s1, sw, x.Length(), i0, i1);
  span(t0, t1, sh, y.Length(), j0, j1);
  if (i1 <= i0 || j1 <= j0) return plan;
  const float sa = static_cast<float>(i0) / static_cast<float>(sw);
  const float sb = static_cast<float>(i1) / static_cast<float>(sw);
  const float ta = static_cast<float>(j0) / static_cast<float>(sh);
  const float tb = static_cast<float>(j1) / static_cast<float>(sh);
  a = a + x * sa + y * ta;
  x = x * (sb - sa);
  y = y * (tb - ta);

  plan.kind = CopyPlan::Kind::Copy;
  plan.src = {sx + i0, sy + j0, i1 - i0, j1 - j0};
  const float w = x.Length(), h = y.Length();
  plan.angle = std::atan2(x.y, x.x) * kRad2Deg;
  plan.mirrored = Vec2::Cross(x, y) < 0;
  const Vec2 center = a + (x + y) * 0.5f;
  plan.dst = {center.x - w * 0.5f, center.y - h * 0.5f, w, h};
  if (upright && static_cast<float>(sw) == rw && static_cast<float>(sh) == rh) {
    // Whole pixels, not the float sum that may fall a hair short and make SDL scale the part.
    plan.dst = {rx + static_cast<float>(i0), ry + static_cast<float>(j0),
                static_cast<float>(i1 - i0), static_cast<float>(j1 - j0)};
    plan.angle = 0;
  }
  plan.tint = {0, 0, 0, 0};
  for (const Vertex* q : quad) {
    plan.tint.r += q->color.r * 0.25f;
    plan.tint.g += q->color.g * 0.25f;
    plan.tint.b += q->color.b * 0.25f;
    plan.tint.a += q->color.a * 0.25f;
  }
  return plan;
}

}  // namespace engine
