/*
 * Reads Draw level records and checks that each can be won by tracing its hint and not by
 * scribbling. The checks measure the outline and region first, then play strokes through
 * PlayDrawStroke, the same rule the mode uses, so the verdict matches play. Findings go into the
 * report and the checks carry on after an error, so one run can list several faults; later steps
 * are guarded by the conditions they need.
 */
#include "game/data/levels/draw_level_config.h"

#include <fmt/format.h>

#include <vector>

#include "engine/physics2d/collider2d.h"
#include "game/data/content_report.h"
#include "game/data/levels/draw_stroke.h"
#include "game/data/levels/stroke_probe.h"

std::shared_ptr<LevelAsset> ParseDrawLevel(const engine::json::Json& j) {
  auto asset = ParseLevelRecord<DrawLevelConfig>(j);
  if (!asset) return nullptr;
  // The cast relies on ParseLevelRecord having been asked for exactly this type.
  const auto& level = static_cast<const DrawLevelConfig&>(*asset);
  return OutlinesWithinCap("Draw", {{"hintLine", level.hintLine.size()},
                                    {"drawRegionLine", level.drawRegionLine.size()}})
             ? asset
             : nullptr;
}

void CheckDrawLevelRecord(const DrawLevelConfig& level, ContentReport& report) {
  const std::string& who = level.Who();
  // Written as a negation so that NaN is reported too; a plain "<= 0" would let it through.
  if (!(level.hintLength > 0))
    report.Error("draw-hint-length",
                 fmt::format("{}: hintLength {} can never be matched; it must be above 0", who,
                             level.hintLength));
  if (level.hintLine.size() < 2)
    report.Error("draw-hint-line",
                 fmt::format("{}: hintLine has {} points; at least 2", who, level.hintLine.size()));
  // Equal bounds fail as well, because a winning length must lie strictly between them.
  if (level.minPercent >= level.maxPercent)
    report.Error("draw-winnable", fmt::format("{}: minPercent {} is not below maxPercent {}", who,
                                              level.minPercent, level.maxPercent));

  // Fewer than three points enclose no area, so the checks that need a region are skipped after
  // this error.
  const bool hasRegion = level.drawRegionLine.size() >= 3;
  if (!hasRegion)
    report.Error("draw-region",
                 fmt::format("{}: drawRegionLine has {} points; a region needs at least 3", who,
                             level.drawRegionLine.size()));
  const auto region = level.RegionPaths();
  const std::vector<engine::Vec2> closed = ClosedOutline(level.hintLine);
  if (hasRegion) {
    // The hint and the tutorial hand show the outline closed: all of that must lie inside.
    int outside = 0;
    engine::Vec2 firstOutside;
    // Points along the edges are tested, not just the corners: in a region with a notch, both ends
    // of an edge can be inside while its middle is outside.
    bool sampled = SamplePolyline(closed, kStrokeSampleStep, [&](engine::Vec2 p) {
      if (engine::geometry2d::PointInPaths(region, p)) return;
      // Every miss is counted but only the first position is kept, which gives the message one
      // place to look.
      if (outside++ == 0) firstOutside = p;
    });
    if (!sampled)
      report.Error("draw-hint-line",
                   fmt::format("{}: hintLine has points that are not finite or lie far off "
                               "any screen",
                               who));
    if (outside > 0)
      report.Error("draw-region", fmt::format("{}: the region does not hold the outline as the "
                                              "hint shows it, closed ({} samples outside, the "
                                              "first at {:.3f}, {:.3f})",
                                              who, outside, firstOutside.x, firstOutside.y));
  }

  // A player who traces the hint exactly must win; one who scribbles must not.
  if (level.hintLength > 0 && level.hintLine.size() >= 2) {
    float ratio = PolylineLength(level.hintLine) / level.hintLength * 100.0f;
    // Adds the closing leg, from the outline's last point back to its first, which hintLine itself
    // lacks. With a hintLine 9 long, a gap of 1 and hintLength 10, the ratio is 90 + 10 = 100%,
    // inside the default limits of 50 and 200.
    ratio += engine::Vec2::Distance(closed.front(), closed[closed.size() - 2]) / level.hintLength *
             100.0f;
    // The negated form also catches a NaN ratio. The stroke is played only when this estimate
    // passes, so one level does not get both messages.
    if (!(ratio > static_cast<float>(level.minPercent) &&
          ratio < static_cast<float>(level.maxPercent)))
      report.Error("draw-winnable",
                   fmt::format("{}: a stroke along the closed outline is {:.1f}% of hintLength, "
                               "outside ({}, {})",
                               who, ratio, level.minPercent, level.maxPercent));
    else if (hasRegion && !PlayDrawStroke(closed, level).wins)
      report.Error("draw-winnable",
                   fmt::format("{}: a stroke traced along the closed outline does not win", who));
  }
  // Too many corners brings a warning, not an error: the level may be fine, but no scribble was
  // tried on it.
  if (hasRegion && level.hintLength > 0 && level.drawRegionLine.size() > kMostProbedCorners)
    report.Warn("content-size",
                fmt::format("{}: drawRegionLine has {} points; the scribble checks take regions "
                            "of at most {}, so none was tried",
                            who, level.drawRegionLine.size(), kMostProbedCorners));
  else if (hasRegion && level.hintLength > 0)
    for (const ProbeStroke& probe : ProbeStrokes(level.hintLine, region)) {
      // A probe wins only if it stays inside the region and its length fits, so an error here
      // means the limits or the region are too generous.
      DrawStrokePlay play = PlayDrawStroke(probe.points, level);
      if (play.wins)
        report.Error("draw-scribble",
                     fmt::format("{}: {} wins ({:.0f}% of hintLength, wins between {} and {})", who,
                                 probe.name, play.length / level.hintLength * 100.0f,
                                 level.minPercent, level.maxPercent));
    }

  // Runs whatever was found above, since the picture does not depend on the outline.
  CheckPicture(level, report, "draw");
}

void CheckDrawLevel(const LevelAsset& asset, ContentReport& report,
                    const LevelCheckContext& context) {
  const auto* level = LevelRecordOf<DrawLevelConfig>(asset, report, "a Draw level");
  // An asset of another type stops here, before any field of a Draw level is read.
  if (!level) return;
  CheckDrawLevelRecord(*level, report);
  // The task line is the term named like the asset.
  context.requireTerm(level->name, fmt::format("task of {}", level->path));
}
