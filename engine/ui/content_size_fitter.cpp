/*
 * Resizes the object's rectangle, axis by axis, to the minimum or preferred size its layout
 * reports.
 */
#include "engine/ui/content_size_fitter.h"

#include <cmath>

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void ContentSizeFitter::Apply() {
  RectTransform* rt = RectOf(gameObject());
  if (!rt) return;
  FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    AxisSizes s = LayoutSizesOf(rt, axis);
    float want = modes[axis] == FitMode::MinSize ? s.min : s.preferred;
    float have = axis == 0 ? rt->rect().width : rt->rect().height;
    // Differences up to 0.0001 are ignored, so rounding noise does not write the size again on
    // each layout pass.
    if (std::fabs(want - have) > 1e-4f)
      rt->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, want);
  }
}

}  // namespace engine::ui
