/*
 * Awake sets _i and OnDestroy clears it, so I() relies on Push having run Awake before it returns
 * the blocker.
 */
#include "framework/widgets/block_ui.h"

#include "framework/ui/canvas_manager.h"

namespace ZelkFramework {

BlockUI* BlockUI::I() {
  if (!_i) CanvasManager::Push(kIdentifier);
  return _i.get();
}

bool BlockUI::IsShown() { return _i && _i->gameObject()->activeInHierarchy(); }

void BlockUI::Show() {
  if (!IsShown()) CanvasManager::Push(kIdentifier);
}

void BlockUI::Hide() {
  if (IsShown()) _i->Pop();
}

}  // namespace ZelkFramework
