/*
 * Drives a MissionManager component through progress, claims, loading and day changes, using the
 * shipped mission configuration and a clock the tests move by hand. Progress on a star that
 * reaches its target puts an entry in listMissionPopup, and the static hasShowMissionPopup flag
 * decides whether entries wait there. Claims and day checks then work on the same saved record,
 * whose DataChanged mark tells whether it was altered.
 */
#include "game/data/mission_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data_test_support.h"

namespace {

class MissionManagerTest : public datatest::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    missions = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    missions->missionConfig = LoadMissionConfig();
    missions->SetData("");
    // The flag is static and outlives the component, so it is cleared both before and after each
    // test; a value left true would change how the next test's list behaves.
    MissionManager::hasShowMissionPopup = false;
  }
  void TearDown() override {
    MissionManager::hasShowMissionPopup = false;
    DataTest::TearDown();
  }
  // A plain pointer to the component that AddComponent returned; the fixture never deletes it.
  MissionManager* missions = nullptr;
};

// One action reaches the first star of the missions that follow the current star, so the
// producers' first call is what the player sees first.
TEST_F(MissionManagerTest, ShippedMissionsReachTheirFirstStarInOneAction) {
  ASSERT_EQ(missions->missionConfig.missionInfors.size(), 8u);
  for (NameMission name : {NameMission::SpecialGift, NameMission::DailyGift,
                           NameMission::WatchVideo, NameMission::Hint, NameMission::NewGame}) {
    MissionManager::hasShowMissionPopup = true;  // no screen stack here: keep the list
    missions->UpdateMissionProgress(name, 1, missions->GetMissionStarIndex(name), true);
    ASSERT_FALSE(missions->listMissionPopup.empty()) << NameMissionName(name);
    EXPECT_EQ(missions->listMissionPopup.back().indexStar, 0);
    // A mission with one star has last = 0 and stays on star 0; one with three stars has last = 2
    // and moves on to star 1.
    const int last = MissionManager::kStarCount[static_cast<size_t>(name)] - 1;
    EXPECT_EQ(missions->GetMissionStarIndex(name), std::min(1, last)) << NameMissionName(name);
  }
}

// With the flag set, both reached stars stay queued in the order of the calls, so Hint is entry 0.
// Reaching a star only makes it claimable; coins come from ClaimStar, which returns 0 for a star
// already paid.
TEST_F(MissionManagerTest, StarsReachedWhileThePopupIsShownWaitInTheList) {
  MissionManager::hasShowMissionPopup = true;
  missions->UpdateMissionProgress(NameMission::Hint, 1, 0, true);
  missions->UpdateMissionProgress(NameMission::SpecialGift, 1, 0, true);
  ASSERT_EQ(missions->listMissionPopup.size(), 2u);
  EXPECT_EQ(missions->listMissionPopup[0].missionInfor.enumName, NameMission::Hint);
  EXPECT_TRUE(missions->DataChanged());
  EXPECT_TRUE(missions->IsStarClaimable(NameMission::Hint, 0));
  const int32_t coins = missions->ClaimStar(NameMission::Hint, 0);
  EXPECT_GT(coins, 0);
  EXPECT_EQ(missions->ClaimStar(NameMission::Hint, 0), 0) << "no star pays twice";
}

// The update on the new day must run the daily reset itself and store that day before it adds
// progress. CheckReset then sees the same day and leaves Hint's star alone; were the old day still
// stored, it would wipe progress just earned.
TEST_F(MissionManagerTest, ProgressOnANewDayIsKeptByThatDaysLaterCheck) {
  MissionManager::hasShowMissionPopup = true;  // no screen stack here: keep the list
  missions->UpdateMissionProgress(NameMission::SpecialGift, 1, 0, true);
  engine::Clock::Advance(86400);
  missions->UpdateMissionProgress(NameMission::Hint, 1, 0, true);
  missions->CheckReset();  // the missions page, later that day
  EXPECT_TRUE(missions->IsStarClaimable(NameMission::Hint, 0));
  EXPECT_FALSE(missions->IsStarClaimable(NameMission::SpecialGift, 0))
      << "yesterday's daily star went with its day";
}

// The loaded text has no year, a star index of 9 for DailyGift and five flags for Hint's three
// stars. Loading takes the year from the clock, clamps 9 to 2 and keeps three flags, yet these
// repairs do not count as a change to the record.
TEST_F(MissionManagerTest, LoadRepairsTheRecordWithoutMarkingIt) {
  missions->SetData(
      R"({"CurrentDay":131,"missionStarIndex":[0,9],"starHint":[true,true,false,false,false]})");
  EXPECT_FALSE(missions->DataChanged());
  EXPECT_EQ(missions->Data.CurrentYear, 2024);
  EXPECT_EQ(missions->GetMissionStarIndex(NameMission::DailyGift), 2);
  EXPECT_EQ(missions->GetListStar(NameMission::Hint).size(), 3u);
  missions->CheckReset();
  EXPECT_FALSE(missions->DataChanged()) << "2024-05-10 is day 131: the same day";
  // One day later the clock reads day 132 against the stored 131, so this check resets Hint's
  // stars and marks the record.
  engine::Clock::Advance(86400);
  missions->CheckReset();
  EXPECT_TRUE(missions->DataChanged());
  EXPECT_EQ(missions->GetListStar(NameMission::Hint), (std::vector<bool>{false, false, false}));
  // A value outside the missions gives an empty list instead of indexing past the end.
  EXPECT_TRUE(missions->GetListStar(static_cast<NameMission>(12)).empty());
}

}  // namespace
