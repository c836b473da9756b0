/*
 * Lets a finger pick up a world object and drag it. TouchSelectable looks among the frame's
 * touches for a new one whose world point hits its own collider, then holds that finger's id until
 * the touch ends or the selection is dropped. DragTranslate reads that id from the selectable it
 * refers to and turns the finger's movement into world steps through the same camera.
 */
#include "engine/input/touch_gestures.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
const Touch* FindTouch(int finger) {
  for (const Touch& t : Input::touches())
    if (t.fingerId == finger) return &t;
  return nullptr;
}

Vec2 WorldAt(const Camera& cam, Vec2 screen) {
  const Vec3 w = cam.ScreenToWorldPoint(Vec3{screen.x, screen.y, 0});
  return {w.x, w.y};
}
}  // namespace

Camera* TouchSelectable::ActiveCamera() const { return camera ? camera.get() : Camera::main(); }

void TouchSelectable::Deselect() {
  if (finger_ < 0) return;
  // Cleared before the handler runs, so a handler that calls Deselect again returns at once.
  finger_ = -1;
  if (onDeselect) onDeselect();
}

void TouchSelectable::OnDisable() { Deselect(); }

void TouchSelectable::Update() {
  if (finger_ >= 0) {
    const Touch* t = FindTouch(finger_);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
      // There is no return after this, so another finger can select the object in the same frame.
      Deselect();
    } else {
      if (onSelectUpdate) onSelectUpdate(finger_);
      return;
    }
  }
  Camera* cam = ActiveCamera();
  if (!cam) return;
  for (const Touch& t : Input::touches()) {
    if (t.phase != TouchPhase::Began) continue;
    if (ignoreOverUi && ui::EventSystem::IsPointerOverUi(t.fingerId)) continue;
    Collider2D* top = Physics2D::OverlapPoint(WorldAt(*cam, t.position));
    if (!top || top->gameObject() != gameObject()) continue;
    finger_ = t.fingerId;
    if (onSelect) onSelect(finger_);
    return;
  }
}

float DragTranslate::DampingFactor(float damping, float dt) {
  if (damping <= 0) return 1.0f;
  return 1.0f - std::exp(-damping * dt);
}

void DragTranslate::Update() {
  TouchSelectable* sel = selectable.get();
  if (!sel || !sel->isSelected()) {
    remaining_ = {};
    return;
  }
  const Touch* t = FindTouch(sel->selectedFinger());
  Camera* cam = sel->ActiveCamera();
  if (t && cam) {
    const Vec2 now = WorldAt(*cam, t->position);
    // Both points go through the camera as it is now, so their difference is the finger's movement
    // and not the camera's.
    const Vec2 before = WorldAt(*cam, t->position - t->deltaPosition);
    if (!lockX) remaining_.x += now.x - before.x;
    if (!lockY) remaining_.y += now.y - before.y;
  }
  const float k = DampingFactor(damping, Time::deltaTime());
  const Vec3 step{remaining_.x * k, remaining_.y * k, 0};
  // What the step did not cover waits for later frames: with 10 to go and k at 0.6, the object
  // moves 6 and 4 remain.
  remaining_ = {remaining_.x - step.x, remaining_.y - step.y, 0};
  Transform* tr = transform();
  const Vec3 p = tr->position();
  tr->SetPosition({p.x + step.x, p.y + step.y, p.z});
}

}  // namespace engine
