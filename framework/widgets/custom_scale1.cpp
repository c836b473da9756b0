/*
 * Sets the local scale on all axes to the parent's width over defaultWidth, replacing the old
 * scale, so repeated calls do not compound.
 */
#include "framework/widgets/custom_scale1.h"

#include <spdlog/spdlog.h>

#include "engine/ui/rect_transform.h"

namespace ZelkFramework {

void CustomScale1::UpdateScale() {
  if (defaultWidth == 0) {
    spdlog::warn("'{}' scales by its parent's width over a default width of 0: not scaled",
                 gameObject()->name());
    return;
  }
  engine::ui::RectTransform* rt = engine::ui::RectOf(gameObject());
  engine::ui::RectTransform* parent = rt ? rt->parentRect() : nullptr;
  // Without a parent rectangle the scale stays as it was.
  if (!parent) return;
  float s = parent->rect().width / defaultWidth;
  transform()->SetLocalScale({s, s, s});
}

}  // namespace ZelkFramework
