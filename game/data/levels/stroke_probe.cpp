#include "game/data/levels/stroke_probe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics2d/collider2d.h"
#include "game/data/levels/stroke_level.h"

namespace {

// Corners of a large region taken into the dash search (its cost grows with their cube).
constexpr size_t kDashCorners = 160;
// How far short of a wall the zigzag turns, and how short a leg may be before it gives up.
constexpr float kWallMargin = 0.02f;
constexpr float kShortestLeg = 1e-3f;
// A quick scribble's teeth are about this far apart; a dash holds at most so many of them.
constexpr float kToothSpacing = 0.15f;
constexpr int kMostTeeth = 4096;

// Where the line p + s·u crosses the region's edges, as values of s.
std::vector<float> Crossings(const RegionPaths& region, engine::Vec2 p, engine::Vec2 u) {
  std::vector<float> out;
  for (const auto& path : region)
    for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      const engine::Vec2 a = path[j], e = path[i] - path[j];
      const float denominator = engine::Vec2::Cross(u, e);
      if (std::fabs(denominator) < 1e-9f) continue;  // parallel: its ends are crossed anyway
      const engine::Vec2 w = a - p;
      const float t = engine::Vec2::Cross(w, u) / denominator;
      if (t < -1e-6f || t > 1 + 1e-6f) continue;
      out.push_back(engine::Vec2::Cross(w, e) / denominator);
    }
  return out;
}

// The longest inside run of the line through a and b.
std::pair<engine::Vec2, engine::Vec2> LongestRun(const RegionPaths& region, engine::Vec2 a,
                                                 engine::Vec2 b) {
  const engine::Vec2 u = (b - a).Normalized();
  std::vector<float> s = Crossings(region, a, u);
  std::sort(s.begin(), s.end());
  float bestLength = 0, runStart = 0, bestStart = 0, bestEnd = 0;
  bool inRun = false;
  for (size_t k = 0; k + 1 < s.size(); ++k) {
    const bool inside = s[k + 1] - s[k] < 1e-6f || engine::geometry2d::PointInPaths(
                                                       region, a + u * ((s[k] + s[k + 1]) * 0.5f));
    if (inside && !inRun) runStart = s[k];
    inRun = inside;
    if (inside && s[k + 1] - runStart > bestLength) {
      bestLength = s[k + 1] - runStart;
      bestStart = runStart;
      bestEnd = s[k + 1];
    }
  }
  return {a + u * bestStart, a + u * bestEnd};
}

}  // namespace

std::vector<engine::Vec2> WidestDash(const RegionPaths& region) {
  std::vector<engine::Vec2> corners;
  size_t all = 0;
  for (const auto& path : region) all += path.size();
  if (all < 3) return {};
  const size_t stride = (all + kDashCorners - 1) / kDashCorners;
  size_t k = 0;
  for (const auto& path : region)
    for (const auto& p : path)
      if (k++ % stride == 0) corners.push_back(p);
  float best = 0;
  std::pair<engine::Vec2, engine::Vec2> dash;
  for (size_t i = 0; i < corners.size(); ++i)
    for (size_t j = i + 1; j < corners.size(); ++j) {
      if (engine::Vec2::Distance(corners[i], corners[j]) < 1e-6f) continue;
      auto run = LongestRun(region, corners[i], corners[j]);
      float length = engine::Vec2::Distance(run.first, run.second);
      if (length > best) {
        best = length;
        dash = run;
      }
    }
  if (!(best > 2 * kShortestLeg)) return {};
  // Its ends lie on the walls; a hair inward they are plainly inside.
  const engine::Vec2 in = (dash.second - dash.first).Normalized() * kShortestLeg;
  return {dash.first + in, dash.second - in};
}

std::vector<engine::Vec2> ZigzagAlong(const RegionPaths& region,
                                      const std::vector<engine::Vec2>& dash) {
  if (dash.size() != 2) return dash;
  const engine::Vec2 d = (dash[1] - dash[0]).Normalized();
  const engine::Vec2 n{-d.y, d.x};
  const float length = engine::Vec2::Distance(dash[0], dash[1]);
  const int teeth =
      std::clamp(static_cast<int>(std::lround(length / kToothSpacing)), 2, kMostTeeth);
  const float spacing = length / static_cast<float>(teeth);
  // Teeth at 60 degrees to the dash make the zigzag twice its length, as a quick scribble is.
  const float highest = std::sqrt(3.0f) * 0.5f * spacing;
  auto inside = [&](engine::Vec2 a, engine::Vec2 b) {
    bool in = true;
    SamplePolyline({a, b}, kStrokeSampleStep / 2,
                   [&](engine::Vec2 p) { in = in && engine::geometry2d::PointInPaths(region, p); });
    return in;
  };
  std::vector<engine::Vec2> out{dash[0]};
  for (int k = 1; k < teeth; ++k) {
    const engine::Vec2 station = dash[0] + d * (spacing * static_cast<float>(k));
    const engine::Vec2 u = n * (k % 2 ? 1.0f : -1.0f);
    float room = std::numeric_limits<float>::infinity();
    for (float s : Crossings(region, station, u))
      if (s > 1e-5f) room = std::min(room, s);
    float height = std::min(highest, room - kWallMargin);
    engine::Vec2 tip = station;
    // A wall that bends between two teeth: lower the tooth until both its legs stay inside.
    for (int tries = 0; tries < 4 && height > kShortestLeg; ++tries, height *= 0.5f) {
      engine::Vec2 candidate = station + u * height;
      if (inside(out.back(), candidate)) {
        tip = candidate;
        break;
      }
    }
    out.push_back(tip);
  }
  out.push_back(dash[1]);
  return out;
}

std::vector<ProbeStroke> ProbeStrokes(const std::vector<engine::Vec3>& outline,
                                      const RegionPaths& region) {
  std::vector<ProbeStroke> out;
  if (outline.size() >= 2 &&
      engine::Vec2::Distance(outline.front().xy(), outline.back().xy()) > kShortestLeg)
    out.push_back({"the straight chord between the outline's ends",
                   {outline.front().xy(), outline.back().xy()}});
  std::vector<engine::Vec2> dash = WidestDash(region);
  if (!dash.empty()) {
    out.push_back({"a straight dash across the region's widest span", dash});
    out.push_back({"a zigzag inside the region", ZigzagAlong(region, dash)});
  }
  return out;
}
