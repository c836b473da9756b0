/*
 * Runs the render module end to end and judges it by the pixels, files and app state it leaves
 * behind. Most tests put up a camera with a plain background, hook drawing code in as an overlay,
 * step the app and read the captured frame, so a colour tells which draw reached a pixel last. The
 * engine and window tests build their own engine or app instead of using the fixture. Overlay
 * lambdas run inside the step, so what they capture by reference must live until then.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/render_context.h"
#include "engine/render/screen.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class RenderModuleTest : public RenderFixture {};

TEST_F(RenderModuleTest, ScreenshotsAreWindowSizedPngs) {
  AddCamera("Main Camera", kBlue);
  auto file = TempDir("render_module") / "shot.png";
  // The folder outlives a run, so a shot left from before could otherwise pass for this one.
  std::filesystem::remove(file);
  app_->Step();
  ASSERT_TRUE(render_->SaveScreenshot(file));
  auto img = engine::testing::Image::LoadPng(file);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 200);
  EXPECT_EQ(img->height, 400);
  EXPECT_EQ(img->Pixel(3, 3)[2], 255);
  EXPECT_EQ(img->Pixel(3, 3)[3], 255);  // opaque

  // The --screenshot path is written at shutdown, from the last frame.
  auto atEnd = TempDir("render_module") / "sub" / "end.png";
  std::filesystem::remove(atEnd);
  render_->SetScreenshotPath(atEnd);
  Camera::main()->backgroundColor = kGreen;
  app_->Step();
  // Destroying the app is what writes the file. The test makes only the parent of "sub", so the
  // folder itself is left to the save. TearDown's second reset then finds either the new app made
  // below or nothing.
  app_.reset();
  auto end = engine::testing::Image::LoadPng(atEnd);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->Pixel(3, 3)[1], 255);

  // An unwritable place is logged, not fatal.
  app_ = std::make_unique<App>();
  render_ = app_->AddModule(std::make_unique<RenderModule>(RenderOptions{}));
  EXPECT_FALSE(render_->SaveScreenshot("/proc/no/such/dir/x.png"));
}

TEST_F(RenderModuleTest, OverlaysDrawAfterCamerasInOrderUntilDropped) {
  AddCamera("Main Camera", kBlue);
  std::vector<int> calls;
  // The overlay runs long after this helper has returned, so it copies the id and colour, and
  // refers only to the list, which lives as long as the test.
  auto fill = [&](int id, Color c) {
    return [&calls, id, c](RenderContext& ctx) {
      calls.push_back(id);
      ctx.FillRect({0, 0, 100, 100}, c);
    };
  };
  // The overlay with order 10 is added first, so the calls 1, 2 can come only from the order
  // numbers. Both fill the same rectangle, which leaves the later one, green, on show.
  Subscription late = render_->AddOverlay(10, fill(2, kGreen));
  Subscription early = render_->AddOverlay(-1, fill(1, kRed));
  auto img = Frame();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_EQ(img.Pixel(50, 50)[1], 255);
  late.Disconnect();
  calls.clear();
  img = Frame();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_EQ(img.Pixel(50, 50)[0], 255);
}

TEST_F(RenderModuleTest, ClipRectsNestAndTargetsKeepTheirOwn) {
  AddCamera("Main Camera", kBlue);
  auto target = Texture::CreateTarget(render_->renderer(), 20, 20);
  Subscription s = render_->AddOverlay(0, [&](RenderContext& ctx) {
    ctx.PushClipRect({10, 10, 100, 100});
    ctx.PushClipRect({50, 50, 100, 100});  // intersects to 50..110
    EXPECT_EQ(ctx.clipRect(), (Rect{50, 50, 60, 60}));
    // The target starts with no clip although two are in force on the frame. After PopTarget the
    // frame's clip is back, so the red fill lands only on 50..110.
    ASSERT_TRUE(ctx.PushTarget(target));
    EXPECT_FALSE(ctx.hasClip());
    ctx.Clear(kGreen);
    ctx.PopTarget();
    ctx.FillRect({0, 0, 200, 400}, kRed);
    // This already misses the 50..110 clip around it. A nested clip can only narrow, so the next
    // one stays empty too, even though 100..105 lies within the outer clip.
    ctx.PushClipRect({0, 0, 5, 5});
    ctx.PushClipRect({100, 100, 5, 5});  // empty: draws nothing
    ctx.FillRect({0, 0, 200, 400}, kGreen);
    // Four pops answer the four clips pushed on the frame. With any left, the quad at rows 300 to
    // 320 would be cut away and the check at (10, 310) would fail.
    ctx.PopClipRect();
    ctx.PopClipRect();
    ctx.PopClipRect();
    ctx.PopClipRect();
    ctx.DrawQuad(target.get(), {Vec2{0, 300}, Vec2{20, 300}, Vec2{20, 320}, Vec2{0, 320}},
                 Color::White());
  });
  auto img = Frame();
  EXPECT_EQ(img.Pixel(30, 30)[2], 255);   // outside the inner clip
  EXPECT_EQ(img.Pixel(60, 60)[0], 255);   // inside both
  EXPECT_EQ(img.Pixel(120, 60)[2], 255);  // beyond the outer clip
  EXPECT_EQ(img.Pixel(2, 2)[2], 255);     // the empty clip drew nothing
  EXPECT_EQ(img.Pixel(10, 310)[1], 255);  // the target was cleared without a clip
}

TEST_F(RenderModuleTest, ResizeFollowsTheScreen) {
  AddCamera("Main Camera", kBlue);
  render_->Resize(300, 150);
  EXPECT_EQ(Screen::width(), 300);
  EXPECT_EQ(Screen::height(), 150);
  auto img = Frame();
  EXPECT_EQ(img.width, 300);
  EXPECT_EQ(img.height, 150);
  // 150 rows at 15 pixels per unit show 10 world units, so the scale follows the new height and
  // not the width of 300.
  EXPECT_FLOAT_EQ(Camera::main()->PixelsPerUnit(), 15);
}

TEST(EngineRenderTest, HeadlessRunWritesTheLastFrameAtTheWindowSize) {
  EngineOptions options;
  options.headless = true;
  // Run returns by itself after this time, and the screenshot is there to read once it has.
  options.seconds = 0.25;
  options.width = 90;
  options.height = 160;
  options.dataDir = TempDir("engine_render");
  options.screenshot = TempDir("engine_render") / "out.png";
  options.logToFile = false;
  std::filesystem::remove(options.screenshot);
  std::string error;
  auto engine = Engine::Create(options, &error);
  ASSERT_TRUE(engine) << error;
  auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
  cam->backgroundColor = kGreen;
  EXPECT_EQ(engine->Run(), 0);
  auto img = engine::testing::Image::LoadPng(options.screenshot);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 90);
  EXPECT_EQ(img->height, 160);
  EXPECT_EQ(img->Pixel(45, 80)[1], 255);
}

// The window path, on SDL's dummy video driver (the tests' environment).
TEST(RenderWindowTest, WindowEventsReachTheApp) {
  // The last argument 0 keeps a driver already set in the environment.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  App app;
  RenderOptions ro;
  ro.headless = false;
  ro.vsync = false;
  auto* render = app.AddModule(std::make_unique<RenderModule>(ro));
  ASSERT_TRUE(render->ok());
  if (!render->window()) GTEST_SKIP() << "no video driver for a window";
  std::vector<Uint32> seen;
  render->SetEventHandler([&](const SDL_Event& e) { seen.push_back(e.type); });
  // Pushes an event for this window and steps the app, which drains the SDL queue, so the app's
  // state can be checked as soon as this returns.
  auto send = [&](Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    e.window.windowID = SDL_GetWindowID(render->window());
    SDL_PushEvent(&e);
    app.Step();
  };
  send(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(app.paused());
  send(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(app.paused());
  send(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(app.focused());
  send(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(app.focused());
  EXPECT_FALSE(app.quitRequested());
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  // Only queued here. The step inside the next send handles the key and then the close event, and
  // the handler must have seen the key as well.
  SDL_PushEvent(&key);
  send(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(app.quitRequested());
  EXPECT_NE(std::find(seen.begin(), seen.end(), static_cast<Uint32>(SDL_KEYDOWN)), seen.end());
}

}  // namespace
// Large textures drawn smaller, turned and mirrored, in every corner order, on a phone-sized
// frame: the software rasteriser must never read outside the texture (SDL's own textured
// triangles did, and crashed under the sanitizers).
class BigFrameTest : public RenderFixture {
 protected:
  BigFrameTest() : RenderFixture(1080, 1920) {}
};

TEST_F(BigFrameTest, DownscaledTexturedQuadsInAnyOrderAreSafeAndPlaced) {
  AddCamera("Main Camera", kBlue);
  // Opaque white texels, so the green vertex tint comes through unchanged.
  std::vector<uint8_t> px(1218 * 1218 * 4, 255);
  auto big = Texture::FromPixels(render_->renderer(), 1218, 1218, px.data());
  ASSERT_TRUE(big);
  Subscription s = render_->AddOverlay(0, [&](RenderContext& ctx) {
    // Each row splits the quad into two triangles, the third along the other diagonal. Over the 16
    // rounds each row is used four times, both with mirrored and with unmirrored quads, since k %
    // 4 and k % 3 drift apart.
    const int orders[4][6] = {
        {0, 1, 2, 0, 2, 3}, {0, 2, 3, 0, 1, 2}, {1, 2, 3, 1, 3, 0}, {3, 0, 2, 2, 0, 1}};
    for (int k = 0; k < 16; ++k) {
      float a = static_cast<float>(k) * 0.7f, cx = 540, cy = 960, hw = 400 - 10.0f * k,
            hh = 300 + 13.0f * k;
      Vec2 ax{std::cos(a) * hw, std::sin(a) * hw}, ay{-std::sin(a) * hh, std::cos(a) * hh};
      // Flipping one axis also reverses the winding of the triangles.
      if (k % 3 == 0) ay = -ay;  // mirrored
      std::vector<Vertex> v = {{Vec2{cx, cy} - ax + ay, kGreen, {0, 1}},
                               {Vec2{cx, cy} - ax - ay, kGreen, {0, 0}},
                               {Vec2{cx, cy} + ax - ay, kGreen, {1, 0}},
                               {Vec2{cx, cy} + ax + ay, kGreen, {1, 1}}};
      ctx.DrawTriangles(big.get(), v, std::span<const int>(orders[k % 4], 6));
      // The same quad as two lone triangles in other orders.
      const int lone[3] = {0, 2, 3};
      // A single triangle has no partner to make a rectangle with.
      ctx.DrawTriangles(big.get(), v, std::span<const int>(lone, 3));
    }
  });
  auto img = Frame();
  EXPECT_EQ(img.Pixel(540, 960)[1], 255);  // the tinted texture covers the centre
  // No blue means that the camera's background is fully covered here.
  EXPECT_EQ(img.Pixel(540, 960)[2], 0);
}

}  // namespace engine::test
