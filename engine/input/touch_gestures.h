// The touch-gesture pair for world sprites that a finger picks up and moves.
//
// TouchSelectable: a finger that comes down on the object's collider (the topmost collider at
// that point, not under a UI element) selects it; the object keeps to that finger, hears an
// update every frame while it is held, and is deselected when that finger lifts.
// DragTranslate: moves its object by the selecting finger's world movement, damped so that
// each frame the object covers 1 - e^(-damping * dt) of the way still to go (the same path at
// any frame rate), with either axis lockable.
#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;

class TouchSelectable : public Behaviour {
 public:
  std::function<void(int finger)> onSelect;
  std::function<void(int finger)> onSelectUpdate;
  std::function<void()> onDeselect;
  // A finger that comes down over a UI element is the UI's.
  bool ignoreOverUi = true;
  // The camera that turns fingers into world points; none: the main camera.
  Ref<Camera> camera;

  bool isSelected() const { return finger_ >= 0; }
  int selectedFinger() const { return finger_; }
  // Drops the selection (its handler runs) without a finger lifting.
  void Deselect();
  // The camera in use (the set one, else the main camera); may be none.
  Camera* ActiveCamera() const;

  void Update() override;
  void OnDisable() override;

 private:
  int finger_ = -1;
};

class DragTranslate : public Behaviour {
 public:
  // 0 or less: the object follows the finger at once.
  float damping = -1.0f;
  bool lockX = false;
  bool lockY = false;
  Ref<TouchSelectable> selectable;

  // The share of the remaining way covered in a frame of `dt` seconds.
  static float DampingFactor(float damping, float dt);

  void Update() override;

 private:
  Vec3 remaining_{};
};

}  // namespace engine
