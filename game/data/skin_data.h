// Character skins: the record and configuration of a skin feature that the game does not show.
// The owner keeps the saved-record contract but nothing registers it, so the save file never
// holds "SkinDataSave".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"

enum class SkinUnlockType : int32_t { Coin = 0, Video = 1 };

struct SkinAttachmentConfig {
  std::string Attachment;
};
ENGINE_RECORD(SkinAttachmentConfig, Attachment)

struct SkinConfigItem {
  int32_t Id = 0;
  std::string Icon;  // sprite resource path
  SkinUnlockType UnlockType = SkinUnlockType::Coin;
  bool HasEffect = false;
  int32_t Price = 0;
  std::vector<SkinAttachmentConfig> AttachmentConfig;
  bool IsUsed = true;
};
ENGINE_RECORD(SkinConfigItem, Id, Icon, UnlockType, HasEffect, Price, AttachmentConfig, IsUsed)

struct SkinGender {
  std::vector<engine::Vec3> Position;
  std::vector<std::string> BodyAttachmentSlotName, HeadAttachmentSlotName;
  std::vector<SkinConfigItem> Body, Head;
};
ENGINE_RECORD(SkinGender, Position, BodyAttachmentSlotName, HeadAttachmentSlotName, Body, Head)

struct SkinConfig {
  SkinGender Boy, Girl;
};
ENGINE_RECORD(SkinConfig, Boy, Girl)

struct SkinUnlockInfo {
  bool IsUnlocked = false;
  int32_t Id = 0;
};
ENGINE_RECORD(SkinUnlockInfo, IsUnlocked, Id)

struct SkinPartUnlock {
  int32_t UsedIndex = 0;
  std::vector<SkinUnlockInfo> Unlocks;
};
ENGINE_RECORD(SkinPartUnlock, UsedIndex, Unlocks)

struct SkinGenderUnlock {
  SkinPartUnlock Body, Head;
};
ENGINE_RECORD(SkinGenderUnlock, Body, Head)

struct SkinDataSave {
  SkinGenderUnlock Girl, Boy;
};
ENGINE_RECORD(SkinDataSave, Girl, Boy)

class SkinData : public ZelkFramework::ManualSingletonComponent<SkinData>,
                 public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "SkinDataSave";

  ::SkinConfig SkinConfig;
  SkinDataSave Data;

  engine::json::Json GetData() override { return engine::json::Write(Data); }
  // Every configured skin gets an entry (locked); the first of each list is owned.
  void SetData(const std::string& data) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;

  // A random locked, used skin of that list, unlocked (and saved) when `isUnlock`; -1 when
  // there is none.
  int BonusRandomBoyBody(bool isUnlock);
  int BonusRandomBoyHead(bool isUnlock);
  int BonusRandomGirlBody(bool isUnlock);
  int BonusRandomGirlHead(bool isUnlock);
  // A random index of `skins` whose entry is locked and whose configured skin of that id is
  // used; -1 when there is none.
  static int GetId(const std::vector<SkinUnlockInfo>& skins,
                   const std::vector<SkinConfigItem>& config);
  void Save();

 private:
  int Bonus(SkinPartUnlock& part, const std::vector<SkinConfigItem>& config, bool isUnlock);
};
