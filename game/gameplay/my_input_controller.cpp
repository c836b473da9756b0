/*
 * Answers the stroke modes' touch questions by reading the engine's input afresh on each call. No
 * touch state is kept between calls, so asking twice in one frame gives the same answer. Positions
 * go from screen to world through the stored camera, with the main camera as a fallback.
 */
#include "game/gameplay/my_input_controller.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace {

bool FirstTouch(engine::Touch& out) {
  // On false, `out` is left as it was; the tests below rely on && to stop before they read it.
  if (engine::Input::touchCount() == 0) return false;
  out = engine::Input::GetTouch(0);
  return true;
}

bool Began(const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; }
bool Held(const engine::Touch& t) {
  return t.phase == engine::TouchPhase::Moved || t.phase == engine::TouchPhase::Stationary;
}
// A cancelled touch (the system took it) ends the stroke like a lifted finger.
bool Ended(const engine::Touch& t) {
  return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
}
// The check goes by finger id, so another finger resting on a button does not block the first
// touch.
bool OverUi(const engine::Touch& t) { return engine::ui::EventSystem::IsPointerOverUi(t.fingerId); }

}  // namespace

void MyInputController::Init() { cam = engine::Camera::main(); }

bool MyInputController::IsMouseDown() const {
  engine::Touch t;
  return FirstTouch(t) && Began(t) && !OverUi(t);
}
bool MyInputController::IsMouseDown2() const {
  engine::Touch t;
  return FirstTouch(t) && Began(t);
}
bool MyInputController::IsMousePress() const {
  engine::Touch t;
  return FirstTouch(t) && Held(t) && !OverUi(t);
}
bool MyInputController::IsMousePress2() const {
  engine::Touch t;
  return FirstTouch(t) && Held(t);
}
bool MyInputController::IsMouseUp() const {
  engine::Touch t;
  return FirstTouch(t) && Ended(t) && !OverUi(t);
}
bool MyInputController::IsMouseUp2() const {
  engine::Touch t;
  return FirstTouch(t) && Ended(t);
}
bool MyInputController::IsOverUi() const {
  engine::Touch t;
  return FirstTouch(t) && OverUi(t);
}

engine::Vec3 MyInputController::GetMousePosition() const {
  engine::Touch t;
  // The origin is also a valid touch position, so callers need a press or release test to tell the
  // two apart.
  if (!FirstTouch(t)) return {};
  engine::Vec3 p = GetWorldPositionOnPlane({t.position.x, t.position.y, 0});
  return {p.x, p.y, 0};
}

engine::Vec3 MyInputController::GetWorldPositionOnPlane(engine::Vec3 screen) const {
  engine::Camera* c = cam.get();
  if (!c) c = engine::Camera::main();
  // Without a camera the pixel coordinates come back unconverted.
  if (!c) return {screen.x, screen.y, 0};
  return c->ScreenToWorldPoint(screen);
}
