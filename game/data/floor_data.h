// The player's floor record ("FloorDataSave"): per floor whether it is unlocked or marked for
// unlocking, its objects, its booster and double-coin end times and its unclaimed coins. The
// fields not saved are worked out again from the configuration when they are needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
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

  // Raised with the floor id after one of its characters was unlocked.
  static inline engine::Event<int> OnUnlockCharacter;
  // Installed by the coin timer, which lives above this layer: it writes the live pools and
  // the moment they hold earnings up to into the record just before it is serialised, so
  // every write of the file carries a matching pair.
  static inline void (*BeforeWrite)(FloorDataSave&) = nullptr;

  // Now, as a file time from the UTC instant: a time-zone or daylight-saving change moves no
  // saved time.
  static int64_t NowFileTime() { return engine::Clock::UtcNow().ToFileTime(); }

  // ISaveData.
  engine::json::Json GetData() override;
  // "" or a record that does not read starts afresh; either way the list is padded to the
  // configured floors.
  void SetData(const std::string& data) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;

  // The record of a floor; null (logged) for an id outside the records.
  FloorUnlockInfo* GetFloorUnlockInfo(int floorId);
  bool IsFloorUnlocked(int floorId);
  // An object's record, created (unlocked false) on the first look-up; null only for a floor
  // outside the records.
  FloorItemUnlockInfo* GetItemUnlockInfo(int floorId, int itemId);
  FloorItemUnlockInfo* GetCharacterUnlockInfo(int floorId, int itemId);
  bool IsUnlockItem(int floorId, int itemId);
  bool IsUnlockCharacter(int floorId, int itemId);
  // Unlock and write the whole save file at once. A character earns from now on.
  void UnlockFloorItem(int floorId, int itemId);
  void UnlockCharacter(int floorId, int itemId);
  // Every unlocked character of the floor has earned up to now (one clock reading).
  void SaveLastTimeForAllCharacters(int floorId);

  // The booster's and the double-coin rest's ends, as UTC instants; a window runs while its
  // end lies ahead.
  engine::DateTime GetBoosterTime(int floorId);
  void SetBoosterTime(int floorId, const engine::DateTime& end);
  bool IsBoosterTime(int floorId);
  engine::DateTime GetX2CoinsTime(int floorId);
  void SetX2CoinsTime(int floorId, const engine::DateTime& end);
  bool IsX2CoinsTime(int floorId);

  // Every marked floor becomes unlocked.
  void CheckUnlockBase();
  void Save() { SetDataChanged(true); }

 private:
  void PadToConfiguration();
  FloorItemUnlockInfo* FindOrCreate(int floorId, int itemId, bool character);
  int64_t* WindowEnd(int floorId, bool booster);
};
