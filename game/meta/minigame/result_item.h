// One pick button of the minigame's screen ("Pick_Rock", "Pick_Paper", "Pick_Scissors"): its
// pick is set on the screen, and a mark shows the pick the player chose this turn.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "game/gameplay/minigame_link.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

class ResultItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Button> buttonItem;
  engine::Ref<engine::GameObject> chooseObject;
  ResultCharMiniGame result = ResultCharMiniGame::Rock;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void InitItem();
  void OnOffChooseItem(bool on);
  void OnClickButtonItem();
};
