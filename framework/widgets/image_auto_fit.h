// Scales an image (drawn with its sprite's aspect kept) when it starts so that the sprite
// covers the image's whole rectangle, never letterboxed, then removes itself unless
// "AutoDestroy" is false. A sprite or rectangle without width or height is left as it is
// (logged).
#pragma once

#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace ZelkFramework {

class ImageAutoFit : public BaseUIComp, public engine::ui::LayoutBound {
 public:
  bool AutoDestroy = true;

  // The factor the local scale was multiplied by; 1 when nothing was done.
  float Fit();

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("AutoDestroy", AutoDestroy); }
  void Start() override;
};

}  // namespace ZelkFramework
