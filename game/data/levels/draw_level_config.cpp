#include "game/data/levels/draw_level_config.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/resources/content_limits.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/data/content_report.h"

namespace {

// The spacing at which the stroke is sampled in play; the outline is tested as finely.
constexpr float kSampleStep = 0.04f;

float OpenLength(const std::vector<engine::Vec3>& points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i)
    length += engine::Vec2::Distance(points[i - 1].xy(), points[i].xy());
  return length;
}

}  // namespace

std::shared_ptr<LevelAsset> ParseDrawLevel(const engine::json::Json& j) {
  auto asset = ParseLevelRecord<DrawLevelConfig>(j);
  if (!asset) return nullptr;
  const auto& level = static_cast<const DrawLevelConfig&>(*asset);
  // An outline far beyond any real level takes the stroke check and the hint a minute a frame.
  const size_t cap = engine::Limits().outlinePoints;
  for (const auto& [name, line] : {std::pair{"hintLine", &level.hintLine},
                                   std::pair{"drawRegionLine", &level.drawRegionLine}}) {
    if (line->size() > cap) {
      spdlog::warn("Draw level: {} has {} points; at most {} are loaded", name, line->size(), cap);
      return nullptr;
    }
  }
  return asset;
}

std::string DrawLevelConfig::Anim3() const {
  if (anim2.empty()) return "3";
  return anim2.substr(0, anim2.size() - 1) + "3";
}

void CheckDrawLevelRecord(const DrawLevelConfig& level, ContentReport& report) {
  const std::string& who = level.path.empty() ? level.name : level.path;
  if (!(level.hintLength > 0))
    report.Error("draw-hint-length",
                 fmt::format("{}: hintLength {} can never be matched; it must be above 0", who,
                             level.hintLength));
  if (level.hintLine.size() < 2)
    report.Error("draw-hint-line",
                 fmt::format("{}: hintLine has {} points; at least 2", who, level.hintLine.size()));
  if (level.minPercent >= level.maxPercent)
    report.Error("draw-winnable", fmt::format("{}: minPercent {} is not below maxPercent {}", who,
                                              level.minPercent, level.maxPercent));

  if (level.drawRegionLine.size() < 3) {
    report.Error("draw-region",
                 fmt::format("{}: drawRegionLine has {} points; a region needs at least 3", who,
                             level.drawRegionLine.size()));
  } else {
    std::vector<std::vector<engine::Vec2>> region(1);
    for (const auto& p : level.drawRegionLine) region[0].push_back(p.xy());
    int outside = 0;
    engine::Vec2 firstOutside;
    auto test = [&](engine::Vec2 p) {
      if (engine::geometry2d::PointInPaths(region, p)) return;
      if (outside++ == 0) firstOutside = p;
    };
    for (size_t i = 0; i < level.hintLine.size(); ++i) {
      engine::Vec2 a = level.hintLine[i].xy();
      test(a);
      if (i + 1 == level.hintLine.size()) break;
      engine::Vec2 b = level.hintLine[i + 1].xy();
      int steps = static_cast<int>(std::ceil(engine::Vec2::Distance(a, b) / kSampleStep));
      for (int s = 1; s < steps; ++s)
        test(engine::Vec2::Lerp(a, b, static_cast<float>(s) / static_cast<float>(steps)));
    }
    if (outside > 0)
      report.Error("draw-region", fmt::format("{}: the region does not hold the outline ({} "
                                              "samples outside, the first at {:.3f}, {:.3f})",
                                              who, outside, firstOutside.x, firstOutside.y));
  }

  // A player who traces the outline exactly must win.
  if (level.hintLength > 0 && level.hintLine.size() >= 2) {
    float ratio = OpenLength(level.hintLine) / level.hintLength * 100.0f;
    if (!(ratio > static_cast<float>(level.minPercent) &&
          ratio < static_cast<float>(level.maxPercent)))
      report.Error(
          "draw-winnable",
          fmt::format("{}: a stroke along the outline is {:.1f}% of hintLength, outside ({}, {})",
                      who, ratio, level.minPercent, level.maxPercent));
  }

  auto picture =
      level.assetAndroid.empty() ? nullptr : engine::SkeletonData::Load(level.assetAndroid);
  if (!picture) {
    report.Error("draw-picture", fmt::format("{}: picture \"{}\" is missing or does not load", who,
                                             level.assetAndroid));
    return;
  }
  std::vector<std::string> animations = {level.anim1, level.anim2};
  if (level.hasAnim3) animations.push_back(level.Anim3());
  for (const auto& name : animations)
    if (name.empty() || !picture->FindAnimation(name))
      report.Error("draw-animation", fmt::format("{}: picture {} has no animation \"{}\"", who,
                                                 level.assetAndroid, name));
}

void CheckDrawLevel(const LevelAsset& asset, ContentReport& report,
                    const RequireTerm& requireTerm) {
  const auto* level = dynamic_cast<const DrawLevelConfig*>(&asset);
  if (!level) {
    report.Error("level-type", fmt::format("{} is not a Draw level", asset.path));
    return;
  }
  CheckDrawLevelRecord(*level, report);
  // The task line is the term named like the asset.
  requireTerm(level->name, fmt::format("task of {}", level->path));
}
