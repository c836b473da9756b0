// Scales an element by its parent's width when it starts: a parent `defaultWidth` wide gives
// scale 1, half as wide gives 0.5 (a big card drawn for a 1080-wide row). Layout property:
// "defaultWidth". A default width of 0 scales nothing (logged).
#pragma once

#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace ZelkFramework {

class CustomScale1 : public BaseUIComp, public engine::ui::LayoutBound {
 public:
  float defaultWidth = 1080;

  void UpdateScale();

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("defaultWidth", defaultWidth); }
  void Start() override { UpdateScale(); }
};

}  // namespace ZelkFramework
