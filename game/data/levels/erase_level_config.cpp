/*
 * Reads Erase level records from JSON and runs the content rules on them. ParseEraseLevel builds
 * the record and refuses it when one of its point or circle lists is over the cap. CheckEraseLevel
 * works on a loaded asset: it recovers the record, passes it to CheckEraseLevelRecord, then
 * applies the rules that depend on the rest of the pack. Findings go into the shared ContentReport
 * and checking goes on, so one pass can name several problems. Rules that need a real region are
 * skipped where the outline is too short to give one.
 */
#include "game/data/levels/erase_level_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/physics2d/collider2d.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/data/content_report.h"
#include "game/data/levels/erase_rub.h"

namespace {

// The main camera shows 10 units of height at every screen shape; the width follows the shape.
constexpr float kViewHalfHeight = 5.0f;
struct ScreenShape {
  const char* name;
  float aspect;  // width over height
};
// The portrait shapes the in-level screen is made for: the narrowest and the widest phones
// and the tablet.
constexpr ScreenShape kShapes[] = {{"9:16", 9.0f / 16}, {"9:21", 9.0f / 21}, {"3:4", 3.0f / 4}};

// Grid step of the search for a single point that touches the circles needed.
constexpr float kTapSearchStep = 0.01f;

// The most circles one finger point inside the region touches.
int MostCirclesUnderOnePoint(const EraseLevelConfig& level, float reach) {
  const auto region = level.RegionPaths();
  // The box starts inside out so that the first circle sets all four sides. With no circles it
  // stays that way, neither loop runs and the result is 0.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& c : level.drawRegions) {
    float r = c.Radius + reach;
    x0 = std::min(x0, c.Position.x - r);
    x1 = std::max(x1, c.Position.x + r);
    y0 = std::min(y0, c.Position.y - r);
    y1 = std::max(y1, c.Position.y + r);
  }
  int best = 0;
  // Counts the circles touched from p. The polygon test runs only for a point that would beat the
  // best so far, since its result cannot matter for the others.
  auto count = [&](engine::Vec2 p) {
    int n = 0;
    for (const auto& c : level.drawRegions) n += CircleTouched(c, p, reach);
    if (n > best && engine::geometry2d::PointInPaths(region, p)) best = n;
  };
  // The centres are tried on their own because the grid need not land on them, and a small circle
  // standing alone is surely touched from its centre.
  for (const auto& c : level.drawRegions) count(c.Position.xy());
  // The cost grows with the area of the box: 4 by 4 units is about 160,000 points, each tested
  // against every circle.
  for (float y = y0; y <= y1; y += kTapSearchStep)
    for (float x = x0; x <= x1; x += kTapSearchStep) count({x, y});
  return best;
}

}  // namespace

std::shared_ptr<LevelAsset> ParseEraseLevel(const engine::json::Json& j) {
  auto asset = ParseLevelRecord<EraseLevelConfig>(j);
  if (!asset) return nullptr;
  // The cast needs no check, because ParseLevelRecord has just built this very type.
  const auto& level = static_cast<const EraseLevelConfig&>(*asset);
  // A list exactly at the cap still passes. One list over it drops the whole level, and
  // LoadLevelAsset then reports the null as a record that does not fit its kind.
  return OutlinesWithinCap("Erase", {{"hintLine", level.hintLine.size()},
                                     {"drawRegionLine", level.drawRegionLine.size()},
                                     {"tutorialPath", level.tutorialPath.size()},
                                     {"drawRegions", level.drawRegions.size()}})
             ? asset
             : nullptr;
}

bool IsCoverSlot(std::string_view slotName) {
  // The match is exact and case-sensitive: "cover" and "cover_2" count, "cover2" and "covers" do
  // not.
  return slotName == "cover" || slotName.starts_with("cover_");
}

void CheckEraseLevelRecord(const EraseLevelConfig& level, ContentReport& report,
                           bool teachesByDefault) {
  const std::string& who = level.Who();
  if (level.hintLine.size() < 2)
    report.Error("erase-hint-line",
                 fmt::format("{}: hintLine has {} points; the paid hint needs at least 2", who,
                             level.hintLine.size()));
  // Kept as a flag because the circle, rub and tap rules below make sense only against a real
  // polygon.
  const bool hasRegion = level.drawRegionLine.size() >= 3;
  if (!hasRegion)
    report.Error("erase-region",
                 fmt::format("{}: drawRegionLine has {} points; a region needs at least 3", who,
                             level.drawRegionLine.size()));
  const auto region = level.RegionPaths();
  for (size_t i = 0; i < level.drawRegions.size(); ++i) {
    const DrawRegionConfig& c = level.drawRegions[i];
    // Written as a negated comparison so that a radius that is not a number is reported too.
    if (!(c.Radius > 0))
      report.Error("erase-circle", fmt::format("{}: circle C{} has radius {}; it must be above 0",
                                               who, i + 1, c.Radius));
    // Only the centre has to lie inside; the rim may cross the border. Reports count circles from
    // 1, so C1 is drawRegions[0].
    if (hasRegion && !engine::geometry2d::PointInPaths(region, c.Position.xy()))
      report.Error("erase-circle",
                   fmt::format("{}: circle C{} at {:.3f}, {:.3f} lies outside the region", who,
                               i + 1, c.Position.x, c.Position.y));
  }
  // Both ends are allowed here, but 0 percent makes the circles needed 0, which the tap rule below
  // reports once the level has a region and a circle.
  const bool percentOk = level.percent >= 0 && level.percent <= 100;
  if (!percentOk)
    report.Error("erase-percent",
                 fmt::format("{}: percent {} is outside 0 to 100{}", who, level.percent,
                             level.percent > 100 ? "; the level could never be won" : ""));

  const int circles = static_cast<int>(level.drawRegions.size());
  // The need stays fractional: 5 circles at 50 percent need 2.5, so 2 touched are too few and 3
  // are enough.
  const double needed = EraseCirclesNeeded(circles, level.percent);
  if (level.tutorialPath.size() < 2) {
    std::string message = fmt::format(
        "{}: tutorialPath has {} points; the tutorial hand and the winnable check "
        "need at least 2",
        who, level.tutorialPath.size());
    // The finding keeps one rule name and changes only its severity, as a level that teaches by
    // default depends on this path for its hand.
    if (teachesByDefault)
      report.Error("erase-tutorial-path", message + " (the level teaches)");
    else
      report.Warn("erase-tutorial-path", message);
  } else if (hasRegion) {
    // A player who rubs as the tutorial hand shows must win.
    RubPlay play = PlayRub(level.tutorialPath, level);
    // Leaving the region loses whatever was touched, so the circle count is judged only for a rub
    // that stayed inside.
    if (!play.inside)
      report.Error("erase-winnable",
                   fmt::format("{}: a rub along tutorialPath leaves the region", who));
    else if (static_cast<double>(play.touched.size()) < needed)
      report.Error("erase-winnable",
                   fmt::format("{}: a rub along tutorialPath touches {} circles; {} needed", who,
                               play.touched.size(), needed));
  }

  // Without circles the need is 0 and any point would meet it, so the tap rule is skipped, as it
  // is for a percent out of range.
  if (hasRegion && circles > 0 && percentOk) {
    // The reach is the same half brush that PlayRub uses by default, so tap and rub are measured
    // alike.
    int most = MostCirclesUnderOnePoint(level, kEraseBrushSize * 0.5f);
    // With 3 circles at 30 percent the need is 0.9, so touching a single circle is already
    // reported.
    if (static_cast<double>(most) >= needed)
      report.Error("erase-tap", fmt::format("{}: one tap touches {} circles and {} win the level",
                                            who, most, needed));
  }

  for (const ScreenShape& shape : kShapes) {
    // The half widths come to about 2.81 for 9:16, 2.14 for 9:21 and 3.75 for 3:4. A corner at x =
    // 3 is therefore reported for both phone shapes but not for the tablet.
    float halfWidth = kViewHalfHeight * shape.aspect;
    // Testing the corners is enough: the view is a rectangle, so an edge between two corners
    // inside it cannot leave it.
    for (const auto& p : level.drawRegionLine)
      if (std::fabs(p.x) > halfWidth || std::fabs(p.y) > kViewHalfHeight) {
        report.Error("erase-fits-view",
                     fmt::format("{}: the region reaches {:.3f}, {:.3f}, outside the {} view "
                                 "(half width {:.3f})",
                                 who, p.x, p.y, shape.name, halfWidth));
        // One corner outside is enough for a shape; the next shape is still tested.
        break;
      }
  }

  // A null picture has already been reported by CheckPicture, so the cover rule adds nothing for
  // it.
  if (auto picture = CheckPicture(level, report, "erase")) {
    bool cover = std::any_of(picture->slots().begin(), picture->slots().end(),
                             [](const engine::SlotData& s) { return IsCoverSlot(s.name); });
    if (!cover)
      report.Error("erase-cover", fmt::format("{}: picture {} has no cover slot to rub away", who,
                                              level.assetAndroid));
  }
}

void CheckEraseLevel(const LevelAsset& asset, ContentReport& report,
                     const LevelCheckContext& context) {
  const auto* level = LevelRecordOf<EraseLevelConfig>(asset, report, "an Erase level");
  // The wrong type has been reported by now, and no other rule can run without the record.
  if (!level) return;
  CheckEraseLevelRecord(*level, report, context.teachesByDefault);
  if (context.claimId) {
    // Asking also claims the id, so this must run once per asset; a second call would find the id
    // already taken.
    std::string first = context.claimId(level->id);
    if (!first.empty())
      report.Error("erase-id", fmt::format("{}: id {} is also {}'s; the force-hint list keys "
                                           "Erase levels by id",
                                           level->Who(), level->id, first));
  }
  if (context.requireTerm) context.requireTerm(level->name, fmt::format("task of {}", level->path));
}
