#include "game/data/levels/stroke_level.h"

#include <spdlog/spdlog.h>

#include "engine/resources/content_limits.h"

std::vector<std::vector<engine::Vec2>> StrokeLevel::RegionPaths() const {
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

bool OutlinesWithinCap(const char* kind,
                       std::initializer_list<std::pair<const char*, size_t>> outlines) {
  const size_t cap = engine::Limits().outlinePoints;
  for (const auto& [name, count] : outlines)
    if (count > cap) {
      spdlog::warn("{} level: {} has {} points; at most {} are loaded", kind, name, count, cap);
      return false;
    }
  return true;
}
