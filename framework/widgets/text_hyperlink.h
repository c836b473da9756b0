// Opens the link under a tap in a rich-text label (<link="https://...">): the link id is
// opened with the platform's address opener, which opens http and https addresses only (any
// other is logged and ignored). A tap outside every link opens nothing.
#pragma once

#include "engine/ui/pointer_events.h"
#include "framework/ui/base_ui_comp.h"

namespace ZelkFramework {

class TextHyperlink : public BaseUIComp, public engine::ui::PointerClickHandler {
 public:
  void OnPointerClick(engine::ui::PointerEventData& e) override;
};

}  // namespace ZelkFramework
