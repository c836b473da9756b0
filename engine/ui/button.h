// A button: a tap that begins and ends on it (without turning into a drag) raises onClick,
// when the button is active and interactable.
#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  // What a tap does: raises onClick when active and interactable; false when it did not.
  // (onClick.Invoke() raises it unconditionally, as code that "invokes the click" expects.)
  bool Click();

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine::ui
