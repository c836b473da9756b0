// The gift panel inside the win popup: a gift box that opens, its coins claimed by a rewarded
// video (flown by the coin effect) or declined. Nothing in the game shows it; it stays hidden.
// GiftAnimationEvent is called by the box's animation.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class WinPopup;

class GiftPanel : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<WinPopup> winPopup;
  engine::Ref<engine::ui::Text> TextCoin;
  engine::Ref<engine::ui::Image> ImgGift;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::ui::Button> ClaimButton, NoButton;
  int32_t numCoin = 20;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;

  void Show();
  void OnClaim();
  void OnNo();

 private:
  void Close();
  bool wired_ = false;
};

class GiftAnimationEvent : public engine::Behaviour {
 public:
  void PlayOpenSound();
  void TurnOffBlackScreen() {}
};
