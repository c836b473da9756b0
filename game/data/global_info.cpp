/*
 * Fills the shared configuration assets from their resource paths and builds the text term of a
 * mode's title.
 */
#include "game/data/global_info.h"

#include <spdlog/spdlog.h>

#include "engine/resources/resources.h"

namespace {

template <class T>
void LoadAsset(const char* path, T& out) {
  T loaded;
  if (!engine::Resources::LoadRecord(path, loaded))
    spdlog::error("configuration asset {} is missing or broken; it stays empty", path);
  // Runs after a failed read too, so loading again does not keep the earlier contents.
  out = std::move(loaded);
}

}  // namespace

void GlobalInfo::LoadConfig() {
  LoadAsset("Data/ModeInfo", ModeInfo);
  LoadAsset("Data/FloorConfigs", FloorConfigs);
  LoadAsset("Data/FloorShopItemTheme", FloorShopItemTheme);
}

std::string GlobalInfo::GetGameModeTerm(GameMode mode) {
  // A value outside the enumeration has an empty name and gives just "MN_".
  return "MN_" + std::string(GameModeName(mode));
}
