// Two panels switched by the toggle on the same object: `Menu` shows while the toggle is on,
// `Panel` while it is off. Layout properties: "Menu" and "Panel", paths of the two objects.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

class SwitchPanels : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::GameObject> Menu;
  engine::Ref<engine::GameObject> Panel;

  void OnToggleClick(bool isActive);

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
};

}  // namespace ZelkFramework
