// The missions' rules over their saved record, free of the scene: progress toward a star, the
// move to the next star, claims, the UTC-day reset and the repair of saved lists at load.
// MissionManager applies them to its record and pushes the mission popup.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "game/data/mission_config.h"
#include "game/data/mission_save.h"

namespace missions {

constexpr int kMissions = 8;
// Stars of each mission, by NameMission; the configuration must have the same counts.
constexpr std::array<int, kMissions> kStarCount = {1, 3, 3, 3, 3, 4, 3, 3};

// The chapters the Tutorial mission's stars are earned in and its go-now starts, by star.
constexpr std::array<std::string_view, 3> kTutorialChapters = {"Draw2", "EraseMaster2", "Xray3"};

std::string_view Name(NameMission name);
bool InRange(NameMission name);

// The record's own per-star lists of a mission; nullptr outside the eight.
std::vector<bool>* Stars(SaveGameData& data, NameMission name);
std::vector<int32_t>* Progress(SaveGameData& data, NameMission name);
const std::vector<bool>* Stars(const SaveGameData& data, NameMission name);
const std::vector<int32_t>* Progress(const SaveGameData& data, NameMission name);

// The mission's configuration, or nullptr when the configuration lacks it (the mission is then
// inert).
const MissionInfor* Info(const MissionConfig& config, NameMission name);

struct ProgressResult {
  bool changed = false;                     // the record was written
  std::optional<MissionPoupInfor> reached;  // the star reached by this call, for the popup
};

// Adds `amount` to star `indexStar` unless its target is met or it is claimed; when the target
// is reached with `hasShowPopup`, the star is returned for the popup and the mission's current
// star moves on. Allocates only when a star is reached.
ProgressResult AddProgress(SaveGameData& data, const MissionConfig& config, NameMission name,
                           int amount, int indexStar, bool hasShowPopup);

// Every star of the mission claimed (true for a mission without stars).
bool AllClaimed(const SaveGameData& data, NameMission name);
// Reached and not claimed.
bool IsClaimable(const SaveGameData& data, const MissionConfig& config, NameMission name,
                 int indexStar);
// Marks the star claimed and the mission's claimed flag and answers the coins it pays; nullopt
// (nothing changes) for a star that is already claimed, not reached or outside the mission.
// The current star stays.
std::optional<int32_t> Claim(SaveGameData& data, const MissionConfig& config, NameMission name,
                             int indexStar);

// Star 0, no progress, no claims, for a mission that resets each day.
bool ResetMission(SaveGameData& data, const MissionConfig& config, NameMission name);
// On a new UTC day (day of year and year), resets the daily missions and answers how many;
// nullopt on the same day.
std::optional<int> CheckReset(SaveGameData& data, const MissionConfig& config,
                              const engine::DateTime& utcNow);

// At load: every per-mission list has eight entries, each star and progress list its
// mission's star count, star indices lie within the stars, progress is never negative, and a
// record without a year takes the current one. Logged; the record is not marked.
void Normalise(SaveGameData& data, const engine::DateTime& utcNow);

}  // namespace missions
