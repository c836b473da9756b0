// The missions, as far as the level flow and the in-level screen need them: the progress call
// every producer makes, the current star of a mission, and the saved record "MissionManager".
// Until the missions themselves are built, each progress call is logged and kept for tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"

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

std::string_view NameMissionName(NameMission name);

// The saved record "MissionManager". Field names and order are the saved form. Lists are
// filled to their lengths when the record loads.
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
};
ENGINE_RECORD(SaveGameData, CurrentDay, missionProgress, missionStarIndex, missionClaimed,
              DailyMissionClaimTime, NumberClainInDay, starSpecialGift, starDailyGift,
              starWatchVideo, starTutorial, starHint, starTime, starMaster, starNewGame,
              progressSpecialGift, progressDailyGift, progressWatchVideo, progressTutorial,
              progressHint, progressTime, progressMaster, progressNewGame)

class MissionManager : public ZelkFramework::SingletonComponent<MissionManager>,
                       public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "MissionManager";
  // Stars of each mission, by NameMission.
  static constexpr std::array<int, 8> kStarCount = {1, 3, 3, 3, 3, 4, 3, 3};

  SaveGameData Data;

  // ISaveData.
  engine::json::Json GetData() override { return engine::json::Write(Data); }
  // "" or a record that does not read starts afresh; lists are filled, nothing is marked.
  void SetData(const std::string& data) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;

  struct ProgressCall {
    NameMission name;
    int amount;
    int indexStar;
    bool hasShowPopup;
    int repeats = 0;  // the same call made again right after, not logged again
  };

  void UpdateMissionProgress(NameMission name, int amount, int indexStar, bool hasShowPopup);
  int GetMissionStarIndex(NameMission name) const;
  // Marks the record changed.
  void SetMissionStarIndex(NameMission name, int value);

  const std::vector<ProgressCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  std::vector<ProgressCall> calls_;
};
