// The badge on the coin hint button: the free hints left while there are any, else the price.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Text;
}

class FreeHintUpdate : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Text> freeRemain;
  engine::Ref<engine::GameObject> freeObject;
  engine::Ref<engine::GameObject> paidObject;

  void UpdateUI();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void OnEnable() override { UpdateUI(); }
};
