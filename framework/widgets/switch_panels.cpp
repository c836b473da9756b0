/*
 * Shows one of two objects and hides the other as a toggle on the same object changes.
 */
#include "framework/widgets/switch_panels.h"

#include <spdlog/spdlog.h>

#include "engine/ui/toggle.h"
#include "framework/widgets/layout_paths.h"

namespace ZelkFramework {

void SwitchPanels::BindLayout(engine::ui::LayoutBinder& b) {
  BindPathProperty(b, "Menu", Menu);
  BindPathProperty(b, "Panel", Panel);
}

void SwitchPanels::Awake() {
  auto* toggle = GetComponent<engine::ui::Toggle>();
  if (!toggle) {
    spdlog::warn("panel switch '{}' has no toggle to listen to", gameObject()->name());
    return;
  }
  // Awake itself leaves both panels as they are; they switch when OnToggleClick runs.
  toggle->onValueChanged.AddListener([this](bool on) { OnToggleClick(on); }, this);
}

void SwitchPanels::OnToggleClick(bool isActive) {
  // Either panel may be unset; the other still switches.
  if (Menu) Menu->SetActive(isActive);
  if (Panel) Panel->SetActive(!isActive);
}

}  // namespace ZelkFramework
