// The games page's minigame card: the levels won of three, a badge until the first is won, and
// a tap that opens the entry popup with the card's picture.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class MinigameRockMainItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Button> buttonItem;
  engine::Ref<engine::ui::Text> textProgress;
  engine::Sprite spriteItem;
  engine::Ref<engine::GameObject> notifyObject;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override;

  void UpdateView();
  void OnClick();
};
