/*
 * Keeps the graphic's enabled flag equal to isOn_: changes of value or graphic, and enabling, all
 * end in ShowGraphic. SetIsOn notifies last, so listeners already see the new value.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsAlive() && isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (graphic_) graphic_->SetEnabled(isOn_);
}

}  // namespace engine::ui
