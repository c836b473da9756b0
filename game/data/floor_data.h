// The player's floor record ("FloorDataSave"): per floor whether it is unlocked or marked for
// unlocking, its objects, its booster and double-coin end times and its unclaimed coins. The
// fields not saved are worked out again from the configuration when they are needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"

struct FloorItemUnlockInfo {
  int32_t id = 0;
  bool isUnlocked = false;
  int32_t adsCount = 0;
  int64_t lastTime = 0;  // file time; 0 when not set
  // Not saved.
  float inCome = 0;
  float coinSpeed = 0;
};
ENGINE_RECORD(FloorItemUnlockInfo, id, isUnlocked, adsCount, lastTime)

struct FloorUnlockInfo {
  bool isUnlocked = false;
  bool markUnlock = false;
  std::vector<FloorItemUnlockInfo> items;
  std::vector<FloorItemUnlockInfo> characters;
  int64_t boosterTime = 0;
  int64_t x2CoinTime = 0;
  float coin = 0;
  // Not saved.
  float coinSpeed = 0;
  float countPlayer = 0;
};
ENGINE_RECORD(FloorUnlockInfo, isUnlocked, markUnlock, items, characters, boosterTime, x2CoinTime,
              coin)

struct FloorDataSave {
  std::vector<FloorUnlockInfo> floors;
};
ENGINE_RECORD(FloorDataSave, floors)

class FloorData : public ZelkFramework::ManualSingletonComponent<FloorData>,
                  public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "FloorDataSave";

  FloorDataSave Data;

  // ISaveData.
  engine::json::Json GetData() override { return engine::json::Write(Data); }
  // "" or a record that does not read starts afresh; either way the list is padded to the
  // configured floors.
  void SetData(const std::string& data) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;

  // The record of a floor, padding the list when it is shorter than the id; null (logged) for
  // a negative id.
  FloorUnlockInfo* GetFloorUnlockInfo(int floorId);

 private:
  void PadToConfiguration();
};
