#include "services/remote_config/game_remote_config.h"

#include <spdlog/spdlog.h>

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"

namespace {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

engine::json::Json GameRemoteConfig::GetData() { return engine::json::Write(mSaveData); }

void GameRemoteConfig::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void GameRemoteConfig::SetData(const std::string& json) {
  mSaveData = ZelkFramework::ReadSavedRecord<RemoteSaveData>(json, kSaveName);
  LoadForceItem(mSaveData.levelForceItemData);
}

bool GameRemoteConfig::IsForceItem(std::string_view id) {
  return sForceUseItem && sForceUseItem->contains(id);
}

bool GameRemoteConfig::LoadForceItem(std::string_view data) {
  // The empty list keeps what this run has; the saved text is empty after it, so the next run
  // starts without a set.
  if (data.empty()) return true;
  std::set<std::string, std::less<>> ids;
  for (size_t start = 0; start <= data.size();) {
    size_t end = data.find(';', start);
    if (end == std::string_view::npos) end = data.size();
    std::string_view piece = Trim(data.substr(start, end - start));
    if (!piece.empty()) ids.emplace(piece);
    start = end + 1;
  }
  if (ids.empty()) {
    spdlog::warn("remote config: force-item list \"{}\" names no level; the set is kept", data);
    return false;
  }
  sForceUseItem = std::move(ids);
  return true;
}
