/*
 * Drives a vertical scroll view with simulated touches and direct position writes, then checks
 * where its content goes and where it rests. Each test creates its app before the list, because
 * the widgets live in that app, and steps frames to let the scroll logic run. The content's
 * anchored y is the measure throughout: it is 0 at the top and grows as the list moves toward its
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

using test::Screen;

// A 600 x 600 vertical list whose 2000-tall content starts at the top: it scrolls 0..1400.
struct List {
  ScrollRect* scroll;
  RectTransform* content;
};
List MakeList(MovementType movement) {
  GameObject* canvas = test::MakeCanvas();
  GameObject* view = test::MakeImage("View", canvas, {0, 0}, {600, 600})->gameObject();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(movement);
  GameObject* content = GameObject::Create<RectTransform>("Content", view);
  auto* rt = RectOf(content);
  // The anchors span the view's top edge and the pivot is the content's top centre, so a zero x
  // size delta keeps the view's width and anchored y equals the distance scrolled.
  rt->SetAnchors({0, 1}, {1, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta({0, 2000});
  rt->SetAnchoredPosition({0, 0});
  scroll->SetContent(rt);
  return {scroll, rt};
}

TEST(ScrollRect, FlingGlidesOnSlowsDownAndStops) {
  test::UiApp app;
  List list = MakeList(MovementType::Elastic);
  app.t.Step();
  app.ui->Drag(Screen({0, -200}), Screen({0, 100}), 3);  // a quick upward flick
  // Position and speed are sampled before any further step, so the loop below compares against the
  // state at release.
  float atRelease = list.content->anchoredPosition().y;
  float speed = list.scroll->velocity().y;
  EXPECT_GT(speed, 1000);
  float last = atRelease;
  for (int i = 0; i < 30; ++i) {
    app.t.Step();
    float y = list.content->anchoredPosition().y;
    EXPECT_GE(y, last);
    EXPECT_LE(list.scroll->velocity().y, speed);
    speed = list.scroll->velocity().y;
    last = y;
  }
  EXPECT_GT(last, atRelease + 100);  // it went on after the finger left
  app.t.StepSeconds(6);
  EXPECT_EQ(list.scroll->velocity().y, 0);
  float y = list.content->anchoredPosition().y;
  EXPECT_GE(y, 0);
  EXPECT_LE(y, 1400.5f);
  app.t.Step();
  // Exact equality is intended: a leftover drift, however small, would fail here.
  EXPECT_EQ(list.content->anchoredPosition().y, y);  // settled
}

TEST(ScrollRect, PastTheEndsElasticSpringsBackAndClampedHolds) {
  struct Case {
    const char* name;
    MovementType movement;
    float startY;  // where the content is when the drag begins
    float dragBy;  // finger movement in screen points (up is positive)
    float restAt;
  } cases[] = {
      {"elastic past the top", MovementType::Elastic, 0, -300, 0},
      {"elastic past the bottom", MovementType::Elastic, 1400, 300, 1400},
      {"clamped past the top", MovementType::Clamped, 0, -300, 0},
      {"clamped past the bottom", MovementType::Clamped, 1300, 400, 1400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::UiApp app;
    List list = MakeList(c.movement);
    list.content->SetAnchoredPosition({0, c.startY});
    app.t.Step();
    // Keeps the furthest point reached in the drag's direction, so an overshoot on a middle step
    // counts even if a later step corrects it.
    float extreme = c.startY;
    Vec2 from = Screen({0, 0});
    app.ui->TouchDown(from);
    app.t.Step();
    for (int i = 1; i <= 5; ++i) {
      // Five equal moves, one per frame: a drag of -300 puts the finger at -60, -120 and so on
      // down to -300.
      app.ui->TouchMove(from + Vec2{0, c.dragBy * static_cast<float>(i) / 5});
      app.t.Step();
      float y = list.content->anchoredPosition().y;
      extreme = c.dragBy < 0 ? std::min(extreme, y) : std::max(extreme, y);
    }
    // Distance past the nearer end, positive when beyond it. The ends are 0 and 1400, so an
    // extreme of -100 or 1500 both give 100. For a drag of 300 the elastic limit is then 180.
    float over = c.dragBy < 0 ? -extreme : extreme - 1400;
    if (c.movement == MovementType::Clamped) {
      EXPECT_LE(over, 0.01f);
    } else {
      EXPECT_GT(over, 10);                          // pulled past the end...
      EXPECT_LT(over, std::fabs(c.dragBy) * 0.6f);  // ...against resistance
    }
    app.ui->TouchUp(from + Vec2{0, c.dragBy});
    app.t.StepSeconds(2);
    EXPECT_NEAR(list.content->anchoredPosition().y, c.restAt, 0.5f);
  }
}

TEST(ScrollRect, NormalizedPositionAndValueChanged) {
  test::UiApp app;
  List list = MakeList(MovementType::Elastic);
  std::vector<Vec2> values;
  list.scroll->onValueChanged.AddListener([&](Vec2 v) { values.push_back(v); });
  app.t.Step();
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1, 1e-4);  // at the top
  // The scale runs from 1 at the top to 0 at the bottom, so 0.25 means (1 - 0.25) * 1400 = 1050.
  list.scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(list.content->anchoredPosition().y, 1050, 1e-2);
  app.t.Step();
  // The count covers both steps: the first, with the list at rest, must report nothing, and the
  // one position change must report once.
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values[0].y, 0.25f, 1e-4);
  list.scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(list.content->anchoredPosition().y, 1400, 1e-2);
}

}  // namespace
}  // namespace engine::ui
