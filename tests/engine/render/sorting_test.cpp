/*
 * Checks which of two overlapping sprites ends up on top, and which sprites are left out. Squares
 * of different colours share the centre of the frame, so the one pixel there names the winner. The
 * table test asks the comparison function as well as the picture, so that the two must agree.
 */
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class SortingTest : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    SortingLayer::Define({"Background", "Default", "Picture", "Effects"});
    AddCamera("Main Camera", kBack);
  }
  void TearDown() override {
    // The layer list is not owned by the app and would carry over into later tests.
    SortingLayer::Define({"Default"});
    RenderFixture::TearDown();
  }
};

struct Config {
  const char* layer;
  int order;
  float z;
};

struct SortCase {
  const char* name;
  Config first;   // created first, red
  Config second;  // created second, green
  bool secondOnTop;
};

TEST_F(SortingTest, LayerThenOrderThenZThenCreation) {
  // Each case sets a weaker key against a stronger one or ties the stronger ones. In the first,
  // order 50 and a nearer z don't help, because the layer decides before either is looked at.
  const SortCase cases[] = {
      {"later sorting layer wins", {"Effects", 0, 0}, {"Picture", 50, -5}, false},
      {"layer before Default sorts behind", {"Default", 0, 0}, {"Background", 9, 0}, false},
      {"higher order in layer wins", {"Picture", 3, 0}, {"Picture", 2, 0}, false},
      {"negative order behind", {"Picture", -1, 0}, {"Picture", 0, 0}, true},
      {"nearer z wins on a tie", {"Default", 0, -1}, {"Default", 0, 1}, false},
      {"farther z loses on a tie", {"Default", 0, 2}, {"Default", 0, 1}, true},
      {"full tie: created later on top", {"Default", 0, 0}, {"Default", 0, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* a = AddSquare("a", {0, 0, c.first.z}, 2, kRed);
    a->SetSortingLayerName(c.first.layer);
    a->sortingOrder = c.first.order;
    auto* b = AddSquare("b", {0, 0, c.second.z}, 2, kGreen);
    b->SetSortingLayerName(c.second.layer);
    b->sortingOrder = c.second.order;
    // Drawn before means painted underneath, so true puts the second square on top.
    EXPECT_EQ(Renderer::DrawsBefore(a, b), c.secondOnTop);
    EXPECT_TRUE(Near(At(Frame(), {0, 0}), c.secondOnTop ? kGreen : kRed));
    Object::Destroy(a->gameObject());
    Object::Destroy(b->gameObject());
    // Lets the destroyed squares go before the next case adds its own at the same place.
    app_->Step();
  }
}

TEST_F(SortingTest, UnknownLayerIsDefaultAndHiddenRenderersDoNotDraw) {
  auto* a = AddSquare("a", {0, 0, 0}, 2, kRed);
  a->SetSortingLayerName("NoSuchLayer");
  // Default is second in the defined list yet has the value 0, so the value is not a position in
  // that list.
  EXPECT_EQ(a->sortingLayer, 0);
  EXPECT_EQ(a->sortingLayerName(), "Default");

  // Created later, this square would cover the red one, so red at the centre shows that it was not
  // drawn.
  auto* b = AddSquare("b", {0, 0, 0}, 2, kGreen);
  b->SetEnabled(false);
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kRed));
  b->SetEnabled(true);
  b->gameObject()->SetActive(false);
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kRed));
  b->gameObject()->SetActive(true);
  b->gameObject()->SetLayer(3);
  Camera::main()->cullingMask = ~(1u << 3);
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kRed));
  Camera::main()->cullingMask = ~0u;
  EXPECT_TRUE(Near(At(Frame(), {0, 0}), kGreen));
}

}  // namespace
}  // namespace engine::test
