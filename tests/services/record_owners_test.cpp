// The small owners of the "ads", "remoteconfig" and "MissionManager" records: the shape of a
// fresh record (the save file has it from the first run), a saved record read back, and texts
// that do not read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "game/data/mission_manager.h"
#include "services/ads/ads_manager.h"
#include "services/remote_config/game_remote_config.h"

using ZelkFramework::Ads::AdsManager;

namespace {

// Members are initialised in the order they are declared: the log capture first, then the app,
// then the three owners, whose objects are created with the app already there. Keep that order
// when adding a member.
class RecordOwnersTest : public ::testing::Test {
 protected:
  engine::testing::LogCapture log;
  engine::App app;
  AdsManager* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  GameRemoteConfig* remote = engine::GameObject::Create("Remote")->AddComponent<GameRemoteConfig>();
  MissionManager* missions = engine::GameObject::Create("Missions")->AddComponent<MissionManager>();
};

TEST_F(RecordOwnersTest, FreshRecordsHaveTheirSavedShapeAndDefaults) {
  // An empty text stands for a save without this record and gives a fresh one.
  ads->SetData("");
  remote->SetData("");
  // The whole text is compared, so the order of the keys is fixed here as well as their names and
  // values.
  EXPECT_EQ(
      engine::json::Dump(ads->GetData()),
      R"({"RewardAdsViewed":0,"UseInterstitialForReward":false,)"
      R"("TotalOfferwallCreditRewarded":{"_keys":["Credits"],"_values":[0]},"AdsDownloadTimeout":-1})");
  EXPECT_EQ(engine::json::Dump(remote->GetData()),
            R"({"interstitialStep":1,"levelForceItemData":"","use_interstitialreward":true})");
  // A fresh ad record is written with the next save; the remote one waits for a change.
  EXPECT_TRUE(ads->DataChanged());
  EXPECT_FALSE(remote->DataChanged());
}

TEST_F(RecordOwnersTest, FreshMissionRecordIsFilledForTodayWithoutBeingMarked) {
  // 2 March 2025 is day 31 + 28 + 2 = 61 of the year, the CurrentDay expected below.
  engine::Clock::SetFixedUtc(
      engine::DateTime::FromCivil(2025, 3, 2, 23, 30, 0, engine::DateTimeKind::Utc));
  missions->SetData("");
  // The day was taken during SetData(), so the clock can be released before the record is
  // compared.
  engine::Clock::SetFixedUtc(std::nullopt);
  EXPECT_EQ(
      engine::json::Dump(missions->GetData()),
      R"({"CurrentDay":61,"missionProgress":[0,0,0,0,0,0,0,0],"missionStarIndex":[0,0,0,0,0,0,0,0],)"
      R"("missionClaimed":[false,false,false,false,false,false,false,false],"DailyMissionClaimTime":0,)"
      R"("NumberClainInDay":0,"starSpecialGift":[false],"starDailyGift":[false,false,false],)"
      R"("starWatchVideo":[false,false,false],"starTutorial":[false,false,false],"starHint":[false,false,false],)"
      R"("starTime":[false,false,false,false],"starMaster":[false,false,false],"starNewGame":[false,false,false],)"
      R"("progressSpecialGift":[0],"progressDailyGift":[0,0,0],"progressWatchVideo":[0,0,0],)"
      R"("progressTutorial":[0,0,0],"progressHint":[0,0,0],"progressTime":[0,0,0,0],"progressMaster":[0,0,0],)"
      R"("progressNewGame":[0,0,0],"CurrentYear":2025})");
  // Unlike the fresh ad record, this one does not ask to be saved.
  EXPECT_FALSE(missions->DataChanged());
}

TEST_F(RecordOwnersTest, SavedMissionRecordKeepsItsListsAndStarIndex) {
  missions->SetData(
      R"({"CurrentDay":40,"missionStarIndex":[0,0,0,0,0,2,0,0],"starTime":[true,false],)"
      R"("progressHint":[5,1,0,9]})");
  EXPECT_EQ(missions->Data.CurrentDay, 40);
  // Time is index 5 of the eight missions, where the saved list holds its 2.
  EXPECT_EQ(missions->GetMissionStarIndex(NameMission::Time), 2);
  // Each list is fitted to its mission's stars: padded, or cut.
  EXPECT_EQ(missions->Data.starTime, (std::vector<bool>{true, false, false, false}));
  // Four saved values meet three stars, so the trailing 9 is dropped.
  EXPECT_EQ(missions->Data.progressHint, (std::vector<int32_t>{5, 1, 0}));
  // A list that the saved text lacks altogether is filled to its full length.
  EXPECT_EQ(missions->Data.starNewGame.size(), 3u);
  // Fitting the lists is no change to save; only the setter below marks the record.
  EXPECT_FALSE(missions->DataChanged());
  missions->SetMissionStarIndex(NameMission::Time, 3);
  EXPECT_TRUE(missions->DataChanged());
  EXPECT_EQ(missions->Data.missionStarIndex[5], 3);
}

TEST_F(RecordOwnersTest, FreshAdRecordTakesTheSceneSwitch) {
  // The switch must be set before SetData(), which copies it into the fresh record. With a saved
  // record the copy goes the other way, as the next test shows.
  ads->UseInterstitialForRewardAd = true;
  ads->SetData("");
  EXPECT_TRUE(ads->Record()->UseInterstitialForReward);
}

TEST_F(RecordOwnersTest, SavedRecordsReadBackAndFillWhatTheyLack) {
  // The names are set before the record is read, so "Gems", which the saved text lacks, is added
  // with 0 while "Credits" keeps its 3.
  ads->OfferwallCreditNames = {"Credits", "Gems"};
  ads->SetData(R"({"RewardAdsViewed":7,"UseInterstitialForReward":true,)"
               R"("TotalOfferwallCreditRewarded":{"_keys":["Credits"],"_values":[3]}})");
  ASSERT_NE(ads->Record(), nullptr);
  EXPECT_EQ(ads->Record()->RewardAdsViewed, 7);
  EXPECT_TRUE(ads->UseInterstitialForRewardAd);  // the record rules the switch
  EXPECT_EQ(ads->Record()->AdsDownloadTimeout, -1);
  EXPECT_EQ(*ads->Record()->TotalOfferwallCreditRewarded.Find("Credits"), 3);
  EXPECT_EQ(*ads->Record()->TotalOfferwallCreditRewarded.Find("Gems"), 0);
  // Filling in the missing parts does not mark the record as changed.
  EXPECT_FALSE(ads->DataChanged());

  remote->SetData(R"({"interstitialStep":4})");
  EXPECT_EQ(remote->InterstitialStep(), 4);
  EXPECT_TRUE(remote->UseInterstitialReward());
}

TEST_F(RecordOwnersTest, TextsThatDoNotReadStartFromTheDefaultsWithAnError) {
  // The first text is broken JSON; the other two are valid JSON but not objects. All must be
  // treated alike.
  for (const char* text : {"{not json", "[1,2]", "\"ads\""}) {
    SCOPED_TRACE(text);
    log.Clear();
    // A good record goes in first, so a 0 afterwards proves that the bad text replaced it rather
    // than left it alone.
    ads->SetData(R"({"RewardAdsViewed":5})");
    ads->SetData(text);
    EXPECT_EQ(ads->Record()->RewardAdsViewed, 0);
    EXPECT_EQ(ads->Record()->TotalOfferwallCreditRewarded.size(), 1u);
    remote->SetData(R"({"interstitialStep":9})");
    remote->SetData(text);
    EXPECT_EQ(remote->InterstitialStep(), 1);
    missions->SetData(R"({"CurrentDay":9})");
    missions->SetData(text);
    EXPECT_NE(missions->Data.CurrentDay, 9);
    EXPECT_EQ(missions->Data.missionStarIndex.size(), 8u);
    // One error from each owner. The good records read in between must log none.
    EXPECT_EQ(log.Count(spdlog::level::err), 3);
  }
}

}  // namespace
