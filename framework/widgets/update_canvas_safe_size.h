// Keeps a panel inside the screen's safe area (clear of a phone's notch and bars): its anchors
// follow the safe area as fractions of the screen, checked every frame and set again only when
// the area changes. While the screen has no size (a minimised window) nothing is set, and the
// area is applied in a later frame once it has one.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class RectTransform;
}

namespace ZelkFramework {

class UpdateCanvasSafeSize : public BaseUIComp {
 public:
  engine::Ref<engine::ui::RectTransform> Panel;  // the rectangle on this object
  engine::Rect LastSafeArea{0, 0, 0, 0};

  void Refresh();
  void ApplySafeArea(engine::Rect area);
  static engine::Rect GetSafeArea();

  void Awake() override;
  void Update() override { Refresh(); }

 private:
  bool warnedNoSize_ = false;
};

}  // namespace ZelkFramework
