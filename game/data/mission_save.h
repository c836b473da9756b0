// The saved record "MissionManager". Field names and order are the saved form: never rename or
// reorder them; new fields go at the end.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/json.h"

struct SaveGameData {
  int32_t CurrentDay = -1;  // UTC day of the year of the last daily check; -1 unset
  std::vector<int32_t> missionProgress;
  std::vector<int32_t> missionStarIndex;
  std::vector<bool> missionClaimed;
  int32_t DailyMissionClaimTime = 0;
  int32_t NumberClainInDay = 0;
  std::vector<bool> starSpecialGift, starDailyGift, starWatchVideo, starTutorial, starHint,
      starTime, starMaster, starNewGame;
  std::vector<int32_t> progressSpecialGift, progressDailyGift, progressWatchVideo, progressTutorial,
      progressHint, progressTime, progressMaster, progressNewGame;
  // UTC year of the last daily check, so the same day a year later is a new day; -1 in a
  // record saved before the field existed.
  int32_t CurrentYear = -1;
};
ENGINE_RECORD(SaveGameData, CurrentDay, missionProgress, missionStarIndex, missionClaimed,
              DailyMissionClaimTime, NumberClainInDay, starSpecialGift, starDailyGift,
              starWatchVideo, starTutorial, starHint, starTime, starMaster, starNewGame,
              progressSpecialGift, progressDailyGift, progressWatchVideo, progressTutorial,
              progressHint, progressTime, progressMaster, progressNewGame, CurrentYear)
