// The keys the remote configuration applies, each from a server's answer: a good and a bad
// value of each, in the order they are applied; the save after a bad key; the force-item list
// across a restart; and the framework keys, applied only to managers that exist.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/json.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "remote_config_rig.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_manager.h"

namespace {

using ZelkFramework::Ads::AdsManager;
using ZelkFramework::Analytics::TrackingManager;

// The player's record and the component, which never starts a fetch of its own here (the
// platform check fails), so only the values each test serves reach it.
struct KeysRig : testsupport::RemoteConfigRig {
  // The order counts: the platform check is set to fail before the component is added, and the
  // player's record exists by then too.
  KeysRig() {
    engine::sdk::ServiceSettings::Set(engine::sdk::kAnalyticsCheck, "fail");
    GlobalInfo::LoadConfig();
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data->SetData("");
    // Cleared so that a later DataChanged() tells of the applied keys and not of this setup.
    data->SetDataChanged(false);
    AddConfig();
  }
  GameData* data = nullptr;
};

class GameKeysTest : public ::testing::Test {
 protected:
  KeysRig rig;
  // Must stay below rig, whose pointer it copies on initialisation.
  GameData* data = rig.data;
};

TEST(GameKeys, EachKeyTakesAGoodValueAndKeepsItsOwnOnABadOne) {
  struct Case {
    const char* body;
    // Run after the answer has been applied; it returns whether the values in force are the
    // expected ones.
    std::function<bool(GameData&, GameRemoteConfig&)> holds;
    const char* line;  // the information or warning line of the key
  } cases[] = {
      {R"({"RewardBoxRate":"10,10,80"})",
       [](GameData& d, GameRemoteConfig&) { return d.RewardBoxRate() == "10,10,80"; },
       "remote config: RewardBoxRate = 10,10,80 applied"},
      {R"({"SwitchButtonPercent":" -5 "})",
       [](GameData& d, GameRemoteConfig&) { return d.SwitchButtonPercent() == -5; },
       "remote config: SwitchButtonPercent = -5 applied"},
      {R"({"SwitchButtonPercent":"4x"})",
       [](GameData& d, GameRemoteConfig&) { return d.SwitchButtonPercent() == 30; },
       "remote config: SwitchButtonPercent '4x' rejected: not a whole number; it stays 30"},
      {R"({"force_item":"12;30"})",
       [](GameData&, GameRemoteConfig& c) {
         // The list is split at the semicolons for lookups, while the record keeps the text as it
         // was sent.
         return GameRemoteConfig::IsForceItem("12") && GameRemoteConfig::IsForceItem("30") &&
                c.mSaveData.levelForceItemData == "12;30";
       },
       "remote config: force_item = 12;30 applied"},
      {R"({"force_item":";;"})",
       [](GameData&, GameRemoteConfig& c) {
         // The case before fills the static sForceUseItem, so this one relies on the set being
         // empty again when its own rig starts.
         return !GameRemoteConfig::sForceUseItem && c.mSaveData.levelForceItemData.empty();
       },
       "remote config: force_item ';;' rejected"},
      {R"({"interstitial_step":3})",
       [](GameData&, GameRemoteConfig& c) { return c.InterstitialStep() == 3; },
       "remote config: interstitial_step = 3 applied"},
      {R"({"interstitial_step":99999})",
       [](GameData&, GameRemoteConfig& c) { return c.InterstitialStep() == 32767; },
       "remote config: interstitial_step = 32767 applied (clamped from 99999)"},
      {R"({"interstitial_step":"three"})",
       [](GameData&, GameRemoteConfig& c) { return c.InterstitialStep() == 1; },
       "remote config: interstitial_step 'three' rejected"},
      {R"({"use_interstitialreward":false})",
       [](GameData&, GameRemoteConfig& c) { return !c.UseInterstitialReward(); },
       "remote config: use_interstitialreward = false applied"},
      {R"({"use_interstitialreward":"maybe"})",
       [](GameData&, GameRemoteConfig& c) { return c.UseInterstitialReward(); },
       "remote config: use_interstitialreward 'maybe' rejected"},
      {R"({"storyLevelSort":" +3 ,1, 2"})",
       [](GameData& d, GameRemoteConfig&) {
         // Spaces around a number and a leading plus are accepted, and the log line shows the
         // cleaned list. Three entries replace the ten of the default order; nothing is padded.
         return d.StoryLevelSort() == std::vector<int32_t>{3, 1, 2};
       },
       "remote config: storyLevelSort = 3,1,2 applied"},
      {R"({"storyLevelSort":"5,x"})",
       [](GameData& d, GameRemoteConfig&) { return d.StoryLevelSort().size() == 10; },
       "remote config: storyLevelSort '5,x' rejected: 'x' is not a whole number; the Story order "
       "stays 0,1,2,3,4,5,6,7,8,9"},
      {R"({"storyLevelSort":"1,20"})",
       [](GameData& d, GameRemoteConfig&) { return d.StoryLevelSort().size() == 10; },
       "'20' is not a Story level (0 to 19)"},
      {R"({"storyLevelSort":"1,,2"})",
       [](GameData& d, GameRemoteConfig&) { return d.StoryLevelSort().size() == 10; },
       "'' is not a whole number"},
      {R"({"storyLevelSort":"1,99999999999"})",
       [](GameData& d, GameRemoteConfig&) { return d.StoryLevelSort().size() == 10; },
       "'99999999999' is not a whole number"},
      {R"({"storyTutorialLevelList":"4"})",
       [](GameData& d, GameRemoteConfig&) {
         // A single number without a comma is a valid list of one.
         return d.StoryTutorialLevelList() == std::vector<int32_t>{4};
       },
       "remote config: storyTutorialLevelList = 4 applied"},
      {R"({"storyTutorialLevelList":"-1"})",
       [](GameData& d, GameRemoteConfig&) {
         // A negative entry refuses the whole list, and the default 0,1,2 stays in force.
         return d.StoryTutorialLevelList() == std::vector<int32_t>{0, 1, 2};
       },
       "the Story tutorial list stays 0,1,2"},
      {R"({"crosspromote_id":"ORi"})",
       [](GameData& d, GameRemoteConfig&) { return d.CrossPromoteID() == "VAi"; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // A new rig for each case puts the defaults back. Otherwise the "4x" case would find the -5
    // left by the case before it instead of 30.
    KeysRig rig;
    rig.FetchAndApply(c.body);
    EXPECT_TRUE(c.holds(*rig.data, *rig.config));
    // The crosspromote_id case has no line to look for: the id that was sent is ignored and "VAi"
    // stays.
    if (c.line[0]) {
      EXPECT_TRUE(rig.t.log().Contains(c.line)) << c.line;
    }
  }
}

TEST_F(GameKeysTest, ABadKeySkipsOnlyItselfAndTheRecordIsStillSaved) {
  // Two of the five keys are bad, and each has a good one after it, which shows that a refusal
  // does not end the run. The last key in the body is the third to be applied, so the order
  // checked below is not that of the answer.
  rig.FetchAndApply(
      R"({"RewardBoxRate":"1,1,98","SwitchButtonPercent":"lots","storyLevelSort":"2,1,0",)"
      R"("storyTutorialLevelList":"0,x","use_interstitialreward":false})");
  EXPECT_EQ(data->RewardBoxRate(), "1,1,98");
  EXPECT_EQ(data->SwitchButtonPercent(), 30);
  EXPECT_EQ(data->StoryLevelSort(), (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(data->StoryTutorialLevelList(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_FALSE(rig.config->UseInterstitialReward());
  // The lines come in the order the keys are applied.
  std::vector<std::string> order;
  // The prefix "remote config: " is 15 characters long, so the key starts at 15 and ends at the
  // next space or quote: "remote config: SwitchButtonPercent 'lots' rejected" gives
  // SwitchButtonPercent. Lines about the fetch itself are skipped, and so would be a key with
  // "fetch" in its name.
  for (const auto& e : rig.t.log().entries())
    if (e.text.rfind("remote config: ", 0) == 0 && e.text.find("fetch") == std::string::npos)
      order.push_back(e.text.substr(15, e.text.find_first_of(" '", 15) - 15));
  EXPECT_EQ(order, (std::vector<std::string>{"RewardBoxRate", "SwitchButtonPercent",
                                             "use_interstitialreward", "storyLevelSort",
                                             "storyTutorialLevelList"}));

  // The first answer also held good keys, so the flag is cleared to see what a lone bad key does.
  data->SetDataChanged(false);
  rig.FetchAndApply(R"({"SwitchButtonPercent":"lots"})");
  EXPECT_TRUE(data->DataChanged()) << "saved even when every key was bad";
}

TEST_F(GameKeysTest, ForceItemsHoldAfterARestartAndAnEmptyListClearsOnlyTheSavedText) {
  rig.FetchAndApply(R"({"force_item":"12;30"})");
  ASSERT_TRUE(GameRemoteConfig::IsForceItem("12"));
  std::string saved = engine::json::Dump(rig.config->GetData());

  // The set is static and outlives any component, so it has to be emptied by hand to imitate a new
  // process.
  GameRemoteConfig::sForceUseItem.reset();  // a new run
  auto* next = engine::GameObject::Create("Next")->AddComponent<GameRemoteConfig>();
  // Reading the saved record is enough to rebuild the set; this component has fetched nothing.
  next->SetData(saved);
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("12"));
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("30"));
  EXPECT_FALSE(GameRemoteConfig::IsForceItem("5"));

  // Cleared so that the flag checked at the end can come only from the empty list.
  rig.config->SetDataChanged(false);
  // An empty text is not refused as ";;" is: it empties the saved list, so the next run has
  // nothing to restore, while the set already in memory stays.
  rig.FetchAndApply(R"({"force_item":""})");
  EXPECT_TRUE(GameRemoteConfig::IsForceItem("12")) << "this run keeps its set";
  EXPECT_EQ(rig.config->mSaveData.levelForceItemData, "");
  EXPECT_TRUE(rig.config->DataChanged());
}

TEST_F(GameKeysTest, OnlyValuesFromTheServerApply) {
  // Defaults are registered with the values in force; a default never counts as sent.
  rig.config->Init();
  ASSERT_TRUE(rig.StepUntil([&] { return rig.config->mInited; }));
  // Fatal, because without a registered default the rest of the test would prove nothing.
  ASSERT_EQ(engine::sdk::RemoteConfig::GetValue("storyLevelSort").source,
            engine::sdk::ValueSource::Default);
  // Changed after the registration, so the default now differs from the value in force. If
  // UpdateGameParams() took defaults for sent values, it would put the old order back over 4,3.
  data->SetStoryLevelSort({4, 3});
  rig.config->UpdateGameParams();
  EXPECT_EQ(data->StoryLevelSort(), (std::vector<int32_t>{4, 3}));
  EXPECT_FALSE(rig.t.log().Contains("storyLevelSort ="));
}

TEST_F(GameKeysTest, FrameworkKeysReachOnlyManagersThatExist) {
  // Served twice: first with no managers, when each part is skipped with a log line, then as the
  // first case below, when the same text takes effect.
  const char* body = R"({"ads_interstitial_for_reward":true,"ads_download_timeout":100000,)"
                     R"("af_custom_event_v2":[{"eventName":"END","paramName":"","paramValue":"",)"
                     R"("comparisonMethod":"","appsflyerEventName":"af_end"}],"across_promo":[]})";
  rig.FetchAndApply(body);
  EXPECT_FALSE(AdsManager::IsInstanceValid()) << "applying never makes a manager";
  EXPECT_FALSE(TrackingManager::IsInstanceValid());
  EXPECT_TRUE(rig.t.log().Contains("ads_interstitial_for_reward skipped: there is no ad manager"));
  EXPECT_TRUE(rig.t.log().Contains("af_custom_event_v2 skipped: there is no analytics hub"));
  EXPECT_TRUE(rig.t.log().Contains("across_promo skipped: there is no cross-promotion manager"));

  // I() makes the manager if there is none, so it must not be called before the checks above.
  AdsManager* ads = AdsManager::I();
  // Gives the manager a record, which the loop below reads through Record().
  ads->SetData("");
  TrackingManager* hub = TrackingManager::I();
  // The cases run in order on one rig, and each builds on the last. The first sets true and clamps
  // 100000 to 300; the second reads "no" as false and turns -5 into -1; the third is refused on
  // both keys and keeps those values; the fourth changes only the timeout.
  struct Case {
    const char* body;
    bool interstitial;
    int32_t timeout;
  } cases[] = {
      {body, true, 300},
      {R"({"ads_interstitial_for_reward":"no","ads_download_timeout":-5})", false, -1},
      {R"({"ads_interstitial_for_reward":"perhaps","ads_download_timeout":"soon"})", false, -1},
      {R"({"ads_download_timeout":45})", false, 45},
  };
  for (const auto& c : cases) {
    rig.FetchAndApply(c.body);
    EXPECT_EQ(ads->UseInterstitialForRewardAd, c.interstitial) << c.body;
    // The manager's own switch and its saved record must agree after every answer.
    EXPECT_EQ(ads->Record()->UseInterstitialForReward, c.interstitial) << c.body;
    EXPECT_EQ(ads->Record()->AdsDownloadTimeout, c.timeout) << c.body;
  }
  // The log is not cleared between the cases, so lines from any of them can be checked here.
  EXPECT_TRUE(rig.t.log().Contains("ads_download_timeout = 300 applied (clamped from 100000)"));
  EXPECT_TRUE(rig.t.log().Contains("ads_download_timeout 'soon' rejected"));
  // The entry is filed under its eventName. The three later answers do not carry the key, and they
  // leave the list as it was.
  EXPECT_EQ(hub->appsflyerCustomEventList.count("END"), 1u);
}

}  // namespace
