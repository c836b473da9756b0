// The small owners of the "ads" and "remoteconfig" records: the shape of a fresh record (the
// save file has it from the first run), a saved record read back, and texts that do not read.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/app.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "services/ads_manager.h"
#include "services/game_remote_config.h"

using ZelkFramework::Ads::AdsManager;

namespace {

class RecordOwnersTest : public ::testing::Test {
 protected:
  engine::testing::LogCapture log;
  engine::App app;
  AdsManager* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  GameRemoteConfig* remote = engine::GameObject::Create("Remote")->AddComponent<GameRemoteConfig>();
};

TEST_F(RecordOwnersTest, FreshRecordsHaveTheirSavedShapeAndDefaults) {
  ads->SetData("");
  remote->SetData("");
  EXPECT_EQ(engine::json::Dump(ads->GetData()),
            R"({"RewardAdsViewed":0,"UseInterstitialForReward":false,)"
            R"("TotalOfferwallCreditRewarded":{"_keys":["Credits"],"_values":[0]},"AdsDownloadTimeout":-1})");
  EXPECT_EQ(engine::json::Dump(remote->GetData()),
            R"({"interstitialStep":1,"levelForceItemData":"","use_interstitialreward":true})");
  // A fresh ad record is written with the next save; the remote one waits for a change.
  EXPECT_TRUE(ads->DataChanged());
  EXPECT_FALSE(remote->DataChanged());
}

TEST_F(RecordOwnersTest, FreshAdRecordTakesTheSceneSwitch) {
  ads->UseInterstitialForRewardAd = true;
  ads->SetData("");
  EXPECT_TRUE(ads->Record()->UseInterstitialForReward);
}

TEST_F(RecordOwnersTest, SavedRecordsReadBackAndFillWhatTheyLack) {
  ads->OfferwallCreditNames = {"Credits", "Gems"};
  ads->SetData(R"({"RewardAdsViewed":7,"UseInterstitialForReward":true,)"
               R"("TotalOfferwallCreditRewarded":{"_keys":["Credits"],"_values":[3]}})");
  ASSERT_NE(ads->Record(), nullptr);
  EXPECT_EQ(ads->Record()->RewardAdsViewed, 7);
  EXPECT_TRUE(ads->UseInterstitialForRewardAd);  // the record rules the switch
  EXPECT_EQ(ads->Record()->AdsDownloadTimeout, -1);
  EXPECT_EQ(*ads->Record()->TotalOfferwallCreditRewarded.Find("Credits"), 3);
  EXPECT_EQ(*ads->Record()->TotalOfferwallCreditRewarded.Find("Gems"), 0);
  EXPECT_FALSE(ads->DataChanged());

  remote->SetData(R"({"interstitialStep":4})");
  EXPECT_EQ(remote->InterstitialStep(), 4);
  EXPECT_TRUE(remote->UseInterstitialReward());
}

TEST_F(RecordOwnersTest, TextsThatDoNotReadStartFromTheDefaultsWithAnError) {
  for (const char* text : {"{not json", "[1,2]", "\"ads\""}) {
    SCOPED_TRACE(text);
    log.Clear();
    ads->SetData(R"({"RewardAdsViewed":5})");
    ads->SetData(text);
    EXPECT_EQ(ads->Record()->RewardAdsViewed, 0);
    EXPECT_EQ(ads->Record()->TotalOfferwallCreditRewarded.size(), 1u);
    remote->SetData(R"({"interstitialStep":9})");
    remote->SetData(text);
    EXPECT_EQ(remote->InterstitialStep(), 1);
    EXPECT_EQ(log.Count(spdlog::level::err), 2);
  }
}

}  // namespace
