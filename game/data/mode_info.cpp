#include "game/data/mode_info.h"

const LevelKind* LevelKindOf(std::string_view levelName) {
  for (const auto& kind : kLevelKinds)
    if (levelName.starts_with(kind.prefix)) return &kind;
  return nullptr;
}

std::string LevelPathOf(std::string_view levelName) {
  const LevelKind* kind = LevelKindOf(levelName);
  if (!kind) return {};
  std::string path(kind->folder);
  path += levelName;
  return path;
}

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
