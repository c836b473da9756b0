/*
 * Sends a pointer click through the same alive, enabled and interactable checks as a direct Click
 * call.
 */
#include "engine/ui/button.h"

namespace engine::ui {

bool Button::Click() {
  if (!IsAlive() || !isActiveAndEnabled() || !IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

}  // namespace engine::ui
