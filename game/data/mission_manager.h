// The missions, as far as the level flow and the in-level screen need them: the progress call
// every producer makes and the current star of a mission. Until the missions themselves are
// built, each call is logged and kept for tests.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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

class MissionManager : public ZelkFramework::SingletonComponent<MissionManager> {
 public:
  struct ProgressCall {
    NameMission name;
    int amount;
    int indexStar;
    bool hasShowPopup;
    int repeats = 0;  // the same call made again right after, not logged again
  };

  void UpdateMissionProgress(NameMission name, int amount, int indexStar, bool hasShowPopup);
  int GetMissionStarIndex(NameMission name) const;
  void SetMissionStarIndex(NameMission name, int value);

  const std::vector<ProgressCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

 private:
  std::array<int, 8> starIndex_{};
  std::vector<ProgressCall> calls_;
};
