/*
 * Drives the screen stack through CanvasManager's static calls and checks it mainly through a log
 * shared by the demo screens. Push loads a screen or reuses a closed one, a screen's own Pop or
 * the manager closes it, and the popped event adds the "closed" line, so the order of the lines
 * shows the path taken. Animations, the timers and the held back key advance only when a test
 * steps the app. The log, the recorded tracking calls, the input state and the time scale are
 * global, so each test has to start from a clean set and undo what it changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_registry.h"
#include "fixtures/screens/demo_screens.h"
#include "framework/tracking_hub.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/system_loading_popup.h"

namespace ZelkFramework {
namespace {

using demo::DemoLog;
using demo::DemoScreen;
using demo::kAnimatedPopup;
using demo::kMenu;
using demo::kPopup;
using engine::GameObject;
using Log = std::vector<std::string>;

class StackTest : public ::testing::Test {
 protected:
  // The order matters: the log and tracking records left by an earlier test go first, the demo
  // screens and the assets folder are ready before the app is made, and the canvas objects need a
  // running app.
  void SetUp() override {
    demo::ResetDemoLog();
    TrackingHub::ClearRecorded();
    demo::RegisterDemoScreens();
    engine::testing::TestAppOptions options;
    options.assetsDir = demo::ScreensFolder();
    app = std::make_unique<engine::testing::TestApp>(options);
    auto* canvas = GameObject::Create<engine::ui::RectTransform>("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<CanvasManager>();
    closed = CanvasManager::EventOnMenuPopped().Connect([](BaseUIMenu* m) {
      // Screens closed in these tests must be DemoScreens, since the result of the cast is used
      // directly.
      DemoLog().push_back("closed " + dynamic_cast<DemoScreen*>(m)->Tag());
    });
  }
  // Also called by hand between the cases of a table. Input is global, so a key still held would
  // reach the next app, and disconnecting before the app goes keeps any screen closed by its
  // shutdown out of the log.
  void TearDown() override {
    engine::Input::Reset();
    closed.Disconnect();
    app.reset();
  }
  // Gives null when the push fails, and also when the screen is not a DemoScreen.
  static DemoScreen* Push(const std::string& id, InitParams args = {}) {
    return dynamic_cast<DemoScreen*>(CanvasManager::Push(id, std::move(args)));
  }
  static int Count(const std::string& prefix) {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test: "back " counts the actions of every screen, "back DemoMenu" only those of one.
    for (const auto& line : DemoLog()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  std::unique_ptr<engine::testing::TestApp> app;
  engine::Subscription closed;
};

// The expected lines are the whole log in order, so an extra load or close fails a case just as a
// missing one does.
struct StackCase {
  const char* name;
  std::function<void(engine::testing::TestApp&)> run;
  Log expected;
};

TEST_F(StackTest, PushAndCloseCases) {
  const std::string M = kMenu, P = kPopup, A = kAnimatedPopup;
  const StackCase cases[] = {
      {"reuse after pop: no second load",
       [](engine::testing::TestApp&) {
         Push(kMenu)->Pop();
         // The closed instance is taken from the cache, so there is a second "init" line but no
         // second "load", and the number stays 1.
         DemoScreen* again = Push(kMenu);
         EXPECT_EQ(again->serial, 1);
       },
       {"load " + M, "init " + M + "#1", "pop " + M + "#1", "closed " + M + "#1",
        "init " + M + "#1"}},
      {"an open identifier pushed again gets a second instance",
       [](engine::testing::TestApp&) {
         DemoScreen* first = Push(kPopup);
         DemoScreen* second = Push(kPopup);
         EXPECT_NE(first, second);
         // With two instances open under one identifier, the lookup by name finds the first, while
         // the current screen is the newest.
         EXPECT_EQ(CanvasManager::IsSpecificUIShown(kPopup), first);
         EXPECT_EQ(CanvasManager::GetCurrentMenu(), second);
       },
       {"load " + P, "init " + P + "#1", "load " + P, "init " + P + "#2"}},
      {"a Menu push closes the popups later-first through their own Pop",
       [](engine::testing::TestApp& t) {
         Push(kPopup);
         Push(kAnimatedPopup);
         // The menu is loaded before the popups are closed and initialised after they were asked
         // to close. The animated popup, pushed last, is asked first, but the plain one closes
         // before it.
         Push(kMenu);
         // The animated popup is still on its way out.
         EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Popup), 1);
         t.StepSeconds(0.3);
         EXPECT_FALSE(CanvasManager::IsPopupShown());
       },
       {"load " + P, "init " + P + "#1", "load " + A, "init " + A + "#2", "load " + M,
        "pop " + A + "#2", "animate " + A + "#2", "pop " + P + "#1", "closed " + P + "#1",
        "init " + M + "#3", "closed " + A + "#2"}},
      {"a popup push leaves the Menu screen and other popups open",
       [](engine::testing::TestApp&) {
         Push(kMenu);
         Push(kPopup);
         Push(kAnimatedPopup);
         EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Menu), 1);
         EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Popup), 2);
       },
       {"load " + M, "init " + M + "#1", "load " + P, "init " + P + "#2", "load " + A,
        "init " + A + "#3"}},
      {"Pop(identifier) closes at once, skipping the closing animation",
       [](engine::testing::TestApp&) {
         // The log has no "pop" and no "animate" line, because closing by identifier goes round
         // the screen's own Pop.
         Push(kAnimatedPopup);
         EXPECT_TRUE(CanvasManager::Pop(kAnimatedPopup));
         EXPECT_FALSE(CanvasManager::Pop(kAnimatedPopup));
       },
       {"load " + A, "init " + A + "#1", "closed " + A + "#1"}},
      {"its own Pop animates first and closes when the animation ends",
       [](engine::testing::TestApp& t) {
         DemoScreen* popup = Push(kAnimatedPopup);
         popup->Pop();
         // At 0.1 s the popup is still active and current; at 0.3 s in all it is gone. The
         // animation's length has to stay between the two.
         t.StepSeconds(0.1);
         EXPECT_TRUE(popup->gameObject()->activeSelf());
         EXPECT_EQ(CanvasManager::GetCurrentMenu(), popup);
         t.StepSeconds(0.2);
         EXPECT_FALSE(popup->gameObject()->activeSelf());
       },
       {"load " + A, "init " + A + "#1", "pop " + A + "#1", "animate " + A + "#1",
        "closed " + A + "#1"}},
      {"PopAllLayer and PopTop go through each screen's own Pop",
       [](engine::testing::TestApp&) {
         Push(kMenu);
         // A second Menu push does not close the first one, so PopTop takes #2 and leaves #1 open.
         // PopAllLayer then goes from the newest to the oldest, #4 before #3.
         Push(kMenu);
         CanvasManager::PopTop(eUILayer::Menu);
         Push(kPopup);
         Push(kPopup);
         CanvasManager::PopAllLayer(eUILayer::Popup);
         CanvasManager::PopTop(eUILayer::Popup);  // nothing left to close
       },
       {"load " + M, "init " + M + "#1", "load " + M, "init " + M + "#2", "pop " + M + "#2",
        "closed " + M + "#2", "load " + P, "init " + P + "#3", "load " + P, "init " + P + "#4",
        "pop " + P + "#4", "closed " + P + "#4", "pop " + P + "#3", "closed " + P + "#3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once and will run TearDown at the end, so this order
    // keeps the calls paired while giving each case a new app and numbering that starts again at
    // #1.
    TearDown();
    SetUp();
    c.run(*app);
    EXPECT_EQ(DemoLog(), c.expected);
  }
}

TEST_F(StackTest, ScreensOpenOnTheirLayerAndArgumentsReachInit) {
  DemoScreen* menu = Push(kMenu, {42, std::string("chapter"), true});
  DemoScreen* popup = Push(kPopup);
  ASSERT_TRUE(menu && popup);
  EXPECT_EQ(menu->transform()->parent()->gameObject()->name(), "Menu");
  EXPECT_EQ(popup->transform()->parent()->gameObject()->name(), "Popup");
  EXPECT_EQ(menu->UIIdentifier, kMenu);
  ASSERT_EQ(menu->lastArgs.size(), 3u);
  EXPECT_EQ(ArgAt<int>(menu->lastArgs, 0), 42);
  EXPECT_EQ(ArgAt<std::string>(menu->lastArgs, 1), "chapter");
  EXPECT_TRUE(ArgAt<bool>(menu->lastArgs, 2));
  // Drawn in layer order: the layer containers are "UI"'s children in value order.
  auto* ui = CanvasManager::UIRectTrans()->gameObject();
  for (int i = 0; i < kUILayerCount; ++i) EXPECT_EQ(ui->GetChild(i)->name(), kUILayerNames[i]);
  // The last pushed screen of a layer is drawn on top of it.
  DemoScreen* second = Push(kPopup);
  EXPECT_EQ(second->transform()->GetSiblingIndex(),
            second->transform()->parent()->childCount() - 1);
}

TEST(StackWithoutCanvas, AManagerMadeByItsAccessorBringsItsOwnCanvas) {
  demo::RegisterDemoScreens();
  engine::testing::TestAppOptions options;
  options.assetsDir = demo::ScreensFolder();
  // No canvas is made in this test, so the first static call has to build the manager and the
  // canvas it hangs under.
  engine::testing::TestApp app(options);
  BaseUIMenu* menu = CanvasManager::Push(demo::kMenu);
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(CanvasManager::UICanvas(), nullptr);
  EXPECT_EQ(menu->GetComponentInParent<engine::ui::Canvas>(), CanvasManager::UICanvas());
  EXPECT_FLOAT_EQ(CanvasManager::ScreenScale(), 1920.0f / 1080.0f);
}

TEST_F(StackTest, PopSelfOfAScreenThatIsNotOpen) {
  DemoScreen* menu = Push(kMenu);
  DemoScreen* other = Push(kMenu);
  // Two instances share the identifier, and only this one closes for now, so the layer is not
  // empty when PopSelf is asked about it.
  other->Pop();
  // Its layer still has an open screen, so a closed one is refused.
  EXPECT_FALSE(CanvasManager::PopSelf(other, false));
  menu->Pop();
  // Nothing open on the layer: true, without effect.
  EXPECT_TRUE(CanvasManager::PopSelf(other, false));
  EXPECT_FALSE(CanvasManager::PopSelf(nullptr, false));
  EXPECT_EQ(CanvasManager::GetMenu(kMenu, false), menu);  // the last closed is on top
}

TEST_F(StackTest, LoadFailuresReturnNoneAndNameTheIdentifier) {
  for (const char* identifier :
       {"Popup/NoSuchPopup", "Popup/Bare", "Popup/Broken", "Popup/NotJson"}) {
    SCOPED_TRACE(identifier);
    // Cleared in each round, so the count of one error belongs to this identifier alone. The
    // quotes in the searched text keep it from matching a longer name.
    app->log().Clear();
    EXPECT_EQ(CanvasManager::Push(identifier), nullptr);
    EXPECT_EQ(app->log().Count(spdlog::level::err, "'" + std::string(identifier) + "'"), 1);
    EXPECT_EQ(CanvasManager::GetMenu(identifier, false), nullptr);
    EXPECT_EQ(CanvasManager::GetAllOpenedUI().size(), 0u);
  }
  // Objects go away with the running of a frame, so the search by name is done only after one.
  app->StepFrames(1);  // refused trees are taken down without trouble
  EXPECT_EQ(GameObject::FindByName("Bare"), nullptr);
}

TEST_F(StackTest, AFailedIdentifierIsTriedAgainAndCodePrefabsServeToo) {
  EXPECT_EQ(CanvasManager::Push("Popup/Late"), nullptr);
  // A prefab built in code under the screen's path; its class gives the layer.
  engine::ui::UiRegistry::RegisterPrefab("UI/Popup/Late", [](GameObject* parent) {
    return engine::ui::Instantiate("UI/Popup/DemoPopup", parent);
  });
  DemoScreen* late = Push("Popup/Late");
  ASSERT_NE(late, nullptr);
  // The identifier is the one that was pushed, although the tree was built from the DemoPopup
  // prefab.
  EXPECT_EQ(late->UIIdentifier, "Popup/Late");
  EXPECT_EQ(late->transform()->parent()->gameObject()->name(), "Popup");
}

TEST_F(StackTest, GetMenuLoadsWithoutOpeningOrShowing) {
  EXPECT_EQ(CanvasManager::GetMenu(kMenu, false), nullptr);
  // Loading this way leaves the screen inactive and off the stack, so neither the lookup by name
  // nor the current screen finds it until Push opens this same instance.
  BaseUIMenu* hidden = CanvasManager::GetMenu(kMenu, true);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->gameObject()->activeInHierarchy());
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kMenu), nullptr);
  EXPECT_EQ(CanvasManager::GetCurrentMenu(), nullptr);
  EXPECT_EQ(CanvasManager::GetMenu(kMenu, true), hidden);  // cached: no second load
  EXPECT_EQ(CanvasManager::Push(kMenu), hidden);
  EXPECT_EQ(CanvasManager::GetMenu(kMenu, false), hidden);
  EXPECT_EQ(Count("load "), 1);
}

TEST_F(StackTest, DestroyedScreensCountAsAbsent) {
  DemoScreen* popup = Push(kPopup);
  // The checks that follow run before any frame does, so a screen must count as absent from the
  // moment it is marked for destruction, not from when it is really gone.
  engine::Object::Destroy(popup->gameObject());
  EXPECT_FALSE(CanvasManager::IsPopupShown());
  EXPECT_EQ(CanvasManager::GetCurrentMenu(), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kPopup), nullptr);
  app->StepFrames(2);
  ASSERT_NE(Push(kPopup), nullptr);  // a fresh instance
  EXPECT_EQ(Count("load "), 2);
}

TEST_F(StackTest, DestroyAllUICanDestroyKeepsOpenAndProtectedScreens) {
  DemoScreen* openPopup = Push(kPopup);
  DemoScreen* cachedPopup = Push(kPopup);
  cachedPopup->Pop();
  // From here both popups are closed and cached, despite the name openPopup, so what decides their
  // fate is the flag and not whether they are open.
  DemoScreen* menu = Push(kMenu);  // closes the open popup, which is cached now
  menu->Pop();
  cachedPopup->_canDestroy = true;
  openPopup->_canDestroy = false;
  menu->_canDestroy = true;
  DemoScreen* animated = Push(kAnimatedPopup);
  animated->_canDestroy = true;  // open: kept whatever its flag

  app->log().Clear();
  CanvasManager::DestroyAllUICanDestroy();
  EXPECT_FALSE(engine::IsAlive(cachedPopup));
  EXPECT_FALSE(engine::IsAlive(menu));
  EXPECT_TRUE(engine::IsAlive(openPopup));
  EXPECT_TRUE(engine::IsAlive(animated));
  EXPECT_EQ(app->log().Count(spdlog::level::info, "'Popup/DemoPopup' is kept"), 1);
  // Of the two cached popups only the protected one is left, and a lookup must not hand out the
  // destroyed one.
  EXPECT_EQ(CanvasManager::GetMenu(kPopup, false), openPopup);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kAnimatedPopup), animated);

  // A destroyed identifier loads again on its next push.
  demo::ResetDemoLog();
  ASSERT_NE(Push(kMenu), nullptr);
  EXPECT_EQ(Count("load "), 1);
}

TEST_F(StackTest, MenuScreensReportTheirRealSecondsOnTop) {
  DemoScreen* first = Push(kMenu);
  app->StepSeconds(0.5);
  engine::Time::SetTimeScale(0);  // the pause popup's time scale does not stop the timer
  DemoScreen* second = Push(kMenu);
  Push(kPopup)->Pop();  // popups report nothing, and do not stop the timer under them
  // The second screen gets 0.5 s here and reports on its Pop. The first had 0.5 s before it was
  // covered and gets another 0.25 s after, so it reports 0.75 s, and it comes second because it
  // closes last.
  app->StepSeconds(0.5);
  second->Pop();
  app->StepSeconds(0.25);
  first->Pop();
  // The time scale is global and would stop the clock for later tests.
  engine::Time::SetTimeScale(1);

  const auto& calls = TrackingHub::recorded();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].identifier, kMenu);
  EXPECT_NEAR(calls[0].seconds, 0.5, 1e-3);
  EXPECT_NEAR(calls[1].seconds, 0.75, 1e-3);
  EXPECT_TRUE(calls[1].params.empty());
  // A push starts the count afresh.
  Push(kMenu);
  // The reused instance had already counted time, so the 0 shows that opening clears it.
  EXPECT_EQ(CanvasManager::GetCurrentMenu()->MenuActiveTime, 0);
}

TEST_F(StackTest, AnInstalledSinkReceivesTheReport) {
  struct Sink : TrackingSink {
    std::vector<std::string> got;
    void TrackMenuActiveTime(const std::string& id, float, const TrackingParams&) override {
      got.push_back(id);
    }
  } sink;
  // While a sink is installed the report goes to it and not to the recorded list, so the first Pop
  // shows up only in the sink and the second only in the list.
  TrackingHub::Install(&sink);
  Push(kMenu)->Pop();
  // The sink is a local object, so the hub has to let go of it before the test returns.
  TrackingHub::Uninstall(&sink);
  Push(kMenu)->Pop();
  EXPECT_EQ(sink.got, Log{kMenu});
  EXPECT_EQ(TrackingHub::recorded().size(), 1u);
}

TEST_F(StackTest, HeldBackKeyActsOnTheTopScreenEveryFifteenHundredthsOfRealTime) {
  struct BackCase {
    const char* name;
    std::function<void(engine::testing::TestApp&)> setup;
    int expected;
  };
  // Seven in one second because the first action comes with the press: 0, 0.15, 0.30, 0.45, 0.60,
  // 0.75 and 0.90 s. Waiting one interval first would give six.
  const BackCase cases[] = {
      {"held for 1 s", [](engine::testing::TestApp&) {}, 7},
      {"game time stopped", [](engine::testing::TestApp&) { engine::Time::SetTimeScale(0); }, 7},
      {"under the loading blocker",
       [](engine::testing::TestApp&) { CanvasManager::ShowSystemLoadingPopup(true); }, 0},
      {"without focus", [](engine::testing::TestApp& t) { t.app().SendApplicationFocus(false); },
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Push(kMenu);
    DemoScreen* popup = Push(kPopup);
    // Applied after both screens are open, so each case differs only in what stands between the
    // key and the stack.
    c.setup(*app);
    engine::Input::InjectKey(engine::Key::Back, true);
    app->StepSeconds(1.0);
    engine::Input::InjectKey(engine::Key::Back, false);
    // The half second after the release must add no action.
    app->StepSeconds(0.5);
    engine::Time::SetTimeScale(1);
    // The popup presses its close button on the first action; the menu takes the rest.
    int actions = Count("back ");
    EXPECT_EQ(actions, c.expected);
    if (c.expected > 0) {
      // Four lines come before it, a "load" and an "init" for each of the two screens, so the
      // first action is at index 4. With seven actions in all, six are left for the menu.
      EXPECT_EQ(DemoLog()[4], "back " + popup->Tag());
      EXPECT_EQ(Count("back " + std::string(kMenu)), c.expected - 1);
    }
  }
}

TEST_F(StackTest, LoadingBlockerSitsOverEverythingAndCountsItsDots) {
  EXPECT_FALSE(CanvasManager::IsSystemLoadingScreenShowing());
  CanvasManager::ShowSystemLoadingPopup(false);  // nothing to hide yet, nothing made
  EXPECT_EQ(GameObject::FindByName("SystemLoadingPopup"), nullptr);
  CanvasManager::ShowSystemLoadingPopup(true);
  EXPECT_TRUE(CanvasManager::IsSystemLoadingScreenShowing());
  auto* blocker = GameObject::FindByName("SystemLoadingPopup");
  ASSERT_NE(blocker, nullptr);
  // A sibling added later would be drawn over the blocker; one step is enough for the blocker to
  // move itself back to the last place.
  GameObject::Create<engine::ui::RectTransform>("LaterChild", blocker->parent());
  app->Step();
  EXPECT_EQ(blocker->GetSiblingIndex(), blocker->parent()->childCount() - 1);
  auto* popup = blocker->GetComponent<SystemLoadingPopup>();
  EXPECT_EQ(popup->UILayer(), eUILayer::AlwaysOnTop);
  EXPECT_EQ(popup->waitText()->fontSize(), 80);
  EXPECT_EQ(CanvasManager::GetAllOpenedUI().size(), 0u);  // outside the stack

  struct DotCase {
    float realTime;
    const char* text;
  };
  // The dots follow the whole seconds in rounds of three: 0.99 still gives one, 1 gives two, 2.5
  // gives three, and 3.2 starts again with one. Spaces fill the missing dots, so the text keeps
  // its length.
  for (const DotCase& c :
       {DotCase{0, "Loading.  "}, DotCase{0.99f, "Loading.  "}, DotCase{1, "Loading.. "},
        DotCase{2.5f, "Loading..."}, DotCase{3.2f, "Loading.  "}, DotCase{5.0f, "Loading..."}}) {
    EXPECT_EQ(SystemLoadingPopup::WaitTextAt(c.realTime), c.text) << c.realTime;
  }
  app->StepSeconds(2.0);
  // Compared with the function at the current clock time, so the test does not depend on where the
  // clock stood at the start.
  EXPECT_EQ(popup->waitText()->text(),
            SystemLoadingPopup::WaitTextAt(engine::Time::unscaledTime()));
  CanvasManager::ShowSystemLoadingPopup(false);
  EXPECT_FALSE(CanvasManager::IsSystemLoadingScreenShowing());
}

}  // namespace
}  // namespace ZelkFramework
