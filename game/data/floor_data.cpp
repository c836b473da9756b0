#include "game/data/floor_data.h"

#include <spdlog/spdlog.h>

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"
#include "game/data/global_info.h"

void FloorData::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void FloorData::SetData(const std::string& data) {
  Data = ZelkFramework::ReadSavedRecord<FloorDataSave>(data, kSaveName);
  PadToConfiguration();
}

void FloorData::PadToConfiguration() {
  if (Data.floors.size() < GlobalInfo::FloorConfigs.floors.size())
    Data.floors.resize(GlobalInfo::FloorConfigs.floors.size());
}

FloorUnlockInfo* FloorData::GetFloorUnlockInfo(int floorId) {
  if (floorId < 0) {
    spdlog::error("{}: no floor {}", kSaveName, floorId);
    return nullptr;
  }
  // A floor configured after the record was loaded still gets its record.
  if (static_cast<size_t>(floorId) >= Data.floors.size())
    Data.floors.resize(static_cast<size_t>(floorId) + 1);
  return &Data.floors[static_cast<size_t>(floorId)];
}
