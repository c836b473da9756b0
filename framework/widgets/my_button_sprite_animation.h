// A looping flip-book on an image: shows Sprites[_index] when enabled, then the next sprite
// every TimeStep seconds of game time, wrapping to the first. Layout properties: "Sprites",
// "TimeStep", "IsSetNative" (resize the image to each sprite's own size), "Img" (path of the
// image; the one on this object when absent).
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

class MyButtonSpriteAnimation : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  std::vector<engine::Sprite> Sprites;
  float TimeStep = 0.1f;
  engine::Ref<engine::ui::Image> Img;
  bool IsSetNative = false;
  int index() const { return _index; }

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void Show();
  engine::Routine CRAnimate();
  int _index = 0;
};

// Shows a sprite on an image, at the sprite's own size when asked. Shared by the flip-books.
void ShowSprite(engine::ui::Image* img, const engine::Sprite& sprite, bool setNative);

}  // namespace ZelkFramework
