/*
 * Owns the saved state of the house floors: which floors, items and characters are unlocked, and
 * when each floor's booster and x2-coin windows end. Lookups by floor id go through
 * GetFloorUnlockInfo, which logs an unknown floor and returns null, so a bad id changes nothing.
 * Unlocking an item or character writes the save at once, while changed times and newly opened
 * floors only mark the record as changed.
 */
#include "game/data/floor_data.h"

#include <spdlog/spdlog.h>

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"
#include "game/data/global_info.h"

void FloorData::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

// BeforeWrite, when set, gets the record just before it is turned into JSON, so its changes are in
// the written data.
engine::json::Json FloorData::GetData() {
  if (BeforeWrite) BeforeWrite(Data);
  return engine::json::Write(Data);
}

void FloorData::SetData(const std::string& data) {
  Data = ZelkFramework::ReadSavedRecord<FloorDataSave>(data, kSaveName);
  PadToConfiguration();
}

// The floor configuration has to be loaded first. With 4 floors configured, a record of 2 gains
// two default entries and one of 5 stays at 5.
void FloorData::PadToConfiguration() {
  // A saved list longer than the configuration keeps its floors: they neither earn nor show,
  // and come back if the floors are configured again.
  if (Data.floors.size() < GlobalInfo::FloorConfigs.floors.size())
    Data.floors.resize(GlobalInfo::FloorConfigs.floors.size());
}

FloorUnlockInfo* FloorData::GetFloorUnlockInfo(int floorId) {
  if (floorId < 0 || static_cast<size_t>(floorId) >= Data.floors.size()) {
    spdlog::error("{}: no floor {} (the record has {})", kSaveName, floorId, Data.floors.size());
    return nullptr;
  }
  return &Data.floors[static_cast<size_t>(floorId)];
}

bool FloorData::IsFloorUnlocked(int floorId) {
  FloorUnlockInfo* floor = GetFloorUnlockInfo(floorId);
  return floor && floor->isUnlocked;
}

// Adding a record can move the others of its list, so a pointer from an earlier call must not be
// kept across a lookup that may create one.
FloorItemUnlockInfo* FloorData::FindOrCreate(int floorId, int itemId, bool character) {
  FloorUnlockInfo* floor = GetFloorUnlockInfo(floorId);
  if (!floor) return nullptr;
  auto& list = character ? floor->characters : floor->items;
  for (FloorItemUnlockInfo& record : list)
    if (record.id == itemId) return &record;
  // Created unsaved: it reaches the file with the next write.
  FloorItemUnlockInfo& record = list.emplace_back();
  record.id = itemId;
  return &record;
}

FloorItemUnlockInfo* FloorData::GetItemUnlockInfo(int floorId, int itemId) {
  return FindOrCreate(floorId, itemId, false);
}
FloorItemUnlockInfo* FloorData::GetCharacterUnlockInfo(int floorId, int itemId) {
  return FindOrCreate(floorId, itemId, true);
}
// Asking about an id that has no record yet also adds one for it.
bool FloorData::IsUnlockItem(int floorId, int itemId) {
  FloorItemUnlockInfo* record = GetItemUnlockInfo(floorId, itemId);
  return record && record->isUnlocked;
}
bool FloorData::IsUnlockCharacter(int floorId, int itemId) {
  FloorItemUnlockInfo* record = GetCharacterUnlockInfo(floorId, itemId);
  return record && record->isUnlocked;
}

void FloorData::UnlockFloorItem(int floorId, int itemId) {
  FloorItemUnlockInfo* record = GetItemUnlockInfo(floorId, itemId);
  if (!record) return;
  record->isUnlocked = true;
  SetDataChanged(true);
  ZelkFramework::SaveGameManager::I().Save(true, true, true);
}

void FloorData::UnlockCharacter(int floorId, int itemId) {
  FloorItemUnlockInfo* record = GetCharacterUnlockInfo(floorId, itemId);
  if (!record) return;
  record->isUnlocked = true;
  record->lastTime = NowFileTime();
  // Listeners run before the write, so what they change in this record is saved with it; `record`
  // is not used after them, as a lookup there could move it.
  OnUnlockCharacter.Invoke(floorId);
  SetDataChanged(true);
  ZelkFramework::SaveGameManager::I().Save(true, true, true);
}

void FloorData::SaveLastTimeForAllCharacters(int floorId) {
  FloorUnlockInfo* floor = GetFloorUnlockInfo(floorId);
  if (!floor) return;
  const int64_t now = NowFileTime();
  for (FloorItemUnlockInfo& character : floor->characters)
    if (character.isUnlocked) character.lastTime = now;
  SetDataChanged(true);
}

int64_t* FloorData::WindowEnd(int floorId, bool booster) {
  FloorUnlockInfo* floor = GetFloorUnlockInfo(floorId);
  if (!floor) return nullptr;
  return booster ? &floor->boosterTime : &floor->x2CoinTime;
}

namespace {
// A missing floor reads as file time 0, the start of 1601, so its window looks long over.
engine::DateTime EndOf(const int64_t* end) {
  return engine::DateTime::FromFileTimeUtc(end ? *end : 0);
}
}  // namespace

engine::DateTime FloorData::GetBoosterTime(int floorId) { return EndOf(WindowEnd(floorId, true)); }
engine::DateTime FloorData::GetX2CoinsTime(int floorId) { return EndOf(WindowEnd(floorId, false)); }

void FloorData::SetBoosterTime(int floorId, const engine::DateTime& end) {
  if (int64_t* slot = WindowEnd(floorId, true)) {
    *slot = end.ToFileTime();
    SetDataChanged(true);
  }
}
void FloorData::SetX2CoinsTime(int floorId, const engine::DateTime& end) {
  if (int64_t* slot = WindowEnd(floorId, false)) {
    *slot = end.ToFileTime();
    SetDataChanged(true);
  }
}

bool FloorData::IsBoosterTime(int floorId) {
  const int64_t* end = WindowEnd(floorId, true);
  // The end itself is outside the window: at the exact tick stored, the booster is already off.
  return end && *end > NowFileTime();
}
bool FloorData::IsX2CoinsTime(int floorId) {
  const int64_t* end = WindowEnd(floorId, false);
  return end && *end > NowFileTime();
}

void FloorData::CheckUnlockBase() {
  for (FloorUnlockInfo& floor : Data.floors) {
    // The mark is cleared as the floor opens, so a second call finds nothing to do.
    if (!floor.markUnlock) continue;
    floor.isUnlocked = true;
    floor.markUnlock = false;
    SetDataChanged(true);
  }
}
