// Touch input for the stroke modes. Every test looks at the first touch only; with no touch
// every test is false. The "2" variants ignore whether the touch is over the user interface.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

class MyInputController : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> cam;

  bool IsMouseDown() const;
  bool IsMouseDown2() const;
  bool IsMousePress() const;
  bool IsMousePress2() const;
  bool IsMouseUp() const;
  bool IsMouseUp2() const;
  // Whether the first touch is over the user interface this frame.
  bool IsOverUi() const;
  // The first touch as a world point through `cam` (z 0); the origin with no touch.
  engine::Vec3 GetMousePosition() const;
  engine::Vec3 GetWorldPositionOnPlane(engine::Vec3 screen) const;
  // Takes the main camera again.
  void Init();

  void Awake() override { Init(); }
};
