// The coin counter on the screens that show the player's coins: it shows the coins at once
// when enabled and, while enabled, counts the shown number to the new value in 0.3 s whenever
// they change. Its plus button runs whatever the screen put on the counter's own button.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/motion/tween.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class CoinBar : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  static constexpr float kCountSeconds = 0.3f;

  engine::Ref<engine::ui::Button> Button;
  engine::Ref<engine::ui::Button> ButtonPlus;
  engine::Ref<engine::ui::Text> TextCoin;
  engine::TweenHandle tween;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnCoinChanged();
  // The number shown now.
  int64_t Shown() const;

 private:
  void Show(int64_t coins);
  engine::Subscription coinSub_;
};
