// The floor shop's decisions as pure functions: which objects a tab lists, how a row looks,
// when a row is in view, where the focus scrolls, and which rows may be highlighted.
#pragma once

#include <functional>
#include <vector>

#include "game/data/floor_configs.h"

namespace floor_shop {

// The objects a tab lists, in configuration order: for sale (not None), not part of the room
// (`isSeparate`) and not owned.
std::vector<const FloorItemConfig*> Listed(
    const std::vector<FloorItemConfig>& objects,
    const std::function<bool(const FloorItemConfig&)>& owned);

// A row's theme: 1 for an ad row, 2 for a coin row the player cannot afford, else 0.
int ThemeIndex(UnlockType type, int price, int coins);

// A row enters the view once its world x lies strictly within 4 of the middle and leaves it
// once strictly beyond; exactly 4 changes nothing.
constexpr float kViewHalfWidth = 4;
constexpr bool Enters(bool inside, float worldX) {
  return !inside && (worldX < 0 ? -worldX : worldX) < kViewHalfWidth;
}
constexpr bool Leaves(bool inside, float worldX) {
  return inside && (worldX < 0 ? -worldX : worldX) > kViewHalfWidth;
}

// The list's x that centres a row at anchored x `rowX` in a panel of half width `halfWidth`;
// rows in the first half need no scroll.
constexpr float FocusX(float rowX, float halfWidth) {
  return rowX < halfWidth ? 0 : halfWidth - rowX;
}

// Rows that may be highlighted: ad rows and coin rows the player can afford.
constexpr bool MayHighlight(UnlockType type, int price, int coins) {
  return type == UnlockType::Ads || (type == UnlockType::Coin && price <= coins);
}

}  // namespace floor_shop
