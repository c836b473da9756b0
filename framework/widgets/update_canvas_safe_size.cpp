/*
 * Maps the safe area to the panel's anchors, from Awake and then from each Update through Refresh.
 */
#include "framework/widgets/update_canvas_safe_size.h"

#include <spdlog/spdlog.h>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace ZelkFramework {

void UpdateCanvasSafeSize::Awake() {
  Panel = engine::ui::RectOf(gameObject());
  Refresh();
}

engine::Rect UpdateCanvasSafeSize::GetSafeArea() { return engine::Screen::safeArea(); }

void UpdateCanvasSafeSize::Refresh() {
  engine::Rect area = GetSafeArea();
  if (!(area == LastSafeArea)) ApplySafeArea(area);
}

void UpdateCanvasSafeSize::ApplySafeArea(engine::Rect area) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  if (w <= 0 || h <= 0 || area.width <= 0 || area.height <= 0) {
    if (!warnedNoSize_) {
      warnedNoSize_ = true;
      spdlog::warn("safe area of '{}': the screen has no size yet; applying it later",
                   gameObject()->name());
    }
    return;
  }
  // Stored only once the sizes are valid, so a rejected area still differs and is tried again.
  LastSafeArea = area;
  // On a screen 2000 high, an area from y = 100 with height 1800 gives vertical anchors 0.05 and
  // 0.95.
  if (engine::ui::RectTransform* panel = Panel.get())
    panel->SetAnchors({area.x / w, area.y / h}, {area.xMax() / w, area.yMax() / h});
}

}  // namespace ZelkFramework
