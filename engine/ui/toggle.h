// A toggle: a tap flips `isOn` (when active and interactable) and raises onValueChanged with
// the new value; its graphic (a check mark) is drawn only while it is on.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Toggle : public Selectable, public PointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;

 private:
  void ShowGraphic();
  bool isOn_ = false;
  Ref<Graphic> graphic_;
};

}  // namespace engine::ui
