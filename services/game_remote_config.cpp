/*
 * Turns the remote record into JSON for the save manager and back, with one save name shared by
 * registration and reading.
 */
#include "services/game_remote_config.h"

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"

engine::json::Json GameRemoteConfig::GetData() { return engine::json::Write(mSaveData); }

void GameRemoteConfig::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void GameRemoteConfig::SetData(const std::string& json) {
  mSaveData = ZelkFramework::ReadSavedRecord<RemoteSaveData>(json, kSaveName);
}
