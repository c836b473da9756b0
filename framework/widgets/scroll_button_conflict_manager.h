// The relay on a button inside a scroll view (a card's play button in a row of cards): a drag
// begun on the button scrolls the view above it and presses nothing, while a tap still presses
// the button. The event system itself hands such a drag to the nearest scroll view that takes
// it (and lifts the button); this relay marks the press for the scroll view above while the
// finger is down, and clears the mark when it lifts.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class ScrollRect;
}

namespace ZelkFramework {

class ScrollButtonConflictManager : public BaseUIComp,
                                    public engine::ui::PointerDownHandler,
                                    public engine::ui::PointerUpHandler {
 public:
  // The scroll view above the button, found at the press.
  engine::ui::ScrollRect* ParentScroll() const { return parentScroll_.get(); }
  // Whether a press on the button is down (cleared on release, or when a drag takes it).
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnDisable() override { pointerDown_ = false; }

 private:
  engine::Ref<engine::ui::ScrollRect> parentScroll_;
  bool pointerDown_ = false;
};

}  // namespace ZelkFramework
