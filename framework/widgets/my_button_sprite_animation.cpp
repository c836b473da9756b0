/*
 * Runs a coroutine that waits, advances _index and shows that sprite. The index outlives a
 * disable, so enabling again resumes at the sprite last shown.
 */
#include "framework/widgets/my_button_sprite_animation.h"

#include "engine/ui/image.h"
#include "framework/widgets/layout_paths.h"

namespace ZelkFramework {

void ShowSprite(engine::ui::Image* img, const engine::Sprite& sprite, bool setNative) {
  if (!img) return;
  img->SetSprite(sprite);
  if (setNative) img->SetNativeSize();
}

void MyButtonSpriteAnimation::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("Sprites", Sprites);
  b.Value("TimeStep", TimeStep);
  b.Value("IsSetNative", IsSetNative);
  BindPathProperty(b, "Img", Img);
}

void MyButtonSpriteAnimation::Awake() {
  if (!Img) Img = GetComponent<engine::ui::Image>();
}

void MyButtonSpriteAnimation::OnEnable() {
  if (Sprites.empty()) return;
  Show();
  StartCoroutine(CRAnimate());
}

void MyButtonSpriteAnimation::Show() {
  // Sprites is public and may have been replaced by a shorter list; a stale index restarts at the
  // first sprite instead of reading past the end.
  if (_index < 0 || _index >= static_cast<int>(Sprites.size())) _index = 0;
  ShowSprite(Img.get(), Sprites[static_cast<size_t>(_index)], IsSetNative);
}

engine::Routine MyButtonSpriteAnimation::CRAnimate() {
  while (!Sprites.empty()) {
    // A step that is not positive waits a frame rather than spin within one.
    if (TimeStep > 0) {
      co_await engine::WaitForSeconds{TimeStep};
    } else {
      co_await engine::NextFrame();
    }
    // The list may have been emptied during the wait, and the modulo below needs a nonzero size.
    if (Sprites.empty()) break;
    _index = (_index + 1) % static_cast<int>(Sprites.size());
    Show();
  }
}

}  // namespace ZelkFramework
