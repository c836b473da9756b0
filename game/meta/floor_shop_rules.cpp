/*
 * Works out a tab's contents and a row's theme index from the arguments alone.
 */
#include "game/meta/floor_shop_rules.h"

namespace floor_shop {

std::vector<const FloorItemConfig*> Listed(
    const std::vector<FloorItemConfig>& objects,
    const std::function<bool(const FloorItemConfig&)>& owned) {
  // The result points into `objects`, which must outlive it and stay unchanged.
  std::vector<const FloorItemConfig*> out;
  for (const FloorItemConfig& o : objects)
    if (o.unlockType != UnlockType::None && !o.isSeparate && !owned(o)) out.push_back(&o);
  return out;
}

int ThemeIndex(UnlockType type, int price, int coins) {
  if (type == UnlockType::Ads) return 1;
  return coins < price ? 2 : 0;
}

}  // namespace floor_shop
