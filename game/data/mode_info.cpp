#include "game/data/mode_info.h"

#include "game/data/levels/level_asset.h"

std::string ModeInfoItem::GetLevelPath(int levelIndex) const {
  // Indices come from chapter ranges and remote level orders; neither is trusted.
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= levels.size()) return {};
  return LevelPathOf(levels[static_cast<size_t>(levelIndex)].levelName);
}

const ModeInfoItem* ModeInfo::GetMode(GameMode mode) const {
  for (const auto& item : modes)
    if (item.mode == mode) return &item;
  return nullptr;
}
