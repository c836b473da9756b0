#include "engine/render/quad_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Corners top-left, top-right, bottom-right, bottom-left of a w x h rectangle turned by
// `angle` degrees about its centre (target pixels, y down), with the UVs of `uv`; mirrored
// puts the texture's top row at the bottom.
std::vector<Vertex> Quad(Vec2 center, float w, float h, float angle, bool mirrored,
                         UvRect uv = {}) {
  const float r = angle * kDeg2Rad;
  const Vec2 ex{std::cos(r), std::sin(r)}, ey{-std::sin(r), std::cos(r)};
  auto at = [&](float sx, float sy) { return center + ex * (sx * w) + ey * (sy * h); };
  float vTop = mirrored ? uv.v1 : uv.v0, vBottom = mirrored ? uv.v0 : uv.v1;
  Color c{1, 1, 1, 0.5f};
  return {{at(-0.5f, -0.5f), c, {uv.u0, vTop}},
          {at(0.5f, -0.5f), c, {uv.u1, vTop}},
          {at(0.5f, 0.5f), c, {uv.u1, vBottom}},
          {at(-0.5f, 0.5f), c, {uv.u0, vBottom}}};
}

QuadCorners Corners(const std::vector<Vertex>& v) { return {&v[0], &v[1], &v[2], &v[3]}; }

// The texel (of the whole quad's mapping) a target point shows, or -1 outside the quad or
// within two pixels of its edge (SDL rounds the quad to whole pixels).
struct Texel {
  float x = -1, y = -1;
};
Texel WholeTexel(const std::vector<Vertex>& v, Vec2 p, int texW, int texH) {
  // v[0] has uv (u0, v0) unless mirrored; use the UV-sorted frame like the planner does.
  const Vertex* o = &v[0];
  for (const Vertex& q : v)
    if (q.uv.x <= o->uv.x && q.uv.y <= o->uv.y) o = &q;
  const Vertex *ux = nullptr, *vy = nullptr;
  for (const Vertex& q : v) {
    if (&q == o) continue;
    if (std::fabs(q.uv.y - o->uv.y) < 1e-4f) ux = &q;
    if (std::fabs(q.uv.x - o->uv.x) < 1e-4f) vy = &q;
  }
  Vec2 x = ux->position - o->position, y = vy->position - o->position;
  float det = Vec2::Cross(x, y);
  float s = Vec2::Cross(p - o->position, y) / det, t = Vec2::Cross(x, p - o->position) / det;
  const float ms = 2 / x.Length(), mt = 2 / y.Length();
  if (s < ms || s >= 1 - ms || t < mt || t >= 1 - mt) return {};
  float u = o->uv.x + (ux->uv.x - o->uv.x) * s, w = o->uv.y + (vy->uv.y - o->uv.y) * t;
  return {u * static_cast<float>(texW), w * static_cast<float>(texH)};
}

// The texel the plan's copy puts at a target point (SDL turns dst about its centre).
Texel PlanTexel(const CopyPlan& plan, Vec2 p) {
  const float r = -plan.angle * kDeg2Rad;
  Vec2 d = p - plan.dst.center();
  Vec2 local{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
  if (plan.mirrored) local.y = -local.y;
  float s = local.x / plan.dst.width + 0.5f, t = local.y / plan.dst.height + 0.5f;
  if (s < 0 || s >= 1 || t < 0 || t >= 1) return {};
  return {static_cast<float>(plan.src.x) + s * static_cast<float>(plan.src.w),
          static_cast<float>(plan.src.y) + t * static_cast<float>(plan.src.h)};
}

TEST(QuadPlanTest, CutCopiesShowTheSameTexelsOnTheTarget) {
  const Rect clip{0, 0, 270, 480};
  const int tex = 2048;
  struct Case {
    std::string name;
    std::vector<Vertex> quad;
    bool cut;  // most of the texture is left out
    Vec2 texelsPerPixel;
  };
  const Case cases[] = {
      {"on screen", Quad({135, 240}, 200, 300, 0, false), false, {10.2f, 6.8f}},
      {"huge upright", Quad({640, 650}, 1920, 1920, 0, false), true, {1.07f, 1.07f}},
      {"huge turned", Quad({-400, 300}, 1728, 864, 25, false), true, {1.19f, 2.37f}},
      {"huge turned and mirrored", Quad({-400, 300}, 1728, 864, 25, true), true, {1.19f, 2.37f}},
      {"huge, part of a sheet",
       Quad({900, 900}, 1900, 1900, 0, false, {0.25f, 0.5f, 0.75f, 1}),
       true,
       {0.54f, 0.54f}},
      {"huge, upside down", Quad({600, -500}, 2000, 2000, 180, false), true, {1.02f, 1.02f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyPlan plan = PlanTexturedCopy(Corners(c.quad), tex, tex, clip);
    ASSERT_EQ(plan.kind, CopyPlan::Kind::Copy);
    EXPECT_GE(plan.src.x, 0);
    EXPECT_GE(plan.src.y, 0);
    EXPECT_LE(plan.src.x + plan.src.w, tex);
    EXPECT_LE(plan.src.y + plan.src.h, tex);
    EXPECT_EQ(static_cast<double>(plan.src.w) * plan.src.h < 0.25 * tex * tex, c.cut);
    EXPECT_NEAR(plan.tint.a, 0.5f, 1e-5f);
    // Every pixel of the clip that the whole quad covers shows the same texel (within the
    // rounding to whole pixels) through the cut copy.
    int covered = 0;
    for (int y = 0; y < 480; y += 3)
      for (int x = 0; x < 270; x += 3) {
        Vec2 p{x + 0.5f, y + 0.5f};
        Texel whole = WholeTexel(c.quad, p, tex, tex);
        if (whole.x < 0) continue;
        ++covered;
        Texel part = PlanTexel(plan, p);
        ASSERT_GE(part.x, 0) << "pixel " << x << "," << y << " left out";
        ASSERT_NEAR(part.x, whole.x, 1.5f * c.texelsPerPixel.x) << "pixel " << x << "," << y;
        ASSERT_NEAR(part.y, whole.y, 1.5f * c.texelsPerPixel.y) << "pixel " << x << "," << y;
      }
    EXPECT_GT(covered, 0);
  }
}

TEST(QuadPlanTest, QuadsOffTheClipOrWithoutARectOfUvs) {
  const Rect clip{0, 0, 270, 480};
  auto away = Quad({-2000, 240}, 1000, 1000, 10, false);
  EXPECT_EQ(PlanTexturedCopy(Corners(away), 512, 512, clip).kind, CopyPlan::Kind::Nothing);
  auto skewed = Quad({135, 240}, 100, 100, 0, false);
  skewed[2].uv = {0.7f, 0.8f};
  EXPECT_EQ(PlanTexturedCopy(Corners(skewed), 512, 512, clip).kind, CopyPlan::Kind::NotARect);
  auto empty = Quad({135, 240}, 100, 100, 0, false, {0.5f, 0, 0.5f, 1});
  EXPECT_EQ(PlanTexturedCopy(Corners(empty), 512, 512, clip).kind, CopyPlan::Kind::Nothing);
}

TEST(QuadPlanTest, UprightFillsAreOneColourRectanglesMetAlongADiagonal) {
  auto quad = Quad({50, 40}, 30, 20, 0, false);
  // The render context hands corners as: own corner, shared, other's own, shared.
  std::vector<Vertex> diagonal = {quad[0], quad[1], quad[2], quad[3]};
  auto fill = AsUprightFill(Corners(diagonal));
  ASSERT_TRUE(fill.has_value());
  EXPECT_EQ(fill->rect, (Rect{35, 30, 30, 20}));
  EXPECT_FLOAT_EQ(fill->color.a, 0.5f);

  std::vector<Vertex> sharedSide = {quad[0], quad[1], quad[3], quad[2]};
  EXPECT_FALSE(AsUprightFill(Corners(sharedSide)).has_value());
  std::vector<Vertex> twoColours = diagonal;
  twoColours[2].color = {1, 0, 0, 0.5f};
  EXPECT_FALSE(AsUprightFill(Corners(twoColours)).has_value());
  auto turned = Quad({50, 40}, 30, 20, 10, false);
  EXPECT_FALSE(AsUprightFill(Corners(turned)).has_value());
}

}  // namespace
}  // namespace engine::test
