#include <gtest/gtest.h>

#include "engine/render/render_module.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

// A headless 270 x 480 frame with a canvas of that size, drawn.
testing::TestAppOptions SmallScreenOptions() {
  testing::TestAppOptions o = test::FixtureAssets();
  o.width = 270;
  o.height = 480;
  return o;
}
struct SmallScreen {
  test::UiApp app{SmallScreenOptions(), true};
  GameObject* root = [] {
    GameObject* canvas = test::MakeCanvas();
    canvas->GetComponent<Canvas>()->SetReferenceResolution({270, 480});
    return canvas;
  }();
};

// A 270 x 480 screen with a panel, an SVG picture, a title, a button, a countdown ring, a faded
// square and a masked strip, drawn headless and compared with a reference image.
TEST(UiPass, SmallScreenMatchesItsReferenceImage) {
  SmallScreen screen;
  test::UiApp& app = screen.app;
  GameObject* root = screen.root;

  Image* bg = test::MakeImage("Background", root, {0, 0}, {0, 0});
  RectOf(bg->gameObject())->SetFullScreen();
  bg->SetColor({0.1f, 0.12f, 0.2f, 1});
  Image* picture = test::MakeImage("Picture", root, {0, 150}, {128, 64});
  picture->SetSprite(Sprite::Load("Sprites/box"));
  auto* title = test::MakeRect("Title", root, {0, 210}, {260, 40})->AddComponent<Text>();
  title->SetText("Doodle<color=#ffcc00>wit</color>");
  title->SetFontSize(28);
  title->SetBold(true);
  title->SetAlignment(TextAnchor::MiddleCenter);
  Image* buttonImage = test::MakeImage("Button", root, {0, 40}, {160, 56});
  buttonImage->SetColor({0.2f, 0.7f, 0.3f, 1});
  buttonImage->gameObject()->AddComponent<Button>();
  auto* label =
      test::MakeRect("Label", buttonImage->gameObject(), {0, 0}, {160, 56})->AddComponent<Text>();
  label->SetText("Play");
  label->SetFontSize(24);
  label->SetAlignment(TextAnchor::MiddleCenter);
  Image* ring = test::MakeImage("Ring", root, {-70, -80}, {80, 80});
  ring->SetColor({1, 0.5f, 0, 1});
  ring->SetType(ImageType::Filled);
  ring->SetFillMethod(FillMethod::Radial360);
  ring->SetFillOrigin(2);
  ring->SetFillAmount(0.6f);
  GameObject* faded = test::MakeRect("Faded", root, {70, -80}, {80, 80});
  faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  test::MakeImage("Square", faded, {0, 0}, {80, 80})->SetColor({1, 0, 0, 1});
  GameObject* mask = test::MakeRect("Mask", root, {0, -180}, {200, 40});
  mask->AddComponent<RectMask2D>();
  test::MakeImage("Strip", mask, {0, 0}, {260, 100})->SetColor({0.9f, 0.9f, 0.9f, 1});

  app.t.Step();
  auto frame = app.ui->Screenshot();
  ASSERT_TRUE(frame.has_value());
  ASSERT_EQ(frame->width, 270);
  ASSERT_EQ(frame->height, 480);
  // Window pixels: rows from the top, so a canvas point (x, y) is at (135 + x, 240 - y).
  auto near = [&](Vec2 canvasPos, std::vector<int> rgb) {
    const uint8_t* p =
        frame->Pixel(135 + static_cast<int>(canvasPos.x), 240 - static_cast<int>(canvasPos.y));
    for (int i = 0; i < 3; ++i)
      if (std::abs(p[i] - rgb[static_cast<size_t>(i)]) > 2) return false;
    return true;
  };
  EXPECT_TRUE(near({-70, 40}, {51, 179, 77}));      // the button, left of its label
  EXPECT_TRUE(near({70, -80}, {140, 15, 25}));      // red at half alpha over the panel
  EXPECT_TRUE(near({-120, -180}, {26, 31, 51}));    // the strip outside its mask: the panel
  EXPECT_TRUE(near({-90, -180}, {230, 230, 230}));  // ...and inside it
  EXPECT_TRUE(near({-50, -60}, {255, 128, 0}));  // the ring's filled part, clockwise from the top
  EXPECT_TRUE(near({-90, -100}, {26, 31, 51}));  // its empty part

  std::filesystem::path golden = DOODLEWIT_TEST_FIXTURES "/ui/golden/small_screen.png";
  auto result = testing::MatchGolden(
      *frame, golden, {}, std::filesystem::path(DOODLEWIT_BINARY_DIR) / "ui_small_screen");
  EXPECT_TRUE(result.match) << result.message;
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// Large textured triangles that are not upright rectangles (a rotated picture, a radial fill)
// once made SDL's software rasteriser read outside the texture; turned, they keep their texture.
TEST(UiPass, LargeRotatedAndRadialPicturesDrawSafely) {
  test::UiApp app(test::FixtureAssets());
  GameObject* root = test::MakeCanvas();
  Image* rotated = test::MakeImage("Rotated", root, {0, 300}, {1000, 900});
  rotated->SetSprite(Sprite::Load("Sprites/box"));
  RectOf(rotated->gameObject())->SetLocalRotation(30);
  Image* ring = test::MakeImage("Ring", root, {0, -400}, {1000, 1000});
  ring->SetSprite(Sprite::Load("Sprites/box"));
  ring->SetType(ImageType::Filled);
  ring->SetFillMethod(FillMethod::Radial360);
  ring->SetFillAmount(0.7f);
  app.t.Step();
  auto frame = app.ui->Screenshot();
  ASSERT_TRUE(frame.has_value());
  const uint8_t* centre = frame->Pixel(540, 960 - 300);
  EXPECT_GT(centre[0] + centre[1] + centre[2], 200);  // the picture's white middle is there
  // and the turned picture keeps its blue rim, not a plain block of its tint.
  int blue = 0;
  for (int y = 0; y < frame->height; y += 4)
    for (int x = 0; x < frame->width; x += 4) {
      const uint8_t* p = frame->Pixel(x, y);
      blue += p[2] > 150 && p[0] < 100;
    }
  EXPECT_GT(blue, 100);
}

// A picture held upright at one size is copied one to one from a copy of its raster at that
// size (from its third frame there), which looks as the scaled raster did; turned, it keeps
// drawing its raster.
TEST(UiPass, AnUprightPictureHeldAtOneSizeIsDrawnFromACopyAtThatSize) {
  SmallScreen screen;
  test::UiApp& app = screen.app;
  GameObject* root = screen.root;
  Image* picture = test::MakeImage("Picture", root, {10.5f, 20}, {101, 51});
  picture->SetSprite(Sprite::Load("Sprites/box"));
  TextureCache& cache = app.t.app().GetModule<RenderModule>()->textures();

  app.t.Step();
  const auto scaled = app.ui->Screenshot();  // drawn the second time
  const size_t entries = cache.entryCount();
  const auto copied = app.ui->Screenshot();
  EXPECT_EQ(cache.entryCount(), entries + 1) << "a copy at the drawn size";
  ASSERT_TRUE(scaled && copied);
  testing::CompareOptions same;
  same.tolerance = 2;  // the one-to-one copy blends with SDL's other rounding
  same.maxDifferingShare = 0;
  auto result = testing::CompareImages(*copied, *scaled, same);
  EXPECT_TRUE(result.match) << result.message;

  picture->transform()->SetLocalRotation(10);
  app.t.StepFrames(4);
  EXPECT_EQ(cache.entryCount(), entries + 1) << "turned, no copy";
}

}  // namespace
}  // namespace engine::ui
