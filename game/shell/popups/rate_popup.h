// The rate popup, opened by the level flow on two Story levels. Rate marks the player as having
// rated and opens the store page once per opening; both buttons then play the hide animation,
// during which taps do nothing.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "game/shell/popups/popup_with_anim.h"

namespace engine::ui {
class Button;
}

class RatePopup : public PopupWithAnim, public engine::ui::LayoutBound {
 public:
  static constexpr float kHideSeconds = 0.2f;

  engine::Ref<engine::ui::Button> ButtonClose;
  engine::Ref<engine::ui::Button> ButtonRate;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void HandleSafeChoice() override { OnClose(); }

  void OnClose();
  void OnRate();
};
