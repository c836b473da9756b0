// The missions: the saved record "MissionManager", the configuration the scene builder hands
// over, the progress call every producer makes, the claims, the daily reset, and the queue of
// reached stars that the mission popup shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"
#include "game/data/mission_config.h"
#include "game/data/mission_rules.h"
#include "game/data/mission_save.h"

std::string_view NameMissionName(NameMission name);

// "Data/MissionConfig"; an empty configuration (logged) when it is missing or does not read,
// and a short one is logged: the missions it lacks stay inert.
MissionConfig LoadMissionConfig();

class MissionManager : public ZelkFramework::SingletonComponent<MissionManager>,
                       public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "MissionManager";
  static constexpr std::array<int, 8> kStarCount = missions::kStarCount;

  // Set while a mission popup is shown; the level flow reads it as hasShowMissionPopup. A star
  // reached meanwhile waits in the list for the next popup.
  static inline bool hasShowMissionPopup = false;

  SaveGameData Data;
  MissionConfig missionConfig;
  // Reached stars waiting for the popup; the popup shows and clears this same list.
  std::vector<MissionPoupInfor> listMissionPopup;

  // ISaveData.
  engine::json::Json GetData() override { return engine::json::Write(Data); }
  // "" or a record that does not read starts afresh; lists are repaired, nothing is marked.
  void SetData(const std::string& data) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;

  void UpdateMissionProgress(NameMission name, int amount, int indexStar, bool hasShowPopup);
  int GetMissionStarIndex(NameMission name) const;
  // Marks the record changed.
  void SetMissionStarIndex(NameMission name, int value);
  // The record's own lists; an empty list for a value outside the eight.
  std::vector<bool>& GetListStar(NameMission name);
  std::vector<int32_t>& GetListProgress(NameMission name);
  int GetValueListProgress(NameMission name, int indexStar) const;
  void SetValueListProgress(NameMission name, int indexStar, int value);
  void UpdateStarMission(NameMission name, int id, bool value);
  bool hasGetAllRewardMission(NameMission name) const;
  void UpdateMissionClaim(int id, bool value);
  bool GetMissionClaim(int id) const;
  // Pays nothing twice: the coins of a reached, unclaimed star (0 otherwise), marking it
  // claimed. The caller adds the coins.
  int32_t ClaimStar(NameMission name, int indexStar);
  bool IsStarClaimable(NameMission name, int indexStar) const;
  // The daily check: on a new UTC day the daily missions start over.
  void CheckReset();
  void ResetMission(NameMission name);

  // The producers' recent calls, newest last (tests read them).
  struct ProgressCall {
    NameMission name;
    int amount;
    int indexStar;
    bool hasShowPopup;
    int repeats = 0;  // the same call made again right after
  };
  const std::vector<ProgressCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  void Record(NameMission name, int amount, int indexStar, bool hasShowPopup);

  std::vector<ProgressCall> calls_;
  std::vector<bool> noStars_;
  std::vector<int32_t> noProgress_;
};
