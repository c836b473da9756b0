/*
 * Checks the house floors' configuration and adds an error to the report for each broken rule,
 * without stopping at the first. CheckFloorConfigs goes through the floors, tests their limits and
 * ids, and passes each item and character to CheckObject for the rules of a single object. Texts
 * and sprites are tested through hooks, which may be left unset.
 */
#include "game/data/floor_config_check.h"

#include <fmt/format.h>

#include <set>

namespace {

void CheckObject(const FloorItemConfig& o, size_t floor, ContentReport& report,
                 const FloorCheckHooks& hooks) {
  const char* kind = o.isCharacter ? "Char" : "Item";
  const std::string who = fmt::format("floor {} {} {} ({})", floor,
                                      o.isCharacter ? "character" : "item", o.id, o.objectName);
  // Only coin sales need a price; objects of the other unlock types may keep 0.
  if (o.unlockType == UnlockType::Coin && o.price <= 0)
    report.Error("floor-coin-price", fmt::format("{}: sold for coins at {}", who, o.price));
  if (o.isCharacter && o.inCome <= 0)
    report.Error("floor-income", fmt::format("{}: earns {} coins an hour", who, o.inCome));
  if (o.anims.empty() || o.anims[0].empty())
    report.Error("floor-anims", fmt::format("{}: has no animation", who));
  bool walks = false;
  for (const std::string& a : o.anims) walks = walks || a.find("Walk") != std::string::npos;
  // The size is tested first, so both numbers exist when they are compared; equal numbers pass.
  if (walks && (o.moveRang.size() != 2 || o.moveRang[0] > o.moveRang[1]))
    report.Error("floor-walk",
                 fmt::format("{}: walks, so moveRang needs two numbers, the smaller first", who));
  // Terms count floors from 1 while the index starts at 0: character 3 of floor 0 needs "F1Char3".
  const std::string term = fmt::format("F{}{}{}", floor + 1, kind, o.id);
  if (hooks.hasTerm && !hooks.hasTerm(term))
    report.Error("floor-terms", fmt::format("{}: Strings/en lacks {}", who, term));
  if (hooks.checkSprite) hooks.checkSprite(o.spriteIcon, who, "floor-config");
}

}  // namespace

void CheckFloorConfigs(const FloorConfigs& floors, ContentReport& report,
                       const FloorCheckHooks& hooks) {
  for (size_t i = 0; i < floors.floors.size(); ++i) {
    const FloorConfig& f = floors.floors[i];
    if (f.id != static_cast<int32_t>(i))
      report.Error("floor-config",
                   fmt::format("floor {} has id {}; a floor's id is its index", i, f.id));
    if (hooks.checkSprite) hooks.checkSprite(f.icon, fmt::format("floor {}", i), "floor-config");
    if (f.maxCoins <= 0 || f.levelUnlock <= 0)
      report.Error("floor-limits", fmt::format("floor {}: maxCoins {} and levelUnlock {} must be "
                                               "above 0",
                                               i, f.maxCoins, f.levelUnlock));
    for (const auto* list : {&f.items, &f.characters}) {
      // A new set for each list, so an item and a character of one floor may share an id but two
      // items may not.
      std::set<int32_t> ids;
      for (const FloorItemConfig& o : *list) {
        if (!ids.insert(o.id).second)
          report.Error("floor-object-id",
                       fmt::format("floor {}: two {} with id {}", i,
                                   list == &f.items ? "items" : "characters", o.id));
        // The flag, not the list, picks the term prefix and the income rule in CheckObject, so the
        // two have to agree.
        if (o.isCharacter != (list == &f.characters))
          report.Error("floor-config", fmt::format("floor {}: {} {} is listed with the {}", i,
                                                   o.isCharacter ? "character" : "item", o.id,
                                                   list == &f.items ? "items" : "characters"));
        CheckObject(o, i, report, hooks);
      }
    }
  }
  // The floor tutorial buys floor 0's first character with coins.
  if (!floors.floors.empty()) {
    const auto& first = floors.floors[0].characters;
    if (first.empty() || first[0].unlockType != UnlockType::Coin)
      report.Error("floor-first-character",
                   "floor 0's first character must be sold for coins (the floor tutorial buys it)");
  }
}
