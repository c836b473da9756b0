// The settings' lists and placements, the units in priority order, and the loader's timing
// rules, as tables.
#include "services/ads/ad_unit_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/testing/harness.h"

namespace ZelkFramework::Ads {
namespace {

using Platform = BaseAdapterConfig::PlatformConfig;

// The text is split at semicolons and read two entries at a time, a placement name followed by its
// unit id. A name left without an id at the end is dropped, and the pairs before it stay.
TEST(AdUnitListsTest, PlacementTextsReadCompletePairsAndALaterPairWins) {
  struct Case {
    std::string text;
    std::map<std::string, std::string> expected;
  };
  // In "shop;rv_a;hint" the last name has no partner, so just shop is kept. In
  // "shop;rv_a;shop;rv_b" the second pair overwrites the first, which leaves rv_b.
  const std::vector<Case> cases = {
      {"", {}},
      {"shop", {}},
      {"shop;rv_a;hint", {{"shop", "rv_a"}}},
      {"shop;rv_a;hint;rv_b", {{"shop", "rv_a"}, {"hint", "rv_b"}}},
      {"shop;rv_a;shop;rv_b", {{"shop", "rv_b"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadPlacementPairs(c.text), c.expected) << c.text;
}

// Builds one plan from settings in which every kind has something to add, then a second one with
// two kinds allowed, so that both the order and the filter are pinned. List comparison is order
// sensitive: swapping two units of equal rank fails the test.
TEST(AdUnitListsTest, UnitsComeInPriorityOrderAndEachIdOnce) {
  Platform p;
  p.RewardedVideoId = "rv1;rv2;rv3";
  p.OfferWallId = "ow1";
  p.InterstitialId = "in1;in2";
  p.BannerlId = "bn1";
  p.InterstitialRewardedId = ";ir2";  // no first id: never high priority
  p.RewardAdPlacementConfig = "shop;rvp;hint;rvq";
  p.InterstitialAdPlacementConfig = "next;inp;odd";
  p.BannerAdPlacementConfig = "top;rv1";  // already a rewarded unit

  // The predicate decides per kind whether its units enter the plan. This one lets every kind in,
  // so the lists below show the full order.
  const AdUnitPlan all = BuildAdUnitPlan(p, [](AdsType) { return true; });
  using K = AdsType;
  // The high list takes the first id of each kind. ";ir2" has an empty first slot, so
  // interstitial-rewarded is absent here and its ir2 appears in the low list.
  EXPECT_EQ(all.high, (std::vector<AdUnitRef>{{K::RewardedVideo, "rv1"},
                                              {K::OfferWall, "ow1"},
                                              {K::Interstitial, "in1"},
                                              {K::Banner, "bn1"}}));
  // Placement units go first, one position at a time across the kinds: rvp and inp from the first
  // pairs, then rvq from the second. The banner's rv1 is skipped because the high list has it, and
  // "odd" has no id. The second ids rv2, in2 and ir2 follow, then the third, rv3. Pairs keep their
  // text order; sorted by name, hint's rvq would precede shop's rvp.
  EXPECT_EQ(all.low, (std::vector<AdUnitRef>{{K::RewardedVideo, "rvp"},
                                             {K::Interstitial, "inp"},
                                             {K::RewardedVideo, "rvq"},
                                             {K::RewardedVideo, "rv2"},
                                             {K::Interstitial, "in2"},
                                             {K::InterstitialRewardedVideo, "ir2"},
                                             {K::RewardedVideo, "rv3"}}));
  EXPECT_EQ(all.defaults[static_cast<size_t>(K::RewardedVideo)],
            (std::vector<std::string>{"rv1", "rv2", "rv3"}))
      << "placement units stay out of the default list";
  // The empty first slot leaves no entry, so the list starts directly with ir2.
  EXPECT_EQ(all.defaults[static_cast<size_t>(K::InterstitialRewardedVideo)],
            (std::vector<std::string>{"ir2"}));

  // With the interstitial-for-reward switch off, banner and interstitial make no units.
  const AdUnitPlan rewardedOnly =
      BuildAdUnitPlan(p, [](AdsType k) { return k == K::RewardedVideo || k == K::OfferWall; });
  EXPECT_EQ(rewardedOnly.high,
            (std::vector<AdUnitRef>{{K::RewardedVideo, "rv1"}, {K::OfferWall, "ow1"}}));
  // Removing the other kinds does not reorder the rest: rvp, rvq, rv2 and rv3 stand in the same
  // sequence as in the full plan.
  EXPECT_EQ(rewardedOnly.low, (std::vector<AdUnitRef>{{K::RewardedVideo, "rvp"},
                                                      {K::RewardedVideo, "rvq"},
                                                      {K::RewardedVideo, "rv2"},
                                                      {K::RewardedVideo, "rv3"}}));
  EXPECT_TRUE(rewardedOnly.defaults[static_cast<size_t>(K::Banner)].empty());
}

// A recorded time-out counts when it is above 30 and is capped at 300. A value of 30 or less,
// including -1, gives way to the second argument.
TEST(AdUnitListsTest, RecordTimeOutCountsAboveThirtyUpToFiveMinutes) {
  struct Case {
    int record;
    float expected;
  };
  for (const Case c :
       {Case{-1, 30}, {0, 30}, {30, 30}, {31, 31}, {45, 45}, {300, 300}, {301, 300}, {100000, 300}})
    EXPECT_EQ(EffectiveDownloadTimeout(c.record, 30.f), c.expected) << c.record;
  // The fallback is passed through as it is: 12 is not raised to 30, so the lower bound concerns
  // the recorded value alone.
  EXPECT_EQ(EffectiveDownloadTimeout(-1, 12.f), 12.f) << "the settings' own time-out";
}

// The delay is the base plus 2 s per consecutive error, with growth ending at three errors: 3 + 2
// * 3 = 9, and nine errors still give 9.
TEST(AdUnitListsTest, ConsecutiveErrorsWaitLonger) {
  const std::vector<float> waits = {ErrorRetryDelay(3, 0), ErrorRetryDelay(3, 1),
                                    ErrorRetryDelay(3, 2), ErrorRetryDelay(3, 3),
                                    ErrorRetryDelay(3, 9)};
  EXPECT_EQ(waits, (std::vector<float>{3, 5, 7, 9, 9}));
}

TEST(AdUnitListsTest, ShippedSettingsHaveTheTwoRewardedUnits) {
  engine::testing::TestApp t;
  auto config = BaseAdapterConfig::Load();
  // Load gives an optional, and Platform() may be null. Both are asserted because the lines below
  // dereference them.
  ASSERT_TRUE(config.has_value());
  ASSERT_NE(config->Platform(), nullptr);
  EXPECT_EQ(config->GetErrorRetryInterval(), 3.f);
  EXPECT_EQ(config->GetDownloadTimeout(), 30.f);
  const AdUnitPlan plan =
      BuildAdUnitPlan(*config->Platform(), [](AdsType k) { return k == AdsType::RewardedVideo; });
  EXPECT_EQ(plan.defaults[static_cast<size_t>(AdsType::RewardedVideo)],
            (std::vector<std::string>{"rv_hi", "rv_lo"}));

  // Without the Android block the settings count as missing.
  BaseAdapterConfig noPlatform;
  // Parsing succeeds even though the platform block is absent, so a caller has to test Platform()
  // and not just the result of reading.
  ASSERT_TRUE(engine::json::FromText(R"({"AdsErrorRetryInterval":3,"iOS":{}})", noPlatform));
  EXPECT_EQ(noPlatform.Platform(), nullptr);
}

}  // namespace
}  // namespace ZelkFramework::Ads
