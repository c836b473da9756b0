// A headless app with a render module drawing into a small frame, resources read from the test
// fixtures, and helpers to place cameras and sprites and to read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/render_images.h"

namespace engine::test {

// The folder is made if needed but not emptied, so files from an earlier run stay in it. A test
// that checks a written file has to remove the old one first.
inline std::filesystem::path TempDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("doodlewit_" + name);
  std::filesystem::create_directories(dir);
  return dir;
}

struct Px {
  int r, g, b, a;
  // An index other than 0, 1 or 2 gives alpha.
  int operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
};
inline std::ostream& operator<<(std::ostream& os, const Px& p) {
  return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

class RenderFixture : public ::testing::Test {
 protected:
  explicit RenderFixture(int width = 200, int height = 400) : width_(width), height_(height) {}

  // The platform is configured before the app and its render module are built. A test that has
  // reset app_ can call this again to get a new renderer. If the module isn't ok, the fatal
  // assertion keeps the test body from running.
  void SetUp() override {
    PlatformConfig pc;
    pc.assetsDir = DOODLEWIT_TEST_FIXTURES;
    pc.dataDir = TempDir("render_data");
    Platform::Configure(pc);
    app_ = std::make_unique<App>();
    RenderOptions ro;
    ro.width = width_;
    ro.height = height_;
    render_ = app_->AddModule(std::make_unique<RenderModule>(ro));
    ASSERT_TRUE(render_->ok());
  }
  void TearDown() override { app_.reset(); }

  Camera* AddCamera(const std::string& name, Color background, bool main = true) {
    Camera* cam =
        main ? Camera::CreateMain({0, 0}, name) : GameObject::Create(name)->AddComponent<Camera>();
    cam->backgroundColor = background;
    cam->transform()->SetLocalPosition({0, 0, -10});
    return cam;
  }

  // A square of `size` world units in a solid colour, from the red square SVG tinted.
  SpriteRenderer* AddSquare(const std::string& name, Vec3 pos, float size, Color color) {
    auto* go = GameObject::Create(name);
    go->transform()->SetLocalPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::LoadSized("render/white_square", {size, size});
    sr->color = color;
    return sr;
  }

  // Overlay, colour or layer changes made before the call show in the image, because the app is
  // stepped before the capture. A failed capture is recorded as a failure and gives an empty
  // image, so the test goes on.
  engine::testing::Image Frame() {
    app_->Step();
    auto img = engine::testing::CaptureFrame();
    EXPECT_TRUE(img.has_value());
    return img ? *img : engine::testing::Image{};
  }

  // The pixel at a world point as the main camera sees it.
  static Px At(const engine::testing::Image& img, Vec2 world) {
    Vec3 s = Camera::main()->WorldToScreenPoint(Vec3(world));
    int x = std::clamp(static_cast<int>(s.x), 0, img.width - 1);
    // Screen points count y up from the bottom and image rows count down from the top: in a 400
    // pixel high frame, y 200 is row 199. Points outside the frame read the nearest edge pixel.
    int y = std::clamp(img.height - 1 - static_cast<int>(s.y), 0, img.height - 1);
    const uint8_t* p = img.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
  }

  // Alpha is not compared. With the default tolerance, kBack's 0.2 becomes 51, so channels from 45
  // to 57 match.
  static bool Near(Px px, Color c, int tolerance = 6) {
    auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return std::abs(px[0] - ch(c.r)) <= tolerance && std::abs(px[1] - ch(c.g)) <= tolerance &&
           std::abs(px[2] - ch(c.b)) <= tolerance;
  }

  int width_, height_;
  std::unique_ptr<App> app_;
  // Points into the module handed to app_, and is not cleared when app_ is reset.
  RenderModule* render_ = nullptr;
};

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBack{0.2f, 0.2f, 0.2f, 1};

}  // namespace engine::test
