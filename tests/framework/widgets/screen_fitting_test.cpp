/*
 * Checks the widgets that fit the user interface to the screen: a canvas and camera fitted by
 * aspect ratio, a bar that follows the safe area, a scale taken from the parent's width and an
 * image that covers its rectangle. Most tests build a Fitted, which starts an app of a given size,
 * adds a main camera and then loads the shared layout. They then change the screen or the camera,
 * step the app and read the result, since the widgets react on a frame. Cases that cannot be
 * fitted must leave values alone and warn without repeating themselves each frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/canvas_follow_device.h"
#include "framework/widgets/custom_scale1.h"
#include "framework/widgets/image_auto_fit.h"
#include "framework/widgets/update_canvas_safe_size.h"
#include "framework/widgets/widget_registration.h"
#include "tests/framework/widgets/widget_fixtures.h"

namespace ZelkFramework {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// The camera carries the MainCamera tag, and its size is chosen by the caller so that a test can
// tell whether a widget has changed it.
engine::Camera* MainCamera(float size) {
  auto* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographicSize = size;
  return cam;
}

// ScreenFitting.json: a canvas (match 0.3) fitted by the table
//   aspect 1.333984375: camera 6, view 50, match 0;  1.7777778: 5, 60, 1;  2.1662223: 6, 70, 0.5
// of height over width, a safe-area bar, a covering background and a card scaled by its row.
struct Fitted {
  // The members are built in the order they are declared, so `app` must stay above `ui`, which is
  // made from it.
  Fitted(int width, int height, bool orthographic = true)
      : app(test::FixtureOptions(width, height)), ui(app.app()) {
    // The layout names framework components, so they have to be registered before it is
    // instantiated.
    RegisterFrameworkWidgets();
    // The camera exists before the layout, ready for the canvas fitting. Its 7 and 45 appear in no
    // row of the table, so finding them later proves that nothing was set.
    cam = MainCamera(7);
    cam->orthographic = orthographic;
    cam->fieldOfView = 45;
    root = engine::ui::Instantiate("widgets/ScreenFitting", nullptr);  // a canvas of its own
    canvas = root ? root->GetComponent<engine::ui::Canvas>() : nullptr;
  }
  // The safe area is a static override; without the reset it would carry over into the next test.
  ~Fitted() { engine::Screen::SetSafeArea(std::nullopt); }
  engine::testing::TestApp app;
  engine::testing::UiHarness ui;
  engine::Camera* cam = nullptr;
  GameObject* root = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

TEST(CanvasFollowDevice, InterpolatesBetweenTheRowsThatBracketTheAspect) {
  // Values are interpolated linearly between two rows. For 2.0 the fraction is (2 - 1.7777778) /
  // (2.1662223 - 1.7777778) = 0.57208, so match is 1 - 0.5 x 0.57208 = 0.71396, the camera 5 +
  // 0.57208 and the view 60 + 5.7208. Outside the table the canvas keeps the layout's 0.3 and the
  // camera its own values.
  struct Case {
    int width, height;
    float match, camSize, view;  // expected
  } cases[] = {
      {1000, 1556, 0.5f, 5.5f, 55},  // 1.556: half way from the first row to the second
      {1080, 1920, 1, 5, 60},        // exactly 1.7777778: the pair that starts there
      {1000, 2000, 0.71396f, 5.57208f, 65.7208f},  // 2.0: between the second and third
      {1000, 2500, 0.3f, 7, 45},                   // above the last row: nothing set
      {1000, 1000, 0.3f, 7, 45},                   // below the first
  };
  for (const Case& c : cases) {
    for (bool orthographic : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.width << "x" << c.height
                                      << (orthographic ? " orthographic" : " perspective"));
      Fitted f(c.width, c.height, orthographic);
      ASSERT_NE(f.canvas, nullptr);
      EXPECT_NEAR(f.canvas->matchWidthOrHeight(), c.match, 1e-3);
      if (orthographic) {
        EXPECT_NEAR(f.cam->orthographicSize, c.camSize, 1e-3);
      } else {
        EXPECT_NEAR(f.cam->fieldOfView, c.view, 1e-2);
        // A perspective camera gets its field of view from the table; its orthographic size must
        // stay as it was.
        EXPECT_FLOAT_EQ(f.cam->orthographicSize, 7);
      }
      auto* fit = f.root->GetComponent<CanvasFollowDevice>();
      // The measured height over width is stored even where no pair of rows brackets it.
      EXPECT_NEAR(fit->Aspect, static_cast<float>(c.height) / static_cast<float>(c.width), 1e-5);
    }
  }
}

TEST(CanvasFollowDevice, FitsAgainWhenTheWindowChangesShapeAndWaitsForACameraWithASize) {
  Fitted f(1080, 1920);
  EXPECT_FLOAT_EQ(f.cam->orthographicSize, 5);
  engine::Screen::SetSize(1000, 1556);
  f.app.Step();
  EXPECT_NEAR(f.canvas->matchWidthOrHeight(), 0.5f, 1e-3);
  EXPECT_NEAR(f.cam->orthographicSize, 5.5f, 1e-3);

  // A camera without a size (no width in its view) is left alone, with one warning.
  f.cam->rect = {0, 0, 0, 1};
  // Set to a value outside the table again, so an unwanted fit would show.
  f.cam->orthographicSize = 7;
  auto* fit = f.root->GetComponent<CanvasFollowDevice>();
  // A direct call and three frames on a changed screen give several attempts, which together may
  // log one warning.
  fit->FixCamSizeFollowScreen();
  engine::Screen::SetSize(1080, 1920);
  f.app.StepFrames(3);
  EXPECT_FLOAT_EQ(f.cam->orthographicSize, 7);
  EXPECT_EQ(f.app.log().Count(spdlog::level::warn, "the camera has no size"), 1);
  f.cam->rect = {0, 0, 1, 1};
  // The screen has not changed since the failed attempts, so the fit must have stayed pending for
  // one frame to be enough.
  f.app.Step();
  EXPECT_FLOAT_EQ(f.cam->orthographicSize, 5);
}

TEST(CanvasFollowDevice, ABadTableFailsTheLayout) {
  engine::testing::TestApp app(test::FixtureOptions());
  RegisterFrameworkWidgets();
  auto file = engine::ui::LayoutFile::FromJson(
      engine::json::Json::parse(R"({"root": {"name": "C", "components": [
          {"component": "Canvas"},
          {"component": "CanvasFollowDevice", "Resolutions": [{"Aspect": "wide"}]}]}})"),
      "test/BadTable");
  // The JSON itself is well formed, so the file loads; the text where a number belongs is rejected
  // when the component is built, and that fails the whole layout.
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->Instantiate(nullptr), nullptr);
  EXPECT_TRUE(app.log().Contains("each row of Resolutions should be an object of numbers"));
}

TEST(UpdateCanvasSafeSize, TheBarFollowsTheSafeAreaFromTheNextFrameAndOnlyWhenItChanges) {
  Fitted f(1080, 1920);
  auto* bar = f.ui.Find<RectTransform>("FittedCanvas/TopBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->anchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(bar->anchorMax(), (engine::Vec2{1, 1}));

  engine::Screen::SetSafeArea(engine::Rect{20, 96, 1040, 1728});  // a notch and a home bar
  f.app.Step();
  // The anchors are the area's edges as fractions of the screen: left 20 / 1080, right (20 + 1040)
  // / 1080, bottom 96 / 1920 and top (96 + 1728) / 1920.
  EXPECT_NEAR(bar->anchorMin().x, 20 / 1080.0f, 1e-6);
  EXPECT_NEAR(bar->anchorMin().y, 96 / 1920.0f, 1e-6);
  EXPECT_NEAR(bar->anchorMax().x, 1060 / 1080.0f, 1e-6);
  EXPECT_NEAR(bar->anchorMax().y, 1824 / 1920.0f, 1e-6);

  // Moved by hand as a marker: if the widget applied the unchanged area again, the anchors would
  // jump back.
  bar->SetAnchors({0, 0}, {1, 1});  // the same area is not applied again
  f.app.Step();
  EXPECT_EQ(bar->anchorMax(), (engine::Vec2{1, 1}));

  // A minimised window has no safe area to fit: nothing is set until it has one again.
  engine::Screen::SetSafeArea(engine::Rect{0, 0, 0, 0});
  f.app.StepFrames(3);
  EXPECT_EQ(bar->anchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(f.app.log().Count(spdlog::level::warn, "the screen has no size"), 1);
  engine::Screen::SetSafeArea(engine::Rect{0, 0, 1080, 1800});
  f.app.Step();
  EXPECT_NEAR(bar->anchorMax().y, 1800 / 1920.0f, 1e-6);
}

TEST(CustomScale1, ScalesByTheParentsWidthOverTheDefaultWidth) {
  Fitted f(1080, 1920);
  f.app.Step();
  EXPECT_EQ(f.ui.Find("FittedCanvas/Row/BigCard")->transform()->localScale(),
            (engine::Vec3{0.5f, 0.5f, 0.5f}));

  auto* card = GameObject::Create<RectTransform>("Odd", f.ui.Find("FittedCanvas/Row"));
  auto* scale = card->AddComponent<CustomScale1>();
  // The scale is a division by this width, so 0 has no usable result: the card keeps scale 1 and a
  // warning is logged.
  scale->defaultWidth = 0;
  f.app.Step();
  EXPECT_EQ(card->transform()->localScale(), (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(f.app.log().Count(spdlog::level::warn, "default width of 0"), 1);
}

TEST(ImageAutoFit, ScalesTheSpriteToCoverItsRectangleThenGoes) {
  Fitted f(1080, 1920);
  f.app.Step();
  // The layout's square sprite in a 2:1 rectangle.
  GameObject* background = f.ui.Find("FittedCanvas/Background");
  // The factor is the same on all three axes, so the picture is enlarged without being distorted.
  EXPECT_EQ(background->transform()->localScale(), (engine::Vec3{2, 2, 2}));
  // The component removes itself once it has done its work, unless AutoDestroy is turned off as in
  // the cases below.
  EXPECT_EQ(background->GetComponent<ImageAutoFit>(), nullptr);

  // The factor is the larger ratio of the two shapes over the smaller. A 2:1 sprite kept in shape
  // fills 200 x 100 of a 200 x 200 square and needs 2 to cover it; a square one in 100 x 300 needs
  // 3.
  struct Case {
    const char* sprite;
    engine::Vec2 size;
    float factor;
  } cases[] = {
      {"render/ring", {200, 200}, 2},  // 2:1 in a square
      {"render/ring", {400, 200}, 1},  // the same shape
      {"render/disc", {100, 300}, 3},  // square in 1:3
      {"render/disc", {0, 300}, 1},    // no width: left alone
      {"", {100, 100}, 1},             // no sprite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sprite << " in " << c.size.x << "x" << c.size.y);
    auto* go = GameObject::Create<RectTransform>("Image", f.root);
    engine::ui::RectOf(go)->SetSizeDelta(c.size);
    // The last case gets no Image component at all, so the fitting has to cope with its absence.
    if (*c.sprite) go->AddComponent<engine::ui::Image>()->SetSprite(engine::Sprite::Load(c.sprite));
    auto* fit = go->AddComponent<ImageAutoFit>();
    fit->AutoDestroy = false;
    f.app.Step();
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.factor);
    EXPECT_NE(go->GetComponent<ImageAutoFit>(), nullptr);
  }
  // One warning each for the rectangle without width and the object without a sprite; the log is
  // shared by the whole loop.
  EXPECT_EQ(f.app.log().Count(spdlog::level::warn, "cannot cover its rectangle"), 2);
}

}  // namespace
}  // namespace ZelkFramework
