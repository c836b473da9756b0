// Small builders for UI tests: a test app with the UI installed, and widgets made in code.
#pragma once

#include <memory>
#include <string>

#include "engine/locale/localization.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui::test {

// Test options that read assets from tests/fixtures/ui.
inline testing::TestAppOptions FixtureAssets() {
  testing::TestAppOptions o;
  o.assetsDir = DOODLEWIT_TEST_FIXTURES "/ui";
  return o;
}

// A 1080 x 1920 headless app (canvas scale 1) with the UI's event system.
struct UiApp {
  explicit UiApp(testing::TestAppOptions options = {}, bool render = false) : t(options) {
    if (render) testing::UiHarness::AddRenderer(t.app());
    ui = std::make_unique<testing::UiHarness>(t.app());
    Localization::SetLanguage("en");  // the terms of this test's assets
  }
  testing::TestApp t;
  std::unique_ptr<testing::UiHarness> ui;
};

inline GameObject* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  GameObject* go = GameObject::Create<RectTransform>(name);
  auto* c = go->AddComponent<Canvas>();
  c->SetSortingOrder(sortingOrder);
  c->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  return go;
}

// A rectangle centred on its anchored position (anchors at the parent's centre).
inline GameObject* MakeRect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* go = GameObject::Create<RectTransform>(name, parent);
  RectOf(go)->SetSizeDelta(size);
  RectOf(go)->SetAnchoredPosition(pos);
  return go;
}

inline Image* MakeImage(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  return MakeRect(name, parent, pos, size)->AddComponent<Image>();
}

// Screen point of a canvas position for an overlay canvas at scale 1 on 1080 x 1920.
inline Vec2 Screen(Vec2 canvasPos) { return canvasPos + Vec2{540, 960}; }

}  // namespace engine::ui::test
