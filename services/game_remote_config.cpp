#include "services/game_remote_config.h"

#include <spdlog/spdlog.h>

#include "framework/save/save_game_manager.h"

engine::json::Json GameRemoteConfig::GetData() { return engine::json::Write(mSaveData); }

void GameRemoteConfig::RegisterSaveData() { ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this); }

void GameRemoteConfig::SetData(const std::string& json) {
  RemoteSaveData loaded;
  if (!json.empty()) {
    std::string error;
    if (!engine::json::FromText(json, loaded, &error)) {
      spdlog::error("{}: the saved record does not read ({}); starting from the defaults", kSaveName, error);
      loaded = RemoteSaveData{};
    }
  }
  mSaveData = std::move(loaded);
}
