/*
 * Works out what a child asks of a layout along one axis, from its content first and its
 * LayoutElement second, and whether it takes part at all.
 */
#include "engine/ui/layout_element.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

bool TakesPartInLayout(const RectTransform* rt) {
  if (!rt || !rt->gameObject() || !rt->gameObject()->activeInHierarchy()) return false;
  auto* le = rt->GetComponent<LayoutElement>();
  return !(le && le->enabled() && le->ignoreLayout);
}

AxisSizes LayoutSizesOf(const RectTransform* rt, int axis) {
  AxisSizes s;
  if (!rt) return s;
  if (auto* group = rt->GetComponent<LayoutGroup>(); group && group->enabled()) {
    s = group->totals(axis);
  } else {
    for (Graphic* g : rt->gameObject()->GetComponents<Graphic>()) {
      if (!g->enabled()) continue;
      Vec2 p = g->PreferredSize();
      float v = axis == 0 ? p.x : p.y;
      // Graphics on one object do not add up: widths 40 and 60 ask for 60.
      if (v > s.preferred) s.preferred = v;
    }
  }
  if (auto* le = rt->GetComponent<LayoutElement>(); le && le->enabled()) {
    float mn = axis == 0 ? le->minWidth : le->minHeight;
    float pf = axis == 0 ? le->preferredWidth : le->preferredHeight;
    float fx = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    if (mn >= 0) s.min = mn;
    if (pf >= 0) s.preferred = pf;
    if (fx >= 0) s.flexible = fx;
  }
  // Keeps min <= preferred, which the groups' std::clamp needs: minimum 80 with preferred 50 gives
  // 80 for both.
  if (s.preferred < s.min) s.preferred = s.min;
  return s;
}

}  // namespace engine::ui
