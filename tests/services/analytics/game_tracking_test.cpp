// Every call of the game's events: its name and its parameters, in order and with their kinds,
// as the analytics platform gets them.
#include "services/analytics/game_tracking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "support/analytics_watch.h"

namespace {

using ZelkFramework::TrackingParams;

// Each table row is called once on a ready hub and must produce exactly one event. Parameters are
// compared with their kinds, so a level sent as text instead of a number would fail.
TEST(GameTracking, EveryCallSendsItsEventWithItsParameters) {
  engine::testing::TestApp t;
  auto* hub = engine::GameObject::Create("GameTracking")->AddComponent<GameTracking>();
  ASSERT_EQ(ZelkFramework::Analytics::TrackingManager::I(), hub);
  testsupport::AnalyticsWatch watch(hub);
  // Events raised before the hub is ready are queued, not sent, so the table has to wait. The loop
  // stops after 60 frames, and the assertion then fails instead of the test hanging.
  for (int i = 0; i < 60 && !hub->IsTrackingReady; ++i) t.Step();
  ASSERT_TRUE(hub->IsTrackingReady);

  // The calls are wrapped in functions so that they run inside the loop, after the watch is
  // cleared, and not while the table is built. Times are cut to whole seconds, not rounded: 12.9
  // is sent as 12 and 59.99 as 59.
  struct Case {
    std::function<void()> call;
    const char* event;
    TrackingParams params;
  } cases[] = {
      {[] { GameTracking::TrackingPLay(GameMode::Draw, 13); },
       "PLAY",
       {{"mode", "Draw"}, {"level", 13}}},
      {[] { GameTracking::TrackingPlayByString("MinigameRock", 2); },
       "PLAY",
       {{"mode", "MinigameRock"}, {"level", 2}}},
      {[] { GameTracking::TrackingEnd(GameMode::Story, 1, 12.9f, 2); },
       "END",
       {{"mode", "Story"}, {"level", 1}, {"time", 12}, {"hint", 2}}},
      {[] { GameTracking::TrackingEndByString("MinigameRock", 3, 59.99f, 0); },
       "END",
       {{"mode", "MinigameRock"}, {"level", 3}, {"time", 59}, {"hint", 0}}},
      {[] { GameTracking::TrackingUnlockBase(2); }, "UNLOCK_BASE", {{"base", 2}}},
      {[] { GameTracking::TrackingUnlockBaseItem(1, "sofa", true); },
       "UNLOCK_BASE_ITEM",
       {{"base", 1}, {"item_name", "sofa"}, {"is_character", true}}},
      {[] { GameTracking::TrackingUseBoosterBase(3); }, "BASE_BOOSTER", {{"base", 3}}},
      {[] { GameTracking::TrackingUseX2CoinBase(4); }, "BASE_X2COINS", {{"base", 4}}},
      {[] { GameTracking::Tracking_MODE_INFO_POPUP(GameMode::Erase, "play", "home"); },
       "MODE_INFO_POPUP",
       {{"mode", "Erase"}, {"button_action", "play"}, {"location", "home"}}},
      {[] { GameTracking::Tracking_MODE_INFO_POPUPByString("MinigameRock", "Close", "ingame"); },
       "MODE_INFO_POPUP",
       {{"mode", "MinigameRock"}, {"button_action", "Close"}, {"location", "ingame"}}},
      {[] { GameTracking::TrackingMission(5, 2, 1); },
       "Mission",
       {{"claim", 5}, {"go_now", 2}, {"get_all", 1}}},
      {[] { GameTracking::TrackingFirstOpen(); }, "FIRST_LAUNCH", {}},
      {[] { GameTracking::TrackLanguage(); }, "LOCALIZATION", {{"localize_language", "en"}}},
      {[] { GameTracking::TrackTutorialBegin(); }, "tutorial_begin", {}},
      {[] { GameTracking::TrackTutorialEnd(); }, "tutorial_complete", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    watch.events.clear();
    c.call();
    // Asserted, not just expected, because the next lines index the first event.
    ASSERT_EQ(watch.events.size(), 1u);
    EXPECT_EQ(watch.events[0].name, c.event);
    // The hub adds the installation id last.
    TrackingParams want = c.params;
    // The id is read from the hub, as it is not a fixed text. Setting it on the copy after the
    // row's own parameters puts it last, where the hub adds it.
    want.Set("af_firebase_id", hub->FirebaseID);
    EXPECT_EQ(watch.events[0].params, want);
  }
}

// Two kinds of waiting are told apart: PLAY goes into the hub's offline queue at once, while the
// tutorial event is held elsewhere until the platform is up. Both arrive after a second.
TEST(GameTracking, TutorialEventsWaitForThePlatform) {
  engine::testing::TestApp t;
  testsupport::AnalyticsWatch watch;
  GameTracking::TrackTutorialBegin();
  GameTracking::TrackingPLay(GameMode::Story, 1);
  EXPECT_TRUE(watch.hub()->offlineEventData.events.size() == 1u) << "only PLAY so far";
  t.StepSeconds(1);
  // The tutorial event was raised first but arrives second, so the order of sending is not the
  // order of the calls.
  EXPECT_EQ(watch.Names(), (std::vector<std::string>{"PLAY", "tutorial_begin"}));
}

}  // namespace
