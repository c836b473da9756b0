/*
 * Steps _index up and down a sprite list in one coroutine, turning at either end. Init swaps the
 * list and restarts that coroutine, while _index and _isIncrease carry over.
 */
#include "framework/widgets/my_image_sprite_animation.h"

#include "engine/ui/image.h"
#include "framework/widgets/layout_paths.h"
#include "framework/widgets/my_button_sprite_animation.h"

namespace ZelkFramework {

void MyImageSpriteAnimation::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("TimeStep", TimeStep);
  b.Value("IsSetNative", IsSetNative);
  b.Value("Mode", Mode);
  BindPathProperty(b, "Img", Img);
}

void MyImageSpriteAnimation::Awake() {
  if (!Img) Img = GetComponent<engine::ui::Image>();
}

void MyImageSpriteAnimation::Init(const std::vector<engine::Sprite>& spriteList) {
  SpriteList = spriteList;
  // A routine left running over a list of fewer than two sprites would step out of it.
  if (SpriteList.size() < 2) StopAnim();
  if (SpriteList.empty()) return;
  if (_index >= static_cast<int>(SpriteList.size())) {
    _index = 0;
    _isIncrease = true;
  }
  // Shows the first sprite whatever _index is; the next step still moves on from _index, so a
  // rising index of 2 in a list of five goes on to 3.
  ShowSprite(Img.get(), SpriteList.front(), IsSetNative);
  if (SpriteList.size() >= 2) {
    // Two routines at once would both move _index and double the pace.
    StopAnim();
    _co = StartCoroutine(CRPingPong());
  }
}

void MyImageSpriteAnimation::StopAnim() {
  if (_co.IsRunning()) StopCoroutine(_co);
  _co = {};
}

engine::Routine MyImageSpriteAnimation::CRPingPong() {
  while (SpriteList.size() >= 2) {
    if (TimeStep > 0) {
      co_await engine::WaitForSeconds{TimeStep};
    } else {
      co_await engine::NextFrame();
    }
    const int count = static_cast<int>(SpriteList.size());
    if (count < 2) break;
    _index += _isIncrease ? 1 : -1;
    // With three sprites, a rise from 2 gives 3, and taking off 2 lands on 1, so the end sprite is
    // not shown twice. The lower end mirrors this: -1 becomes 1.
    if (_index >= count) {
      _index -= 2;
      _isIncrease = !_isIncrease;
    } else if (_index < 0) {
      _index += 2;
      _isIncrease = !_isIncrease;
    }
    ShowSprite(Img.get(), SpriteList[static_cast<size_t>(_index)], IsSetNative);
  }
}

}  // namespace ZelkFramework
