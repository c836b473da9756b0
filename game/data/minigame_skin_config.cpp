/*
 * Reads the outfit and hand table and looks up its entries; a failed load is logged and yields a
 * default table, whose skeleton path is still set.
 */
#include "game/data/minigame_skin_config.h"

#include <spdlog/spdlog.h>

#include "engine/resources/resources.h"

const SkinInfor* MinigameRockSkinConfig::Find(int32_t skinName) const {
  // The pointer leads into listSkinInfors, so changing that vector can invalidate it.
  for (const SkinInfor& s : listSkinInfors)
    if (s.skinName == skinName) return &s;
  return nullptr;
}

std::vector<std::string> MinigameRockSkinConfig::HandSkins() const {
  return {skinBoyRock, skinBoyPaper, skinBoySiscors, skinGirlRock, skinGirlPaper, skinGirlSiscors};
}

MinigameRockSkinConfig LoadMinigameRockSkinConfig() {
  MinigameRockSkinConfig config;
  if (!engine::Resources::LoadRecord(MinigameRockSkinConfig::kPath, config)) {
    spdlog::error("minigame: {} is missing or does not read; nobody is dressed",
                  MinigameRockSkinConfig::kPath);
    return {};
  }
  return config;
}
