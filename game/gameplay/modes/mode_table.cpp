/*
 * Matches level records to modes by comparing type names, with one constant table behind every
 * lookup but ControllerFor, which asks the controllers themselves. An unknown type gives null or
 * false, so callers must handle a record that no mode plays.
 */
#include "game/gameplay/modes/mode_table.h"

#include "game/data/levels/draw_level_config.h"
#include "game/data/levels/erase_level_config.h"
#include "game/data/levels/level_asset.h"
#include "game/data/levels/word_level_config.h"
#include "game/data/levels/xray_level_config.h"
#include "game/gameplay/base_mode_controller.h"
#include "game/gameplay/modes/draw/draw_world.h"
#include "game/gameplay/modes/erase/erase_world.h"
#include "game/gameplay/modes/word/word_world.h"
#include "game/gameplay/modes/xray/xray_world.h"

namespace {

constexpr ModeRow kRows[] = {
    {EraseLevelConfig::kType, &BuildEraseWorld, true},
    {DrawLevelConfig::kType, &BuildDrawWorld, false},
    {WordLevelConfig::kType, &BuildWordWorld, false},
    {XrayLevelConfig::kType, &BuildXrayWorld, false},
};

}  // namespace

std::span<const ModeRow> ModeRows() { return kRows; }

const ModeRow* FindModeRow(const LevelAsset& asset) {
  // The first match wins, so a second row with the same type would never be reached.
  for (const ModeRow& row : kRows)
    if (row.assetType == asset.type) return &row;
  return nullptr;
}

BaseModeController* ControllerFor(const std::vector<engine::Ref<BaseModeController>>& controllers,
                                  const LevelAsset& asset) {
  // Skips empty references and controllers that name no record type, so a record without a type
  // matches none of them.
  for (const auto& c : controllers)
    if (c && !c->AssetType().empty() && c->AssetType() == asset.type) return c.get();
  return nullptr;
}

bool WarmsUpWhileLoading(const BaseModeController& controller) {
  for (const ModeRow& row : kRows)
    if (row.assetType == controller.AssetType()) return row.warmUpWhileLoading;
  // A controller whose type has no row is not warmed up.
  return false;
}
