/*
 * Checks that a label requested during LateUpdate is drawn in that frame, stays inside its
 * rectangle and is not drawn again unless requested again. Readout makes the request, and
 * BrightPixels finds the text in the captured frame.
 */
#include "engine/render/overlay_label.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine::test {
namespace {

// Asks for a label every frame while `on`.
struct Readout : Behaviour {
  bool on = true;
  void LateUpdate() override {
    if (on) OverlayLabels::Label({0, 0, 200, 20}, "88 fps", 20, Color{1, 1, 0, 1});
  }
};

// Yellow text on black passes the red and green test. The right and bottom edges of `r` are left
// out.
int BrightPixels(const engine::testing::Image& img, Rect r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
      if (img.Pixel(x, y)[0] > 128 && img.Pixel(x, y)[1] > 128) ++n;
  return n;
}

class OverlayLabelTest : public RenderFixture {};

TEST_F(OverlayLabelTest, ALabelAskedForInAFrameIsDrawnThenForgotten) {
  AddCamera("Main Camera", Color::Black());
  auto* readout = GameObject::Create("Readout")->AddComponent<Readout>();
  app_->Step();
  auto shown = engine::testing::CaptureFrame();
  ASSERT_TRUE(shown);
  EXPECT_GT(BrightPixels(*shown, {0, 0, 200, 20}), 20);
  EXPECT_EQ(BrightPixels(*shown, {0, 20, 200, 380}), 0);  // inside its rectangle only
  EXPECT_TRUE(OverlayLabels::Pending().empty());

  // With no new request, a bright pixel could only come from the earlier label.
  readout->on = false;
  app_->Step();
  auto gone = engine::testing::CaptureFrame();
  ASSERT_TRUE(gone);
  EXPECT_EQ(BrightPixels(*gone, {0, 0, 200, 20}), 0);
}

}  // namespace
}  // namespace engine::test
