// What a mission row and a mission popup row show, as plain values: the star a row shows, its
// progress text and bar, and where the popup's panel starts its slide.
#pragma once

#include <string>

#include "game/data/mission_config.h"
#include "game/data/mission_save.h"

namespace mission_rows {

// Among the mission's stars: the first reached and unclaimed one; else the first unclaimed;
// else the last. 0 for a mission without stars.
int ShownStar(const SaveGameData& data, const MissionConfig& config, NameMission name);

// "{0}/{1}" with the progress held to the target.
std::string ProgressText(int progress, int target);

// The bar fill's anchored x: -travel when empty, 0 when full.
float BarX(int progress, int target, float travel = 385.0f);

// The popup's panel starts at n × 300 − 780 and slides to −830.
constexpr float kPopupSlideTo = -830.0f;
constexpr float PopupStartY(int entries) { return static_cast<float>(entries) * 300.0f - 780.0f; }

}  // namespace mission_rows
