// Level rewards that would grant decorations or skins (configuration without a caller), and
// the decoration slots they name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"

enum class DecoType : int32_t {
  Curtain = 0,
  WallPaper = 1,
  Floor = 2,
  Sofa = 3,
  Lamp = 4,
  Table = 5,
  Carpet = 6,
  CeilingLights = 7,
};
enum class RewardType : int32_t { Deco = 0, Skin = 1 };
// Which set of skins a reward is for.
enum class SkinGenderKind : int32_t { Boy = 0, Girl = 1 };

struct LevelRewardConfigItemInfo {
  RewardType Type = RewardType::Deco;
  DecoType Deco = DecoType::Curtain;
  SkinGenderKind SkinGender = SkinGenderKind::Boy;
  bool IsBody = false;
  int32_t Id = 0;
  std::string Icon;  // sprite resource path
  bool IsAdsReward = false;
};
ENGINE_RECORD(LevelRewardConfigItemInfo, Type, Deco, SkinGender, IsBody, Id, Icon, IsAdsReward)

struct LevelRewardConfigItem {
  int32_t LevelId = 0;
  std::vector<LevelRewardConfigItemInfo> Rewards;
};
ENGINE_RECORD(LevelRewardConfigItem, LevelId, Rewards)

struct LevelRewardConfig {
  std::vector<LevelRewardConfigItem> Items;
};
ENGINE_RECORD(LevelRewardConfig, Items)
