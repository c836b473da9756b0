/*
 * Guards X-ray levels at two points. Parsing refuses a record with an unknown kind or oversized
 * lists and logs why; the content checks go further and add findings to a ContentReport without
 * changing the level. CheckXrayLevel narrows the asset's type and hands it to
 * CheckXrayLevelRecord, which first tests pieces and reach from the record, then loads the picture
 * to test animations and slots. The kind steers many of the rules: Bone, Drag and Tap each tighten
 * or relax some.
 */
#include "game/data/levels/xray_level_config.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/resources/content_limits.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/data/content_report.h"
#include "game/data/levels/xray_level_rules.h"

namespace {

// Lists beyond any real level only slow every frame's find pass and the hint.
constexpr size_t kMaxPieces = 64;

}  // namespace

const char* XRayGameplayName(XRayGameplay kind) {
  switch (kind) {
    case XRayGameplay::Normal:
      return "Normal";
    case XRayGameplay::Bone:
      return "Bone";
    case XRayGameplay::Drag:
      return "Drag";
    case XRayGameplay::Tap:
      return "Tap";
  }
  // Reached when the stored integer is none of the four, since the enum is read from data as a
  // number.
  return "unknown";
}

// Drops the last byte of anim2 and appends n: "win2" with n = 4 gives "win4". An empty anim2 gives
// just the number; it is tested first because size() - 1 would wrap round.
std::string XrayLevelConfig::GetAnimX(int n) const {
  std::string stem = anim2.empty() ? std::string{} : anim2.substr(0, anim2.size() - 1);
  return stem + std::to_string(n);
}

std::shared_ptr<LevelAsset> ParseXrayLevel(const engine::json::Json& j) {
  auto asset = ParseLevelRecord<XrayLevelConfig>(j);
  if (!asset) return nullptr;
  const auto& level = static_cast<const XrayLevelConfig&>(*asset);
  // A kind the mode does not know would play as none of the four.
  const auto kind = static_cast<int32_t>(level.xrayGameplay);
  if (kind < 0 || kind > 3) {
    spdlog::error("X-ray level: xrayGameplay {} is not a kind (0 Normal, 1 Bone, 2 Drag, 3 Tap)",
                  kind);
    return nullptr;
  }
  // The pairs keep each list's name beside its size so the log can say which one is too long; 64
  // entries pass, 65 refuse the level.
  for (const auto& [name, count] : {std::pair{"scannerInfos", level.scannerInfos.size()},
                                    std::pair{"itemInfos", level.itemInfos.size()},
                                    std::pair{"hintLines", level.hintLines.size()},
                                    std::pair{"squarePosList", level.squarePosList.size()}}) {
    if (count > kMaxPieces) {
      spdlog::error("X-ray level: {} has {} entries; at most {} are loaded", name, count,
                    kMaxPieces);
      return nullptr;
    }
  }
  const size_t cap = engine::Limits().outlinePoints;
  for (const auto& line : level.hintLines)
    if (line.HintLine.size() > cap) {
      spdlog::error("X-ray level: a hint line has {} points; at most {} are loaded",
                    line.HintLine.size(), cap);
      return nullptr;
    }
  return asset;
}

namespace {

void CheckAnimations(const XrayLevelConfig& level, const engine::SkeletonData& picture,
                     const std::string& who, ContentReport& report) {
  const bool tap = level.xrayGameplay == XRayGameplay::Tap;
  std::vector<std::string> names = {level.anim1, level.anim2};
  // Tap needs the third and fourth animations whatever hasAnim3 says; other kinds need the third
  // only when the flag is set.
  if (level.hasAnim3 || tap) names.push_back(level.GetAnim3());
  if (tap) names.push_back(level.GetAnimX(4));
  for (const auto& name : names)
    if (name.empty() || !picture.FindAnimation(name))
      report.Error("xray-animation", fmt::format("{}: picture {} has no animation \"{}\"", who,
                                                 level.assetAndroid, name));
}

void CheckSlots(const XrayLevelConfig& level, const engine::SkeletonData& picture,
                const std::string& who, ContentReport& report) {
  const bool tap = level.xrayGameplay == XRayGameplay::Tap;
  // The x-ray view plays these; one that keys an item's slot would bring a found item back.
  std::vector<std::string> xrayAnims = {level.anim1};
  if (tap) {
    xrayAnims.push_back(level.anim2);
    xrayAnims.push_back(level.GetAnimX(4));
  }
  for (size_t i = 0; i < level.itemInfos.size(); ++i) {
    int slot = -1;
    // The first name present wins. With no match, slot keeps the negative result of the last
    // lookup, which the test below relies on.
    for (const auto& name : XraySlotNames(level.id, i))
      if ((slot = picture.FindSlot(name)) >= 0) break;
    if (slot < 0) {
      report.Warn("xray-slot",
                  fmt::format("{}: item {} has no slot \"{}\" in {}; it still counts", who, i + 1,
                              XraySlotNames(level.id, i).front(), level.assetAndroid));
      continue;
    }
    for (const auto& animName : xrayAnims) {
      const engine::Animation* anim = picture.FindAnimation(animName);
      // A missing animation is already reported by CheckAnimations, which looks for every name in
      // this list.
      if (!anim) continue;
      // A slot counts as keyed by an attachment timeline or by a color or alpha one. The kind has
      // to be tested along with the target, because a timeline of another kind with the same
      // target number does not count.
      bool keyed =
          std::any_of(anim->attachmentTimelines.begin(), anim->attachmentTimelines.end(),
                      [slot](const auto& t) { return t.slot == slot; }) ||
          std::any_of(anim->timelines.begin(), anim->timelines.end(), [slot](const auto& t) {
            return t.target == slot &&
                   (t.kind == engine::TimelineKind::Color || t.kind == engine::TimelineKind::Alpha);
          });
      if (keyed)
        report.Error("xray-slot-keyed",
                     fmt::format("{}: animation \"{}\" keys item {}'s slot, so a found item would "
                                 "come back",
                                 who, animName, i + 1));
    }
  }
}

void CheckPieces(const XrayLevelConfig& level, const std::string& who, ContentReport& report) {
  const bool bone = level.xrayGameplay == XRayGameplay::Bone;
  if (level.scannerInfos.empty())
    report.Error("xray-scanner", fmt::format("{}: the level has no scanner", who));
  // Counted per id, so that Bone can compare scanners with items: two items of id 1 and one
  // scanner fail there, but pass in the other kinds, where one scanner of the id is enough.
  std::map<int32_t, int> scanners, items;
  for (const auto& s : level.scannerInfos) ++scanners[s.id];
  for (const auto& item : level.itemInfos) ++items[item.id];
  for (const auto& [id, count] : items) {
    if (!scanners.contains(id))
      report.Error("xray-scanner",
                   fmt::format("{}: no scanner has id {}, so its items are never found", who, id));
    else if (bone && scanners[id] < count)
      report.Error("xray-scanner",
                   fmt::format("{}: {} items of id {} but {} scanners; a locked scanner never "
                               "finds again",
                               who, count, id, scanners[id]));
  }
  if (level.hintLines.size() != level.itemInfos.size())
    report.Error("xray-hint-line", fmt::format("{}: {} hint lines for {} items", who,
                                               level.hintLines.size(), level.itemInfos.size()));
  for (size_t i = 0; i < level.hintLines.size(); ++i)
    if (level.hintLines[i].HintLine.size() < 3)
      report.Error("xray-hint-line", fmt::format("{}: hint line {} has {} points; at least 3", who,
                                                 i + 1, level.hintLines[i].HintLine.size()));
  // Bone levels may have any number of squares, but those they list still go through the position
  // checks below.
  if (!bone && level.squarePosList.size() != level.itemInfos.size())
    report.Error("xray-square", fmt::format("{}: {} tray squares for {} items", who,
                                            level.squarePosList.size(), level.itemInfos.size()));
  // A square under the buttons or the task line, or past a screen's edge, hides its item.
  constexpr float half = kXraySquareSize / 2;
  // With half = 0.425 a square's centre must lie at y -2.7 to 2.44, and on the 9:21 shape, whose
  // half-width is about 2.14, within about 1.72 of x 0.
  for (size_t i = 0; i < level.squarePosList.size(); ++i) {
    const engine::Vec3 p = level.squarePosList[i];
    if (p.y - half < kXrayTrayBottomY || p.y + half > kXrayTrayTopY)
      report.Error("xray-square",
                   fmt::format("{}: tray square {} at y {:.2f} reaches under the buttons or the "
                               "task line (its {} units lie within y {} to {})",
                               who, i + 1, p.y, kXraySquareSize, kXrayTrayBottomY, kXrayTrayTopY));
    for (const auto& shape : XrayScreenShapes())
      if (std::fabs(p.x) + half > shape.halfWidth) {
        report.Error("xray-square", fmt::format("{}: tray square {} at x {:.2f} reaches past the "
                                                "edge of a {} screen",
                                                who, i + 1, p.x, shape.name));
        // The shapes run narrowest first, so one report names the tightest screen and the wider
        // ones are not repeated.
        break;
      }
  }
  for (size_t i = 0; i < level.itemInfos.size(); ++i) {
    const std::string& image = level.itemInfos[i].Image;
    if (image.empty() || !engine::Resources::Resolve(image, {".svg", ".png"}))
      report.Error("xray-item-sprite",
                   fmt::format("{}: item {}'s sprite \"{}\" is missing", who, i + 1, image));
  }
  // Written as a negated test so that a NaN size is reported too.
  if (level.xrayGameplay == XRayGameplay::Tap &&
      !(level.tapBoxSize.x > 0 && level.tapBoxSize.y > 0))
    report.Error("xray-tap", fmt::format("{}: tapBoxSize {}, {} is not positive", who,
                                         level.tapBoxSize.x, level.tapBoxSize.y));
}

void CheckReach(const XrayLevelConfig& level, const std::string& who, ContentReport& report) {
  const bool drag = level.xrayGameplay == XRayGameplay::Drag;
  if (drag) {
    // The limits run from x (lowest) to y (highest) and must contain 0, where the box starts: (-1,
    // 2) passes, (0.5, 2) fails.
    if (!(level.skeletonDragLimit.x <= 0 && level.skeletonDragLimit.y >= 0))
      report.Error("xray-drag",
                   fmt::format("{}: skeletonDragLimit ({}, {}) does not hold the start 0", who,
                               level.skeletonDragLimit.x, level.skeletonDragLimit.y));
    // The end position must lie outside the view on the widest shape as well: 3.0 clears 9:16 at
    // 2.8125 but is inside 3:4 at 3.75, so it is reported.
    for (const auto& shape : XrayScreenShapes())
      if (std::fabs(level.skeletonPosXEnd) <= shape.halfWidth) {
        report.Error("xray-drag", fmt::format("{}: skeletonPosXEnd {} lies inside the {} view", who,
                                              level.skeletonPosXEnd, shape.name));
        break;
      }
  }
  for (size_t i = 0; i < level.itemInfos.size(); ++i) {
    const engine::Vec3 p = level.itemInfos[i].Position;
    // Only Drag passes its limits; for the other kinds a default Vec2 stands for a box that stays
    // put. One report per item is enough, naming the narrowest screen that fails.
    for (const auto& shape : XrayScreenShapes())
      if (!XrayItemReachable(p.xy(), shape, drag ? level.skeletonDragLimit : engine::Vec2{})) {
        report.Error("xray-reach", fmt::format("{}: item {} at ({:.2f}, {:.2f}) is out of reach "
                                               "on a {} screen",
                                               who, i + 1, p.x, p.y, shape.name));
        break;
      }
    // Reach alone would accept y up to 4.5 and a little beyond, so the bars need their own,
    // tighter test of 3.4 and -3.3.
    if (p.y > kXrayTopBarY || p.y < kXrayButtonsY)
      report.Error("xray-reach", fmt::format("{}: item {} at y {:.2f} lies under the top bar or "
                                             "the buttons",
                                             who, i + 1, p.y));
    // Only scanners of the item's own id matter, and the strict comparison matches
    // XrayItemReachable: a start at exactly kXrayDistanceFind is allowed.
    for (const auto& s : level.scannerInfos)
      if (s.id == level.itemInfos[i].id &&
          engine::Vec2::Distance(s.position.xy(), p.xy()) < kXrayDistanceFind)
        report.Error("xray-search", fmt::format("{}: item {} starts within reach of a scanner of "
                                                "its id; there is nothing to search",
                                                who, i + 1));
  }
}

}  // namespace

void CheckXrayLevelRecord(const XrayLevelConfig& level, ContentReport& report) {
  const std::string& who = level.path.empty() ? level.name : level.path;
  const auto kind = static_cast<int32_t>(level.xrayGameplay);
  // ParseXrayLevel refuses such a kind, but this function takes any record. The other checks still
  // run, treating it as none of Bone, Drag or Tap.
  if (kind < 0 || kind > 3)
    report.Error("xray-kind", fmt::format("{}: xrayGameplay {} is not 0 to 3", who, kind));
  // These two do not need the loaded picture, so they report even when it fails to load and the
  // function returns early.
  CheckPieces(level, who, report);
  CheckReach(level, who, report);
  auto picture =
      level.assetAndroid.empty() ? nullptr : engine::SkeletonData::Load(level.assetAndroid);
  if (!picture) {
    report.Error("xray-picture", fmt::format("{}: picture \"{}\" is missing or does not load", who,
                                             level.assetAndroid));
    return;
  }
  CheckAnimations(level, *picture, who, report);
  CheckSlots(level, *picture, who, report);
}

void CheckXrayLevel(const LevelAsset& asset, ContentReport& report,
                    const LevelCheckContext& context) {
  const auto* level = dynamic_cast<const XrayLevelConfig*>(&asset);
  if (!level) {
    report.Error("level-type", fmt::format("{} is not an X-ray level", asset.path));
    return;
  }
  CheckXrayLevelRecord(*level, report);
  context.requireTerm(level->name, fmt::format("task of {}", level->path));
}
