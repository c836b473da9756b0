#include "game/data/levels/draw_level_config.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "game/data/content_report.h"

std::shared_ptr<LevelAsset> ParseDrawLevel(const engine::json::Json& j) {
  auto asset = ParseLevelRecord<DrawLevelConfig>(j);
  if (!asset) return nullptr;
  const auto& level = static_cast<const DrawLevelConfig&>(*asset);
  return OutlinesWithinCap("Draw", {{"hintLine", level.hintLine.size()},
                                    {"drawRegionLine", level.drawRegionLine.size()}})
             ? asset
             : nullptr;
}

void CheckDrawLevelRecord(const DrawLevelConfig& level, ContentReport& report) {
  const std::string& who = level.Who();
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
    const auto region = level.RegionPaths();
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
      int steps = static_cast<int>(std::ceil(engine::Vec2::Distance(a, b) / kStrokeSampleStep));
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
    float ratio = PolylineLength(level.hintLine) / level.hintLength * 100.0f;
    if (!(ratio > static_cast<float>(level.minPercent) &&
          ratio < static_cast<float>(level.maxPercent)))
      report.Error(
          "draw-winnable",
          fmt::format("{}: a stroke along the outline is {:.1f}% of hintLength, outside ({}, {})",
                      who, ratio, level.minPercent, level.maxPercent));
  }

  CheckPicture(level, report, "draw");
}

void CheckDrawLevel(const LevelAsset& asset, ContentReport& report,
                    const LevelCheckContext& context) {
  const auto* level = dynamic_cast<const DrawLevelConfig*>(&asset);
  if (!level) {
    report.Error("level-type", fmt::format("{} is not a Draw level", asset.path));
    return;
  }
  CheckDrawLevelRecord(*level, report);
  // The task line is the term named like the asset.
  context.requireTerm(level->name, fmt::format("task of {}", level->path));
}
