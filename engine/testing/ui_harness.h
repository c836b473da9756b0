// Test helpers for screens: find a widget by path, click it the way a player does (injected
// touches at its centre) or from code, touch and drag at screen or world points.
//
//   engine::testing::TestApp t;
//   engine::testing::UiHarness ui(t.app());        // event system (+ UI pass when rendering)
//   ui.Click("HomeMenuV2/Panel/ButtonPlay");
//   ui.Drag(ui.ScreenCenter("List/Viewport"), {540, 300}, 10);
//
// Screen points have the origin at the bottom-left, as touches do.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/app.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/testing/render_images.h"

namespace engine::testing {

class UiHarness {
 public:
  // Adds the UI's event system to `app` (and the UI pass, when the app has a render module).
  explicit UiHarness(App& app);
  // Adds a headless render module first, for tests that look at pixels.
  static void AddRenderer(App& app);

  // "Root/Child/Leaf": the first name is any object of the scene (active ones first, searched
  // depth-first), the rest a path of children below it; "..." stands for any number of levels
  // (engine/ui/widget_path.h). Null when there is none.
  static GameObject* Find(std::string_view path);
  template <class T>
  static T* Find(std::string_view path) {
    GameObject* go = Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }

  // Where a widget's centre, or a world point, is on the screen.
  static Vec2 ScreenCenter(const GameObject* widget);
  static Vec2 ScreenCenter(std::string_view path);
  // The screen rectangle (origin bottom-left) that a widget's rect covers.
  static Rect ScreenRect(const GameObject* widget);
  static Vec2 WorldToScreen(Vec3 world);

  // A tap at the widget's centre through the input: down, a frame, up, a frame. False when
  // there is no such widget.
  bool Click(std::string_view path, int finger = 0);
  // The widget's button pressed from code (as a tap would: only when active and interactable).
  static bool ClickProgrammatic(std::string_view path);

  void TouchDown(Vec2 screen, int finger = 0);
  void TouchMove(Vec2 screen, int finger = 0);
  void TouchUp(Vec2 screen, int finger = 0);
  void TapScreen(Vec2 screen, int finger = 0);
  void TapWorld(Vec3 world, int finger = 0) { TapScreen(WorldToScreen(world), finger); }
  // Down at `from`, `frames` moves along the line (one a frame), up at `to`.
  void Drag(Vec2 fromScreen, Vec2 toScreen, int frames, int finger = 0);
  void DragWorld(Vec3 from, Vec3 to, int frames, int finger = 0) {
    Drag(WorldToScreen(from), WorldToScreen(to), frames, finger);
  }

  // Draws a frame now and returns it (none without a render module).
  std::optional<Image> Screenshot();

 private:
  App& app_;
};

}  // namespace engine::testing
