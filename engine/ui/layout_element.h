// Per-child sizes for the layout groups: minimum, preferred and flexible (share of the space
// left over) along each axis. Negative values are unset and fall back to what the child's own
// content asks for (a nested group's totals, a label's text, an image's sprite).
#pragma once

#include "engine/core/object.h"

namespace engine::ui {

class RectTransform;

struct AxisSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

// What a child asks of a layout along an axis (0 horizontal, 1 vertical).
AxisSizes LayoutSizesOf(const RectTransform* rt, int axis);
// False for a child that layouts skip (inactive, or its layout element ignores layout).
bool TakesPartInLayout(const RectTransform* rt);

}  // namespace engine::ui
