// The content checks of the daily reward's and the missions' configuration assets, run by the
// content validator.
#pragma once

#include <set>
#include <string>

#include "game/data/content_report.h"
#include "game/data/daily_reward.h"
#include "game/data/mission_config.h"

void CheckDailyRewardConfig(const DailyRewardConfig& config, ContentReport& report);
void CheckMissionConfig(const MissionConfig& config, const std::set<std::string>& terms,
                        ContentReport& report);
// Loads both assets and checks them.
void CheckRewardContent(const std::set<std::string>& terms, ContentReport& report);
