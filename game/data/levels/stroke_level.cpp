/*
 * Supplies the outline geometry of stroke levels and the cap on their point counts. RegionPaths
 * and ClosedOutline flatten world points to the x-y plane, and SamplePolyline walks such points
 * finely enough for tests while limiting the points it adds in between.
 */
#include "game/data/levels/stroke_level.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

#include "engine/resources/content_limits.h"

std::vector<std::vector<engine::Vec2>> StrokeLevel::RegionPaths() const {
  // There is always one path, so an empty outline gives a single empty polygon, not an empty list.
  std::vector<std::vector<engine::Vec2>> paths(1);
  paths[0].reserve(drawRegionLine.size());
  for (const auto& p : drawRegionLine) paths[0].push_back(p.xy());
  return paths;
}

float PolylineLength(const std::vector<engine::Vec3>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i)
    length += engine::Vec2::Distance(points[i - 1].xy(), points[i].xy());
  return length;
}

std::vector<engine::Vec2> ClosedOutline(const std::vector<engine::Vec3>& points) {
  std::vector<engine::Vec2> out;
  out.reserve(points.size() + 1);
  for (const auto& p : points) out.push_back(p.xy());
  // Three points become four. The guard matters because an empty vector has no front to repeat.
  if (!out.empty()) out.push_back(out.front());
  return out;
}

bool SamplePolyline(const std::vector<engine::Vec2>& points, float step,
                    const std::function<void(engine::Vec2)>& visit) {
  // A point that is not finite has no place to sample from: visit the points before it.
  for (size_t i = 0; i < points.size(); ++i)
    if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
      // The scan runs before any visit, so points after the bad one are left out even when they
      // are finite.
      for (size_t k = 0; k < i; ++k) visit(points[k]);
      return false;
    }
  // Lengths in double: a float sum of absurd coordinates overflows to infinity.
  double total = 0;
  for (size_t i = 1; i < points.size(); ++i)
    total += std::hypot(static_cast<double>(points[i].x) - points[i - 1].x,
                        static_cast<double>(points[i].y) - points[i - 1].y);
  // Corners are visited in any case, so only the rest of the cap is free for points between them:
  // 4 corners leave 65,532.
  const double budget =
      static_cast<double>(kMaxPolylineSamples) - static_cast<double>(points.size());
  // A step that is zero, negative or not a number falls back to 1.
  double spacing = step > 0 ? step : 1.0;
  bool fine = true;
  if (budget <= 0) {
    // Infinite spacing makes every segment's step count 0, so only the corners are visited.
    // Exactly as many corners as the cap still counts as fine.
    spacing = std::numeric_limits<double>::infinity();
    fine = points.size() <= kMaxPolylineSamples;
  } else if (total / spacing > budget) {
    // Spreads the budget over the whole length: 131,064 units with 65,532 free points gives a
    // spacing of 2.
    spacing = total / budget;
    fine = false;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    visit(points[i]);
    if (i + 1 == points.size()) break;
    const engine::Vec2 a = points[i], b = points[i + 1];
    const double d = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    // The count is bounded by the budget above, so it fits an integer.
    const auto steps = static_cast<size_t>(std::ceil(d / spacing));
    // Both ends are visited as corners, so only inner points are added. A segment of 0.1 at
    // spacing 0.04 rounds up to 3 pieces and gets points at one and two thirds.
    for (size_t s = 1; s < steps; ++s)
      visit(engine::Vec2::Lerp(
          a, b, static_cast<float>(static_cast<double>(s) / static_cast<double>(steps))));
  }
  return fine;
}

bool OutlinesWithinCap(const char* kind,
                       std::initializer_list<std::pair<const char*, size_t>> outlines) {
  const size_t cap = engine::Limits().outlinePoints;
  // The first outline over the cap ends the check, so the log names that one alone.
  for (const auto& [name, count] : outlines)
    if (count > cap) {
      spdlog::warn("{} level: {} has {} points; at most {} are loaded", kind, name, count, cap);
      return false;
    }
  return true;
}
