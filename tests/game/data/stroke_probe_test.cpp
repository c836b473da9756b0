// The sampling of outlines and the strokes the content rules try against a region.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics2d/collider2d.h"
#include "game/data/levels/draw_stroke.h"
#include "game/data/levels/stroke_probe.h"

namespace {

using engine::Vec2;

TEST(StrokeSampling, VisitsEveryStepAndStaysBounded) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::vector<Vec2> points;
    size_t visits;  // 0: at most kMaxPolylineSamples, more than a few
    bool fine;
  } cases[] = {
      {{{0, 0}, {1, 0}}, 5, true},             // 0, 0.25, 0.5, 0.75, 1
      {{{0, 0}, {1, 0}, {1, 0.5f}}, 7, true},  // each corner once
      {{{0, 0}, {0, 0}}, 2, true},             // a zero segment
      {{{0, 0}, {5e7f, 0}}, 0, false},         // once an endless walk
      {{{0, 0}, {1e30f, 0}, {-1e30f, 1}}, 0, false},
      {{{0, 0}, {1, 0}, {nan, 0}, {2, 0}}, 2, false},  // the points before it
  };
  for (const auto& c : cases) {
    size_t visits = 0;
    bool fine = SamplePolyline(c.points, 0.25f, [&](Vec2 p) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
      ++visits;
    });
    EXPECT_EQ(fine, c.fine) << c.points.size();
    if (c.visits)
      EXPECT_EQ(visits, c.visits) << c.points.size();
    else
      EXPECT_TRUE(visits > 2 && visits <= kMaxPolylineSamples) << visits;
  }
}

float Length(const std::vector<Vec2>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += Vec2::Distance(points[i - 1], points[i]);
  return length;
}

bool Inside(const RegionPaths& region, const std::vector<Vec2>& stroke) {
  bool inside = true;
  SamplePolyline(stroke, 0.01f,
                 [&](Vec2 p) { inside = inside && engine::geometry2d::PointInPaths(region, p); });
  return inside;
}

TEST(StrokeProbes, DashIsTheLongestStraightRunInside) {
  struct Case {
    const char* name;
    RegionPaths region;
    float dash;
  } cases[] = {
      {"square", {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}}, 2 * std::sqrt(2.0f)},
      // An L: the diagonal leaves it; the longest run grazes the inner corner.
      {"L", {{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}}, 4.2164f},
      // A ring held as one path (out, a slit, the hole backwards): a chord grazing the hole.
      {"ring",
       {{{-2, -2},
         {2, -2},
         {2, 2},
         {-2, 2},
         {-2, -2},
         {-1, -1},
         {-1, 1},
         {1, 1},
         {1, -1},
         {-1, -1}}},
       4.2164f},
  };
  for (const auto& c : cases) {
    std::vector<Vec2> dash = WidestDash(c.region);
    ASSERT_EQ(dash.size(), 2u) << c.name;
    EXPECT_NEAR(Length(dash), c.dash, 0.01f) << c.name;
    EXPECT_TRUE(Inside(c.region, dash)) << c.name;

    std::vector<Vec2> zigzag = ZigzagAlong(c.region, dash);
    EXPECT_GT(zigzag.size(), 2u) << c.name;
    EXPECT_TRUE(Inside(c.region, zigzag)) << c.name;
    // Twice the dash where the region has room, less where its walls close in.
    EXPECT_GT(Length(zigzag), 1.3f * Length(dash)) << c.name;
    EXPECT_LT(Length(zigzag), 2.01f * Length(dash)) << c.name;
  }
  EXPECT_TRUE(WidestDash({{{0, 0}, {1, 1}}}).empty());
}

TEST(StrokeProbes, AStrokeIsSampledAsTheGameSamplesIt) {
  DrawLevelConfig level;
  level.drawRegionLine = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  level.hintLength = 2;
  struct Case {
    std::vector<Vec2> path;
    bool inside;
    bool wins;
  } cases[] = {
      {{{1, 1}, {3, 1}}, true, true},                    // 100 %
      {{{1, 1}, {1.99f, 1}}, true, false},               // under half
      {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}, true, false},   // 300 %
      {{{-1, 1}, {1, 1}}, false, false},                 // starts outside
      {{{1, 1}, {3, 1}, {5, 1}, {3, 1}}, false, false},  // leaves and comes back
      {{{1, 1}, {1.03f, 1}}, true, false},               // one sampled point
  };
  for (const auto& c : cases) {
    DrawStrokePlay play = PlayDrawStroke(c.path, level);
    EXPECT_EQ(play.inside, c.inside) << c.path.size();
    EXPECT_EQ(play.wins, c.wins) << c.path.size() << " length " << play.length;
  }
  // Jitter closer than the sampling step adds no length.
  DrawStrokePlay jitter = PlayDrawStroke({{1, 1}, {1.02f, 1}, {1, 1}, {1.02f, 1}}, level);
  EXPECT_EQ(jitter.points, 1u);
  EXPECT_EQ(jitter.length, 0.0f);
}

}  // namespace
