/*
 * Drives an app's UI from a test by injecting touches into Input and stepping the app so that it
 * handles them. Paths are resolved to objects, objects to screen points, and points to window
 * coordinates just before injection. TapScreen and Drag step the app themselves, whereas
 * TouchDown, TouchMove and TouchUp leave stepping to the caller.
 */
#include "engine/testing/ui_harness.h"

#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_pass.h"
#include "engine/ui/ui_update.h"
#include "engine/ui/widget_path.h"

namespace engine::testing {

namespace {
// Flips y, as injected touches count from the top: with a screen 1000 high, y 300 becomes 700.
Vec2 ToWindow(Vec2 screen) {
  return {screen.x, static_cast<float>(Input::screenHeight()) - screen.y};
}
}  // namespace

UiHarness::UiHarness(App& app) : app_(app) {
  // Without a render module nothing keeps the screen size; take the input's, as touches use it.
  if (!app.GetModule<RenderModule>()) Screen::SetSize(Input::screenWidth(), Input::screenHeight());
  ui::InstallUi(app);
}

void UiHarness::AddRenderer(App& app) {
  if (app.GetModule<RenderModule>()) return;
  RenderOptions options;
  options.headless = true;
  // Rendering at the input's size keeps touch points and screenshot pixels on the same scale.
  options.width = Input::screenWidth();
  options.height = Input::screenHeight();
  AddRenderModules(app, options);
}

GameObject* UiHarness::Find(std::string_view path) { return ui::FindWidget(path, false); }

Vec2 UiHarness::ScreenCenter(const GameObject* widget) { return ui::WidgetScreenCenter(widget); }

Vec2 UiHarness::ScreenCenter(std::string_view path) { return ScreenCenter(Find(path)); }

Rect UiHarness::ScreenRect(const GameObject* widget) {
  // Canvases are brought up to date first, so that the corners below reflect changes made since
  // the last frame.
  ui::UpdateCanvases();
  ui::RectTransform* rt = ui::RectOf(widget);
  if (!rt) return {};
  ui::Canvas* canvas = rt->canvas();
  // Starts inside out so that the first corner replaces all four bounds. A rotated widget yields
  // the upright box around its corners.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec3 corner : rt->GetWorldCorners()) {
    Vec2 p = canvas ? canvas->WorldToScreen(corner) : corner.xy();
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 UiHarness::WorldToScreen(Vec3 world) {
  Camera* cam = Camera::main();
  return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

bool UiHarness::Click(std::string_view path, int finger) {
  GameObject* go = Find(path);
  if (!go) return false;
  TapScreen(ScreenCenter(go), finger);
  return true;
}

bool UiHarness::ClickProgrammatic(std::string_view path) {
  auto* button = Find<ui::Button>(path);
  return button && button->Click();
}

void UiHarness::TouchDown(Vec2 screen, int finger) {
  Input::InjectTouchDown(finger, ToWindow(screen));
}
void UiHarness::TouchMove(Vec2 screen, int finger) {
  Input::InjectTouchMove(finger, ToWindow(screen));
}
void UiHarness::TouchUp(Vec2 screen, int finger) { Input::InjectTouchUp(finger, ToWindow(screen)); }

void UiHarness::TapScreen(Vec2 screen, int finger) {
  // Down and up each get a frame of their own, so the app sees a held touch before its release.
  TouchDown(screen, finger);
  app_.Step();
  TouchUp(screen, finger);
  app_.Step();
}

void UiHarness::Drag(Vec2 from, Vec2 to, int frames, int finger) {
  TouchDown(from, finger);
  app_.Step();
  frames = std::max(1, frames);
  // Starts at 1 because the touch is already at `from`; the last step has fraction 1 and lands on
  // `to`. With 10 frames the app steps 12 times, counting down and up.
  for (int i = 1; i <= frames; ++i) {
    TouchMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), finger);
    app_.Step();
  }
  TouchUp(to, finger);
  app_.Step();
}

std::optional<Image> UiHarness::Screenshot() {
  RenderModule* render = app_.GetModule<RenderModule>();
  if (!render) return std::nullopt;
  // Draws first so the capture shows the present state. CaptureFrame reads
  // RenderModule::Current(), so this app's module has to be the current one.
  render->RenderFrame();
  return CaptureFrame();
}

}  // namespace engine::testing
