// The test ad on screen: a shown ad puts the overlay over everything with its unit and a
// real-time countdown; the veil takes the touches and the overlay the keys; the close button
// and the back key close the ad once; a layout that cannot be built leaves an ad that closes
// by itself.
#include "engine/sdk/test_ad_overlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sdk/main_thread.h"
#include "engine/sdk/test_ad_network.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::Input;
using engine::Key;
using engine::sdk::AdClient;
using engine::sdk::MobileAds;
using engine::sdk::TestAdNetwork;
using engine::sdk::TestAdOverlay;
using engine::sdk::TestAdScript;

class TestAdOverlayTest : public ::testing::Test {
 protected:
  explicit TestAdOverlayTest(engine::testing::TestAppOptions options = {}) : t(options) {
    TestAdNetwork::SetOverlay(TestAdOverlay::Hooks());
    // No game here: what the network sends the main thread runs at once (the manual executor
    // runs on this thread).
    engine::sdk::SetMainThreadPoster([](std::function<void()> action) { action(); });
  }

  // A loaded client of `script` that writes its events down.
  std::shared_ptr<AdClient> Loaded(TestAdScript script) {
    TestAdNetwork::Script("rv_test", script);
    auto client = MobileAds::BuildRewardedAdClient();
    engine::sdk::AdClientEvents e;
    e.loaded = [this](auto) { events.push_back("loaded"); };
    e.presented = [this](auto) { events.push_back("presented"); };
    e.earnedReward = [this](auto, auto) { events.push_back("reward"); };
    e.dismissed = [this](auto) { events.push_back("dismissed"); };
    client->SetEvents(e);
    client->LoadAd("rv_test");
    t.StepSeconds(script.fillSeconds + 0.1);
    return client;
  }

  std::string Shown(const char* path) {
    TestAdOverlay* o = TestAdOverlay::Current();
    engine::GameObject* go = o ? o->gameObject()->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "(none)";
  }

  engine::testing::TestApp t;
  std::vector<std::string> events;  // the executor runs on the test's thread
};

TestAdScript PlayerCloses() {
  TestAdScript s = *TestAdNetwork::ScriptForOutcome("interactive");
  s.lengthSeconds = 5;
  return s;
}

TEST_F(TestAdOverlayTest, ShowsTheUnitAndCountsDownInRealTimeOverEverything) {
  // A screen beneath with a button that must not hear the taps.
  auto* below = engine::GameObject::Create<engine::ui::RectTransform>("Below");
  below->AddComponent<engine::ui::Canvas>()->SetRenderMode(
      engine::ui::RenderMode::ScreenSpaceOverlay);
  auto* buttonObject = engine::GameObject::Create<engine::ui::RectTransform>("Button", below);
  engine::ui::RectOf(buttonObject)->SetFullScreen();
  buttonObject->AddComponent<engine::ui::Image>();
  int belowClicks = 0;
  buttonObject->AddComponent<engine::ui::Button>()->onClick.AddListener([&] { ++belowClicks; });

  auto client = Loaded(PlayerCloses());
  client->Show();
  ASSERT_NE(TestAdOverlay::Current(), nullptr);
  EXPECT_EQ(Shown("Card/Title"), "Test ad");
  EXPECT_EQ(Shown("Card/UnitId"), "Ad unit rv_test");
  EXPECT_EQ(Shown("Card/Countdown"), "Ends in 5 s");

  // Real time: a paused game does not stop the ad.
  engine::Time::SetTimeScale(0);
  t.StepSeconds(2.05);
  EXPECT_EQ(TestAdOverlay::Current()->secondsLeft(), 3);
  EXPECT_EQ(Shown("Card/Countdown"), "Ends in 3 s");
  t.Tap({540, 1500});
  EXPECT_EQ(belowClicks, 0);
  t.TouchDown({540, 1500});
  t.Step();
  EXPECT_TRUE(engine::ui::EventSystem::IsPointerOverUi(0)) << "the world beneath gets no touch";
  t.TouchUp({540, 1500});
  t.Step();

  t.StepSeconds(3);
  EXPECT_EQ(Shown("Card/Countdown"), "The ad is over");
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "presented", "reward"}));
  engine::Time::SetTimeScale(1);
}

TEST_F(TestAdOverlayTest, TheCloseButtonAndTheBackKeyCloseTheAdOnce) {
  struct Case {
    const char* name;
    bool backKey;
    double after;  // seconds into the ad
    std::vector<std::string> events;
  };
  for (const Case& c :
       {Case{"close button before the end", false, 2, {"loaded", "presented", "dismissed"}},
        Case{"back key before the end", true, 2, {"loaded", "presented", "dismissed"}},
        Case{
            "back key after the end", true, 5.5, {"loaded", "presented", "reward", "dismissed"}}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    auto client = Loaded(PlayerCloses());
    client->Show();
    t.StepSeconds(c.after);
    TestAdOverlay* overlay = TestAdOverlay::Current();
    ASSERT_NE(overlay, nullptr);
    if (c.backKey) {
      Input::InjectKey(Key::Back, true);
      t.Step();
      t.Step();
      EXPECT_FALSE(Input::GetKey(Key::Back)) << "the screens beneath never see it";
      Input::InjectKey(Key::Back, false);
    } else {
      overlay->PressClose();
      overlay->PressClose();  // a second press in the same frame does nothing more
    }
    t.StepSeconds(0.2);
    EXPECT_EQ(TestAdOverlay::Current(), nullptr);
    EXPECT_FALSE(Input::keysCaptured());
    EXPECT_EQ(events, c.events);
    client->Destroy();
  }
}

TEST_F(TestAdOverlayTest, AScriptedCloseTakesTheOverlayAway) {
  auto client = Loaded(*TestAdNetwork::ScriptForOutcome("skipped"));
  client->Show();
  t.StepSeconds(1);
  EXPECT_NE(TestAdOverlay::Current(), nullptr);
  t.StepSeconds(1.2);
  EXPECT_EQ(TestAdOverlay::Current(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "presented", "dismissed"}));
}

class BrokenOverlayTest : public TestAdOverlayTest {
 protected:
  static engine::testing::TestAppOptions NoAssets() {
    engine::testing::TestAppOptions o;
    o.assetsDir = DOODLEWIT_TEST_FIXTURES "/ui";  // a pack without the overlay's layout
    return o;
  }
  BrokenOverlayTest() : TestAdOverlayTest(NoAssets()) {}
};

TEST_F(BrokenOverlayTest, AnAdWhoseOverlayCannotBeBuiltClosesByItself) {
  auto client = Loaded(PlayerCloses());
  client->Show();
  EXPECT_EQ(TestAdOverlay::Current(), nullptr);
  EXPECT_EQ(t.log().Count(spdlog::level::err, "the test ad cannot be shown"), 1);
  t.StepSeconds(6);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "presented", "reward", "dismissed"}));
}

}  // namespace
