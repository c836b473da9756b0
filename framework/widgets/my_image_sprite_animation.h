// A ping-pong flip-book on an image: Init(list) shows the list's first sprite and, with two or
// more, steps back and forth through it every TimeStep seconds of game time (0, 1, 2, 1, 0,
// 1, ...). Layout properties: "TimeStep", "IsSetNative", "Mode" (kept, not read), "Img" (path
// of the image; the one on this object when absent).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Image;
}

namespace ZelkFramework {

class MyImageSpriteAnimation : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Image> Img;
  std::vector<engine::Sprite> SpriteList;
  float TimeStep = 0.15f;
  bool IsSetNative = false;
  int Mode = 0;
  int index() const { return _index; }
  bool isIncrease() const { return _isIncrease; }
  bool isAnimating() const { return _co.IsRunning(); }

  // The step keeps its place and direction across calls; a new list shorter than the place
  // starts again from its first sprite.
  void Init(const std::vector<engine::Sprite>& spriteList);
  void StopAnim();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;

 private:
  engine::Routine CRPingPong();
  int _index = 0;
  bool _isIncrease = true;
  engine::RoutineHandle _co;
};

}  // namespace ZelkFramework
