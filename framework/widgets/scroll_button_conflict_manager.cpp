/*
 * Looks up the enclosing scroll view at each press and records the press only if one exists.
 */
#include "framework/widgets/scroll_button_conflict_manager.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace ZelkFramework {

void ScrollButtonConflictManager::OnPointerDown(engine::ui::PointerEventData&) {
  // The search starts at the parent, passing over a scroll view on the button's own object.
  engine::GameObject* parent = gameObject()->parent();
  parentScroll_ = parent ? parent->GetComponentInParent<engine::ui::ScrollRect>() : nullptr;
  pointerDown_ = parentScroll_ != nullptr;
}

void ScrollButtonConflictManager::OnPointerUp(engine::ui::PointerEventData&) {
  pointerDown_ = false;
}

}  // namespace ZelkFramework
