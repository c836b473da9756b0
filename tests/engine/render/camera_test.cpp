/*
 * Checks how a camera maps between world, screen, viewport and pixel coordinates, which camera
 * counts as the main one, and how several cameras combine into one image. The mapping tests use
 * numbers worked out for a 200 x 400 screen. The drawing test sets depth, clear flags and layers,
 * renders a frame and reads colours back at world points.
 */
#include <gtest/gtest.h>

#include "engine/render/render_texture.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class CameraTest : public RenderFixture {};

// The size is half the visible height, so size 5 on 400 pixels gives 400 / 10 = 40 pixels per
// unit, and world (1, 2) lands at 100 + 40, 200 + 80. Screen y counts up from the bottom.
struct MappingCase {
  const char* name;
  Vec2 position;
  float rotation;
  float size;
  Rect viewport;
  Vec2 world;
  Vec2 screen;  // expected, for a 200 x 400 screen
};

TEST_F(CameraTest, MapsWorldToScreenAndBack) {
  const MappingCase cases[] = {
      {"origin at the centre", {0, 0}, 0, 5, {0, 0, 1, 1}, {0, 0}, {100, 200}},
      {"40 pixels per unit", {0, 0}, 0, 5, {0, 0, 1, 1}, {1, 2}, {140, 280}},
      {"top edge is y = size", {0, 0}, 0, 5, {0, 0, 1, 1}, {0, 5}, {100, 400}},
      {"moved camera", {3, -1}, 0, 5, {0, 0, 1, 1}, {3, -1}, {100, 200}},
      {"zoomed in", {0, 0}, 0, 2.5f, {0, 0, 1, 1}, {1, 0}, {180, 200}},
      {"rotated a quarter turn", {0, 0}, 90, 5, {0, 0, 1, 1}, {0, 1}, {140, 200}},
      {"right half viewport", {0, 0}, 0, 5, {0.5f, 0, 0.5f, 1}, {0, 0}, {150, 200}},
      {"bottom half viewport", {0, 0}, 0, 5, {0, 0, 1, 0.5f}, {0, 5}, {100, 200}},
  };
  Camera* cam = AddCamera("Main Camera", kBack);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One camera serves all cases, so each sets position, rotation, size and viewport anew. At z =
    // -10 the plane z = 0 is 10 in front, the depth used in both directions below.
    cam->transform()->SetLocalPosition({c.position.x, c.position.y, -10});
    cam->transform()->SetLocalRotation(c.rotation);
    cam->orthographicSize = c.size;
    cam->rect = c.viewport;
    Vec3 s = cam->WorldToScreenPoint(Vec3(c.world));
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-4);  // in front of the camera
    for (Vec2 p : {Vec2{0, 0}, Vec2{13.5f, 377}, Vec2{200, 400}, Vec2{-20, 450}}) {
      Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 10});
      EXPECT_NEAR(w.z, 0, 1e-4);
      Vec3 back = cam->WorldToScreenPoint(w);
      EXPECT_NEAR(back.x, p.x, 1e-3);
      EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // Target pixels are the same place with y counted from the top.
    Vec2 px = cam->WorldToPixels().Apply(c.world);
    EXPECT_NEAR(px.x, c.screen.x, 1e-3);
    EXPECT_NEAR(px.y, 400 - c.screen.y, 1e-3);
  }
}

TEST_F(CameraTest, ViewportCornersAndAspect) {
  Camera* cam = AddCamera("Main Camera", kBack);
  // 200 / 400 gives 0.5, so a half height of 5 means a half width of 2.5.
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
  Vec3 bl = cam->ViewportToWorldPoint({0, 0, 10});
  Vec3 tr = cam->ViewportToWorldPoint({1, 1, 10});
  EXPECT_NEAR(bl.x, -2.5f, 1e-4);
  EXPECT_NEAR(bl.y, -5, 1e-4);
  EXPECT_NEAR(tr.x, 2.5f, 1e-4);
  EXPECT_NEAR(tr.y, 5, 1e-4);
  Vec3 vp = cam->WorldToViewportPoint({1.25f, 2.5f, 0});
  EXPECT_NEAR(vp.x, 0.75f, 1e-4);
  EXPECT_NEAR(vp.y, 0.75f, 1e-4);

  // A camera that draws into a texture measures against the texture.
  cam->targetTexture = RenderTexture::Create(100, 100);
  EXPECT_EQ(cam->pixelWidth(), 100);
  // The texture is 100 high and 10 units are visible, so x = 5 lies 5 * 10 pixels right of the
  // centre at 50.
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 10);
  EXPECT_NEAR(cam->WorldToScreenPoint({5, 0, 0}).x, 100, 1e-3);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
  Camera* other = AddCamera("Other", kBack, false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = AddCamera("Main Camera", kBack);
  Camera* second = AddCamera("Second Main", kBack);
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  Object::Destroy(second->gameObject());
  // The first camera still exists but is disabled, so it does not count.
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_NE(other, nullptr);
}

TEST_F(CameraTest, ClearModesAndDepthOrder) {
  // The back camera fills the screen; a depth-only camera on top keeps its pixels and adds a
  // square; a solid camera with a viewport clears only its own rect.
  Camera* back = AddCamera("Main Camera", kBlue);
  back->cullingMask = 1u << 0;
  Camera* overlay = AddCamera("Overlay", kRed, false);
  overlay->depth = 1;
  overlay->clearFlags = CameraClearFlags::Depth;
  overlay->cullingMask = 1u << 5;
  Camera* corner = AddCamera("Corner", kGreen, false);
  corner->depth = 2;
  corner->rect = {0.5f, 0.5f, 0.5f, 0.5f};
  // With no layers to draw, the green can come only from clearing its rect, the upper right
  // quarter.
  corner->cullingMask = 0;
  auto* sq = AddSquare("square", {-1, -1, 0}, 1, kRed);
  sq->gameObject()->SetLayer(5);

  auto img = Frame();
  EXPECT_TRUE(Near(At(img, {-2, -4}), kBlue)) << At(img, {-2, -4});
  EXPECT_TRUE(Near(At(img, {-1, -1}), kRed)) << At(img, {-1, -1});
  EXPECT_TRUE(Near(At(img, {2, 4}), kGreen)) << At(img, {2, 4});
  EXPECT_TRUE(Near(At(img, {-2, 4}), kBlue)) << At(img, {-2, 4});

  // Depth, not creation order, decides who draws last.
  overlay->depth = 5;
  corner->depth = 1;
  // Now the overlay clears the whole screen in its own red after the corner has drawn, so the
  // green is covered.
  overlay->clearFlags = CameraClearFlags::SolidColor;
  img = Frame();
  EXPECT_TRUE(Near(At(img, {2, 4}), kRed)) << At(img, {2, 4});
}

}  // namespace
}  // namespace engine::test
