// Room decorations: the record and configuration of a decoration feature that the game does
// not show. The owner keeps the saved-record contract but nothing registers it, so the save
// file never holds "DecoDataSave".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"
#include "game/data/level_reward_config.h"

constexpr int kDecoTypeCount = 8;

enum class DecoUnlockType : int32_t { Default = 0, Video = 1, Coin = 2 };

struct DecoItemInfo {
  DecoUnlockType UnlockType = DecoUnlockType::Coin;
  std::string Icon;    // sprite resource path
  std::string Sprite;  // sprite resource path
  int32_t UnlockPrice = 10;
  int32_t Id = 0;
};
ENGINE_RECORD(DecoItemInfo, UnlockType, Icon, Sprite, UnlockPrice, Id)

struct DecoConfig {
  std::vector<DecoItemInfo> Ground, Wall, Table, Curtain, Lamp, CeilingLights, Sofa, Carpet;
  std::vector<engine::Vec3> BoxSize, Position;

  // The items of a slot; any value beyond the known ones reads the ceiling lights.
  const std::vector<DecoItemInfo>& GetDeco(DecoType type) const;
};
ENGINE_RECORD(DecoConfig, Ground, Wall, Table, Curtain, Lamp, CeilingLights, Sofa, Carpet, BoxSize,
              Position)

struct DecoDataSaveInfo {
  DecoType Type = DecoType::Curtain;
  bool IsUnlocked = true;
  int32_t UsedIndex = 0;
  std::vector<bool> Unlocks;  // one per item of the slot
};
ENGINE_RECORD(DecoDataSaveInfo, Type, IsUnlocked, UsedIndex, Unlocks)

struct DecoDataSave {
  std::vector<DecoDataSaveInfo> Deco;
};
ENGINE_RECORD(DecoDataSave, Deco)

class DecoData : public ZelkFramework::ManualSingletonComponent<DecoData>,
                 public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "DecoDataSave";

  DecoDataSave Data;
  ::DecoConfig DecoConfig;
  ::LevelRewardConfig LevelRewardConfig;

  engine::json::Json GetData() override { return engine::json::Write(Data); }
  // One entry per slot, each with one unlock per configured item, the first of each owned.
  void SetData(const std::string& data) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;

  // Every unlock set in `l1` is set in `l2` too.
  static void ConvertData(const std::vector<bool>& l1, std::vector<bool>& l2);
  // Marks the record changed and writes the save file at once.
  void Save();
};
