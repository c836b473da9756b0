// Shared set-up of the widget tests: an app that reads its assets from tests/fixtures, and the
// fixture layouts of tests/fixtures/widgets built on an overlay canvas (at 1080 x 1920 its scale
// is 1: a canvas point (x, y) from the centre is the screen point (540 + x, 960 + y)).
#pragma once

#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/widget_registration.h"

namespace ZelkFramework::test {

inline engine::testing::TestAppOptions FixtureOptions(int width = 1080, int height = 1920) {
  engine::testing::TestAppOptions o;
  o.assetsDir = DOODLEWIT_TEST_FIXTURES;
  o.width = width;
  o.height = height;
  return o;
}

inline engine::GameObject* OverlayCanvas(float matchWidthOrHeight = 0) {
  auto* go = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
  auto* canvas = go->AddComponent<engine::ui::Canvas>();
  canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas->SetMatchWidthOrHeight(matchWidthOrHeight);
  return go;
}

// The framework's widgets registered and a layout built under `parent` (a new overlay canvas
// when none); null when the layout does not build.
inline engine::GameObject* LoadLayout(const char* layout, engine::GameObject* parent = nullptr) {
  RegisterFrameworkWidgets();
  return engine::ui::Instantiate(layout, parent ? parent : OverlayCanvas());
}

}  // namespace ZelkFramework::test
