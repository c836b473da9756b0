// The missions' configuration ("Data/MissionConfig"), indexed by NameMission: each mission's
// title term, its stars (task term, target, coins) and how it moves on and resets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"

enum class NameMission : int32_t {
  SpecialGift = 0,
  DailyGift = 1,
  WatchVideo = 2,
  Tutorial = 3,
  Hint = 4,
  Time = 5,
  Master = 6,
  NewGame = 7,
};

struct StarInfor {
  std::string descriptionStar;
  int32_t amountReward = 0;
  int32_t amountProgress = 0;
};
ENGINE_RECORD(StarInfor, descriptionStar, amountReward, amountProgress)

struct MissionInfor {
  int32_t id = 0;
  NameMission enumName = NameMission::SpecialGift;
  std::string nameMission;
  std::vector<StarInfor> starInfors;
  bool hasResetInNewDay = false;
  bool resetProgressWhenRefresh = false;
  bool increaseIndexStarAfterClaim = false;
};
ENGINE_RECORD(MissionInfor, id, enumName, nameMission, starInfors, hasResetInNewDay,
              resetProgressWhenRefresh, increaseIndexStarAfterClaim)

struct MissionConfig {
  std::vector<MissionInfor> missionInfors;
};
ENGINE_RECORD(MissionConfig, missionInfors)

// One reached star waiting for the mission popup.
struct MissionPoupInfor {
  MissionInfor missionInfor;
  int32_t indexStar = 0;
  int32_t amountReward = 0;
};
