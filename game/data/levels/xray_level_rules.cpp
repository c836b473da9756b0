/*
 * Supplies the slot names, screen shapes and reach test that the level checks run on, computed
 * from the header's constants without any state that changes.
 */
#include "game/data/levels/xray_level_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// Order matters: callers stop at the first shape that fails and name it.
constexpr XrayScreenShape kShapes[] = {
    {"9:21", kXrayHalfHeight * 9.0f / 21.0f},   {"9:20", kXrayHalfHeight * 9.0f / 20.0f},
    {"9:19.5", kXrayHalfHeight * 9.0f / 19.5f}, {"9:18", kXrayHalfHeight * 9.0f / 18.0f},
    {"9:16", kXrayHalfHeight * 9.0f / 16.0f},   {"3:4", kXrayHalfHeight * 3.0f / 4.0f},
};

}  // namespace

// Level 5 with item index 0 gives "Lv5_item_01" first and "Level_05/Lv5_item_01" last.
std::vector<std::string> XraySlotNames(int32_t levelId, size_t item) {
  const size_t n = item + 1;
  return {fmt::format("Lv{}_item_0{}", levelId, n), fmt::format("Lv{}_items_0{}", levelId, n),
          fmt::format("LV{}_item_0{}", levelId, n), fmt::format("LV{}_items_0{}", levelId, n),
          fmt::format("Level_{:02}/Lv{}_item_0{}", levelId, levelId, n)};
}

std::span<const XrayScreenShape> XrayScreenShapes() { return kShapes; }

bool XrayItemReachable(engine::Vec2 item, const XrayScreenShape& shape, engine::Vec2 dragLimits) {
  const float dx = std::max(0.0f, shape.halfWidth - kXrayViewMargin);
  const float dy = std::max(0.0f, kXrayHalfHeight - kXrayViewMargin);
  // The box moves the item by its x; the best box x brings the item nearest the scanners' area.
  const float lo = std::min(dragLimits.x, dragLimits.y), hi = std::max(dragLimits.x, dragLimits.y);
  // clamp needs lo <= hi, hence the sorting. On 9:16 a scanner gets to x 2.3125; an item at x 3 is
  // 0.6875 beyond and fails, but limits (-1, 1) shift it to 2, which passes.
  const float shift = std::clamp(-item.x, lo, hi);
  const float x = item.x + shift;
  const float outX = std::max(0.0f, std::fabs(x) - dx);
  const float outY = std::max(0.0f, std::fabs(item.y) - dy);
  return std::sqrt(outX * outX + outY * outY) < kXrayDistanceFind;
}
