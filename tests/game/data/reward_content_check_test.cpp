/*
 * Checks the daily reward and mission rules from both sides: the shipped configurations must pass
 * without errors, and each single edit that breaks a rule must be reported under that rule's name.
 * The mission check also needs the set of known text terms, taken from the keys of the English
 * strings.
 */
#include "game/data/reward_content_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "data_test_support.h"
#include "engine/resources/resources.h"

namespace {

class RewardContentTest : public datatest::DataTest {};

TEST_F(RewardContentTest, ShippedConfigurationsPassAndEachBrokenRuleIsReported) {
  MissionConfig shipped;
  ASSERT_TRUE(engine::Resources::LoadRecord("Data/MissionConfig", shipped));
  DailyRewardConfig daily;
  ASSERT_TRUE(engine::Resources::LoadRecord("Data/DailyRewardConfig", daily));
  std::set<std::string> terms;
  auto strings = engine::Resources::LoadJson("Strings/en");
  ASSERT_TRUE(strings);
  // Only the keys matter here: a mission's nameMission must be one of them, which the TXT_NOPE
  // case breaks.
  for (auto it = strings->begin(); it != strings->end(); ++it) terms.insert(it.key());
  {
    // This clean run comes first because it gives the cases their meaning: a rule reported later
    // must stem from the edit, not from the shipped data.
    ContentReport report;
    CheckDailyRewardConfig(daily, report);
    CheckMissionConfig(shipped, terms, report);
    EXPECT_FALSE(report.HasErrors());
  }
  struct Case {
    const char* rule;
    // Takes both records so that one table can hold edits to either; each edit changes just one of
    // them.
    std::function<void(MissionConfig&, DailyRewardConfig&)> breakIt;
  } cases[] = {
      {"daily-config", [](MissionConfig&, DailyRewardConfig& d) { d.Days.pop_back(); }},
      {"daily-config",
       [](MissionConfig&, DailyRewardConfig& d) { d.Days[3].Rewards[0].Value = 0; }},
      {"mission-config", [](MissionConfig& m, DailyRewardConfig&) { m.missionInfors.pop_back(); }},
      {"mission-config",
       [](MissionConfig& m, DailyRewardConfig&) { m.missionInfors[5].starInfors.pop_back(); }},
      {"mission-config",
       [](MissionConfig& m, DailyRewardConfig&) {
         m.missionInfors[2].starInfors[1].amountReward = 0;
       }},
      {"mission-flags",
       [](MissionConfig& m, DailyRewardConfig&) {
         // Index 3 is Tutorial, which must not have this flag; the cases after it take away a flag
         // or change a target that another mission depends on.
         m.missionInfors[3].increaseIndexStarAfterClaim = true;
       }},
      {"mission-flags",
       [](MissionConfig& m, DailyRewardConfig&) { m.missionInfors[4].hasResetInNewDay = false; }},
      {"mission-flags",
       [](MissionConfig& m, DailyRewardConfig&) {
         m.missionInfors[1].starInfors[2].amountProgress = 3;
       }},
      {"mission-flags",
       [](MissionConfig& m, DailyRewardConfig&) {
         m.missionInfors[5].resetProgressWhenRefresh = false;
       }},
      {"terms",
       [](MissionConfig& m, DailyRewardConfig&) { m.missionInfors[6].nameMission = "TXT_NOPE"; }},
  };
  for (const auto& c : cases) {
    // Fresh copies for each case keep the edits from adding up, so the rule found belongs to this
    // edit alone.
    MissionConfig m = shipped;
    DailyRewardConfig d = daily;
    c.breakIt(m, d);
    ContentReport report;
    CheckDailyRewardConfig(d, report);
    CheckMissionConfig(m, terms, report);
    // Asks only whether the named rule was reported; an edit may break other rules as well without
    // failing the test.
    EXPECT_TRUE(report.Broke(c.rule)) << c.rule;
  }
}

}  // namespace
