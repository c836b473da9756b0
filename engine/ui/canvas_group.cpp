#include "engine/ui/canvas_group.h"

namespace engine::ui {

namespace {
// Visits the enabled groups from `go` upwards, stopping after one that ignores its parents.
template <class F>
void ForGroups(const GameObject* go, F f) {
  for (const GameObject* g = go; g; g = g->parent()) {
    bool stop = false;
    for (CanvasGroup* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!f(*cg)) return;
      stop = stop || cg->ignoreParentGroups();
    }
    if (stop) return;
  }
}
}  // namespace

bool CanvasGroup::InteractableAt(const GameObject* go) {
  bool ok = true;
  ForGroups(go, [&](const CanvasGroup& cg) {
    ok = cg.interactable();
    return ok;
  });
  return ok;
}

}  // namespace engine::ui
