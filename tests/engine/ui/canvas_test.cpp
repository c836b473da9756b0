#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/ui_update.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

TEST(Canvas, ScaleFactorMatchesWidthOrHeight) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {
      {1080, 1920, 0, 1}, {540, 960, 0, 0.5f},      {540, 960, 1, 0.5f},
      {1080, 1080, 0, 1}, {1080, 1080, 1, 0.5625f}, {1080, 1080, 0.5f, 0.75f},  // sqrt(0.5625)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " match " << c.match);
    testing::TestAppOptions o;
    o.width = c.w;
    o.height = c.h;
    test::UiApp app(o, true);
    auto* canvas = test::MakeCanvas()->GetComponent<Canvas>();
    canvas->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4);
    UpdateCanvases();
    EXPECT_NEAR(canvas->rectTransform()->rect().height, static_cast<float>(c.h) / c.scale, 1e-2);
  }
}

TEST(Canvas, CameraCanvasSharesWorldUnitsWithTheScene) {
  testing::TestAppOptions o;
  o.width = 540;
  o.height = 960;
  test::UiApp app(o, true);
  Camera::CreateMain({2, 1});  // size 5: the screen is 10 world units tall

  GameObject* root = test::MakeCanvas();
  root->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
  // 480 canvas units right of the centre and at the top edge.
  GameObject* coinBar = GameObject::Create<RectTransform>("CoinBar", root);
  auto* rt = RectOf(coinBar);
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({480, 0});
  UpdateCanvases();

  Vec3 world = rt->position();
  // 1920 canvas units = 10 world units; 480 units = 2.5.
  EXPECT_NEAR(world.x, 2 + 2.5f, 1e-3);
  EXPECT_NEAR(world.y, 1 + 5, 1e-3);
  // A world object there is at the same screen point as the UI rectangle.
  Vec2 screen = Camera::main()->WorldToScreenPoint(world).xy();
  EXPECT_NEAR(screen.x, 270 + 240, 1e-2);  // 480 units at scale 0.5
  EXPECT_NEAR(screen.y, 960, 1e-2);
  Vec3 back = root->GetComponent<Canvas>()->ScreenToWorld(screen);
  EXPECT_NEAR(back.x, world.x, 1e-3);
  EXPECT_NEAR(back.y, world.y, 1e-3);
}

}  // namespace
}  // namespace engine::ui
