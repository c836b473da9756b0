#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/paint/paint_renderer.h"
#include "engine/paint/painter.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"

namespace {

using engine::Vec3;

// A 10 x 10 unit area at 20 pixels a unit; a brush 0.5 units (10 pixels) across.
struct PaintTest : ::testing::Test {
  engine::App app;
  engine::Painter* painter = nullptr;
  engine::Transform* pen = nullptr;
  void SetUp() override {
    painter = engine::GameObject::Create("painter")->AddComponent<engine::Painter>();
    painter->SetArea({0, 0, 10, 10}, 20);
    painter->SetBrushSize(0.5f);
    painter->SetBrushColor({0.2f, 0.2f, 0.2f, 1});
    pen = engine::GameObject::Create("pen")->transform();
    painter->SetPenTransform(pen);
  }
  void PenAt(float x, float y) {
    pen->SetPosition({x, y, 0});
    app.Step();
  }
  float Alpha(float wx, float wy) const {
    engine::Vec2 p = painter->surface().WorldToPixel({wx, wy});
    return painter->surface().AlphaAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

TEST_F(PaintTest, FastStrokeLeavesNoGaps) {
  // Three frames cross the whole area: every point on the way is painted.
  PenAt(0.5f, 5);
  PenAt(5, 5);
  PenAt(9.5f, 2);
  for (float x = 0.5f; x <= 5; x += 0.05f) EXPECT_GT(Alpha(x, 5), 0.9f) << x;
  for (float t = 0; t <= 1; t += 0.02f) EXPECT_GT(Alpha(5 + 4.5f * t, 5 - 3 * t), 0.9f) << t;
  EXPECT_EQ(Alpha(5, 6), 0);
  EXPECT_NEAR(painter->surface().PixelAt(60, 100).r, 0.2f, 0.01f);
}

TEST_F(PaintTest, StrokesEndWithFinishAnInactivePenOrADisabledPainter) {
  PenAt(1, 1);
  painter->Finish();
  PenAt(9, 1);  // a new stroke: nothing in between
  EXPECT_GT(Alpha(1, 1), 0.9f);
  EXPECT_GT(Alpha(9, 1), 0.9f);
  EXPECT_EQ(Alpha(5, 1), 0);

  pen->gameObject()->SetActive(false);
  PenAt(1, 9);
  EXPECT_EQ(Alpha(1, 9), 0);
  pen->gameObject()->SetActive(true);
  painter->SetEnabled(false);
  PenAt(9, 9);
  EXPECT_EQ(Alpha(9, 9), 0);
  painter->SetEnabled(true);
  PenAt(5, 9);  // starts afresh: no line back to (9, 9) or (1, 9)
  EXPECT_GT(Alpha(5, 9), 0.9f);
  EXPECT_EQ(Alpha(7, 9), 0);

  painter->Clear();
  EXPECT_EQ(Alpha(5, 9), 0);
}

TEST_F(PaintTest, SpacingCarriesAcrossShortSegments) {
  // Pen moves of a quarter pixel each still stamp: the spacing runs on across frames.
  PenAt(2, 3);
  for (int i = 1; i <= 120; ++i) PenAt(2 + i * 0.0125f, 3);
  for (float x = 2; x <= 3.5f; x += 0.05f) EXPECT_GT(Alpha(x, 3), 0.9f) << x;
}

TEST_F(PaintTest, ErasingRubsTheCoverAwayAndTheShareGrows) {
  painter->SetBrushMode(engine::BrushMode::Erase);
  painter->surface().SetCover({1, 1, 1, 1});
  EXPECT_FLOAT_EQ(painter->surface().RemovedShare(), 0);
  EXPECT_FLOAT_EQ(Alpha(5, 5), 1);
  float last = 0;
  PenAt(1, 5);
  for (float x = 2; x <= 9; x += 1) {
    PenAt(x, 5);
    float share = painter->surface().RemovedShare();
    EXPECT_GT(share, last);
    last = share;
  }
  // A band 0.5 units high and 8.5 long (with round ends) of a 100 square unit cover.
  EXPECT_NEAR(last, (0.5f * 8 + 0.196f) / 100, 0.005f);
  EXPECT_EQ(Alpha(5, 5), 0);
  EXPECT_FLOAT_EQ(Alpha(5, 8), 1);
  // Rubbing the same place again removes only what the soft rim had left.
  painter->Finish();
  PenAt(5, 5);
  EXPECT_NEAR(painter->surface().RemovedShare(), last, 0.001f);
  painter->Clear();
  EXPECT_FLOAT_EQ(painter->surface().RemovedShare(), 0);
  EXPECT_FLOAT_EQ(Alpha(5, 5), 1);
}

// The painted pixels reach the screen where the strokes are, over the camera's whole view.
TEST(PaintRenderer, DrawsTheSurfaceOverTheCameraView) {
  engine::App app;
  engine::RenderOptions options;
  options.width = 100;
  options.height = 200;
  auto* rm = engine::AddRenderModules(app, options);
  ASSERT_TRUE(rm && rm->ok());
  auto* cam = engine::Camera::CreateMain();
  cam->backgroundColor = engine::Color::White();
  auto* go = engine::GameObject::Create("ink");
  auto* painter = go->AddComponent<engine::Painter>();
  painter->FitToCamera(*cam);
  EXPECT_EQ(painter->surface().width(), 100);
  EXPECT_EQ(painter->surface().height(), 200);
  painter->SetBrushSize(0.5f);
  painter->SetBrushColor({0.9f, 0.1f, 0.2f, 1});
  go->AddComponent<engine::PaintRenderer>()->painter = painter;
  painter->PaintTo({-2, 0});
  painter->PaintTo({2, 0});
  app.Step();
  SDL_Surface* frame = rm->CaptureFrame();
  ASSERT_NE(frame, nullptr);
  auto px = [&](int x, int y) {
    return static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
  };
  const uint8_t* on = px(50, 100);
  EXPECT_GT(on[0], 200);
  EXPECT_LT(on[1], 60);
  EXPECT_LT(on[2], 80);
  const uint8_t* off = px(50, 40);
  EXPECT_GT(off[1], 240);
  SDL_FreeSurface(frame);

  // Later strokes, a clear and a stroke after it: the screen keeps up with the surface
  // (whose changes are uploaded a part at a time, and not at all while it is blank).
  auto inkAt = [&](float wy) {
    app.Step();
    SDL_Surface* f = rm->CaptureFrame();
    int y = static_cast<int>(std::lround(100 - wy * 20));
    bool ink = static_cast<const uint8_t*>(f->pixels)[y * f->pitch + 50 * 4 + 1] < 60;
    SDL_FreeSurface(f);
    return ink;
  };
  painter->PaintTo({-2, 3});
  painter->PaintTo({2, 3});
  EXPECT_TRUE(inkAt(3));
  EXPECT_TRUE(inkAt(0));
  painter->Clear();
  EXPECT_TRUE(painter->surface().blank());
  EXPECT_FALSE(inkAt(0));
  painter->PaintTo({-2, -3});
  painter->PaintTo({2, -3});
  EXPECT_TRUE(inkAt(-3));
  EXPECT_FALSE(inkAt(0));
  EXPECT_FALSE(inkAt(3));
}

}  // namespace
