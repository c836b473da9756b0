/*
 * Drives the UI event system with simulated touches and checks which object gets a raycast hit,
 * click, enter, exit or drag. The expected targets follow from canvas order, sibling order, masks
 * and canvas groups, and a drag past the threshold passes from a button to the scroll view that
 * moves its way. Tests build a small scene, bring it up to date with a frame step or
 * UpdateCanvases, and then touch it at points converted by Screen. Recorder logs events as text,
 * and Nest holds the scene shared by the two drag tests.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_update.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

using test::MakeCanvas;
using test::MakeImage;
using test::MakeRect;
using test::Screen;

// Records the pointer events it gets, by name.
struct Recorder : Behaviour,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerEnterHandler,
                  PointerExitHandler {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  // Note dereferences log, so the code that adds a Recorder has to set it before the first event
  // arrives.
  void Note(const char* e) { log->push_back(tag + ":" + e); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Front spans x -100 to 100 and Child -50 to 50, so x 75 misses Child and lands on Front, while
// 150 is left to Back, which reaches 200. Glass covers these points from the higher canvas and
// must still be skipped, as it is no raycast target.
TEST(EventSystem, TopmostRaycastTargetWins) {
  test::UiApp app;
  GameObject* low = MakeCanvas("Low", 0);
  GameObject* high = MakeCanvas("High", 5);
  MakeImage("Back", low, {0, 0}, {400, 400});
  Image* front = MakeImage("Front", low, {0, 0}, {200, 200});
  MakeImage("Child", front->gameObject(), {0, 0}, {100, 100});
  Image* overlay = MakeImage("Overlay", high, {300, 0}, {100, 100});
  Image* passThrough = MakeImage("Glass", high, {0, 0}, {1000, 1000});
  passThrough->SetRaycastTarget(false);
  GameObject* faded = MakeRect("Faded", high, {-300, 0}, {100, 100});
  faded->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  MakeImage("FadedImage", faded, {0, 0}, {100, 100});
  // Clip covers y -550 to -450 and its image -750 to -450, so y -520 is inside both, while -600 is
  // inside the image alone.
  GameObject* clip = MakeRect("Clip", high, {0, -500}, {100, 100});
  clip->AddComponent<RectMask2D>();
  MakeImage("Clipped", clip, {0, -100}, {100, 300});  // reaches outside the mask, above and below

  EventSystem* es = EventSystem::current();
  ASSERT_NE(es, nullptr);
  // No frame is stepped in this test, so the canvases are updated by hand before the raycasts.
  UpdateCanvases();
  struct Case {
    Vec2 at;
    const char* expect;  // empty: nothing
  } cases[] = {
      {{0, 0}, "Child"},   // a child over its parent, the glass lets the pointer through
      {{75, 0}, "Front"},  // later sibling over earlier
      {{150, 0}, "Back"},     {{300, 0}, "Overlay"},  // a higher canvas over a lower one
      {{-300, 0}, ""},         // blocksRaycasts false: nothing below it takes the pointer
      {{0, -520}, "Clipped"},  // inside the mask
      {{0, -600}, ""},         // the image reaches here, but the mask clips it
      {{0, 300}, ""},          // empty screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expect);
    RaycastResult hit = es->Raycast(Screen(c.at));
    // A miss has no object to name, so valid() is tested first and a miss is compared as an empty
    // name.
    EXPECT_EQ(hit.valid() ? hit.gameObject->name() : "", c.expect);
  }
  EXPECT_EQ(es->RaycastAll(Screen({0, 0})).size(), 3u);  // Child, Front, Back
  (void)overlay;
}

TEST(EventSystem, TapClicksAndReportsOverUiIncludingTheReleaseFrame) {
  test::UiApp app;
  GameObject* canvas = MakeCanvas();
  Image* img = MakeImage("Button", canvas, {0, 0}, {200, 100});
  auto* button = img->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  std::vector<bool> over;
  struct Probe : Behaviour {
    std::vector<bool>* over;
    void Update() override { over->push_back(EventSystem::IsPointerOverUi(0)); }
  };
  // The pointer is set before the first frame, because Update writes through it.
  GameObject::Create("probe")->AddComponent<Probe>()->over = &over;
  app.t.Step();
  // Drops what the probe recorded in the set-up frame, so that the tap below accounts for exactly
  // two entries.
  over.clear();

  app.ui->TapScreen(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  // Down and up frames both count as over the UI, so the world beneath ignores the tap.
  EXPECT_EQ(over, (std::vector<bool>{true, true}));

  // The button is 100 high around the centre, so y 300 misses it and the count stays at 1.
  app.ui->TapScreen(Screen({0, 300}));
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  app.ui->TapScreen(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
  // Click returns whether the click was taken. While the button is not interactable its listener
  // does not run, which the final count of 2 confirms.
  EXPECT_FALSE(button->Click());
  button->SetInteractable(true);
  EXPECT_TRUE(testing::UiHarness::ClickProgrammatic("Canvas/Button"));
  EXPECT_EQ(clicks, 2);
}

TEST(EventSystem, ClickNeedsTheReleaseOnThePressedControlAndEnterExitFollowTheFinger) {
  test::UiApp app;
  GameObject* canvas = MakeCanvas();
  std::vector<std::string> log;
  auto add = [&](const char* name, Vec2 pos) {
    // The images are 100 wide at x 0 and 300, which leaves a gap, so the finger is over at most
    // one of them at a time.
    auto* r = MakeImage(name, canvas, pos, {100, 100})->gameObject()->AddComponent<Recorder>();
    r->log = &log;
    r->tag = name;
  };
  add("A", {0, 0});
  add("B", {300, 0});
  app.t.Step();
  app.ui->TouchDown(Screen({0, 0}));
  app.t.Step();
  app.ui->TouchMove(Screen({300, 0}));
  app.t.Step();
  app.ui->TouchMove(Screen({0, 0}));
  app.t.Step();
  app.ui->TouchUp(Screen({0, 0}));
  app.t.Step();
  // The finger leaves A and comes back before the release, and A still gets its click: what counts
  // is that press and release are on the same control.
  EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "B:exit",
                                           "A:enter", "A:up", "A:click", "A:exit"}));
  log.clear();
  app.ui->Drag(Screen({0, 0}), Screen({300, 0}), 3);  // released on B: no click for anyone
  EXPECT_EQ(
      std::count(log.begin(), log.end(), "A:click") + std::count(log.begin(), log.end(), "B:click"),
      0);
  // The up event goes to A, where the press began, although the finger is over B by then.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:up"), 1);
}

// A button in a vertical list in a horizontal pager: small moves still click, a drag goes to
// the scroll view that moves that way and takes the press from the button.
struct Nest {
  GameObject* canvas;
  ScrollRect* pager;
  ScrollRect* list;
  Button* button;
  int clicks = 0;
};
// Both scroll views move along one axis and have content larger than themselves on it: 2400
// against 800 for the pager, 3000 against 600 for the list. The button lies at the centre of both,
// so a press at (0, 0) starts on it. The listener holds a reference to n, so n must stay in place
// as long as the button can be clicked.
void BuildNest(Nest& n) {
  n.canvas = MakeCanvas();
  GameObject* pagerGo = MakeImage("Pager", n.canvas, {0, 0}, {800, 800})->gameObject();
  n.pager = pagerGo->AddComponent<ScrollRect>();
  n.pager->SetVertical(false);
  GameObject* pages = MakeRect("Pages", pagerGo, {0, 0}, {2400, 800});
  n.pager->SetContent(RectOf(pages));
  GameObject* listGo = MakeImage("List", pages, {0, 0}, {600, 600})->gameObject();
  n.list = listGo->AddComponent<ScrollRect>();
  n.list->SetHorizontal(false);
  GameObject* rows = MakeRect("Rows", listGo, {0, 0}, {600, 3000});
  n.list->SetContent(RectOf(rows));
  n.button = MakeImage("Button", rows, {0, 0}, {300, 100})->gameObject()->AddComponent<Button>();
  n.button->onClick.AddListener([&n] { ++n.clicks; });
}

TEST(EventSystem, DragThresholdSeparatesTapsFromDragsAndDragsBubbleByDirection) {
  test::UiApp app;
  Nest n;
  BuildNest(n);
  app.t.Step();
  Vec2 at = Screen({0, 0});
  struct Case {
    const char* name;
    Vec2 move;
    int clicks;
    bool listMoved, pagerMoved;
  } cases[] = {
      {"tap", {0, 0}, 1, false, false},
      {"wobble under the threshold", {6, 5}, 1, false, false},
      {"vertical drag: the list", {0, 120}, 0, true, false},
      {"horizontal drag: the pager", {-120, 10}, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one scene, so both contents go back to zero and movement left from the last
    // drag is stopped; otherwise it could be taken for movement in the next case.
    RectOf(n.list->content()->gameObject())->SetAnchoredPosition({0, 0});
    n.pager->content()->SetAnchoredPosition({0, 0});
    n.list->StopMovement();
    n.pager->StopMovement();
    n.clicks = 0;
    // {6, 5} is a move of about 7.8 units and still counts as a tap, while {-120, 10} is mainly
    // horizontal, so it passes by the vertical list and reaches the pager.
    app.ui->Drag(at, at + c.move, 4);
    EXPECT_EQ(n.clicks, c.clicks);
    EXPECT_EQ(n.list->content()->anchoredPosition().y != 0, c.listMoved);
    EXPECT_EQ(n.pager->content()->anchoredPosition().x != 0, c.pagerMoved);
    EXPECT_FALSE(n.button->isPressed());
  }
}

TEST(EventSystem, TriggerWithoutDragListenersLetsTheScrollViewTakeTheDrag) {
  test::UiApp app;
  Nest n;
  BuildNest(n);
  // The trigger sits on the pressed button but listens for PointerDown alone, so it must not claim
  // the drag.
  auto* trigger = n.button->gameObject()->AddComponent<EventTrigger>();
  int downs = 0;
  trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
  app.t.Step();
  app.ui->Drag(Screen({0, 0}), Screen({0, 150}), 4);
  EXPECT_EQ(downs, 1);
  EXPECT_GT(n.list->content()->anchoredPosition().y, 0);
  int drags = 0;
  // With a Drag listener the trigger keeps the drag, and the list has to stay at exactly 0, which
  // is why its position and movement are reset first.
  trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData&) { ++drags; });
  n.list->content()->SetAnchoredPosition({0, 0});
  n.list->StopMovement();
  app.ui->Drag(Screen({0, 0}), Screen({0, 150}), 4);
  EXPECT_GT(drags, 0);
  EXPECT_EQ(n.list->content()->anchoredPosition().y, 0);
}

}  // namespace
}  // namespace engine::ui
