/*
 * Runs the layout of each canvas in two sweeps over a flat list of the objects that carry an
 * enabled layout group or size fitter. Collect lists parents before their descendants, and
 * RebuildLayout depends on that order in both directions.
 */
#include "engine/ui/ui_update.h"

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
struct Node {
  LayoutGroup* group;
  ContentSizeFitter* fitter;
};

void Collect(GameObject* go, std::vector<Node>& out) {
  if (!go->IsAlive() || !go->activeInHierarchy()) return;
  // Synced on the way down, so a parent's rectangle is current before its children's and before
  // the sweeps read them.
  if (auto* rt = RectOf(go)) rt->Sync();
  auto* g = go->GetComponent<LayoutGroup>();
  auto* f = go->GetComponent<ContentSizeFitter>();
  if (g && !g->enabled()) g = nullptr;
  if (f && !f->enabled()) f = nullptr;
  if (g || f) out.push_back({g, f});
  for (auto& child : go->children()) Collect(child.get(), out);
}
}  // namespace

void RebuildLayout(GameObject* root) {
  if (!root) return;
  std::vector<Node> nodes;
  Collect(root, nodes);
  // Sizes flow up (a child's totals feed its parent's), placement flows down.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    // Totals come before the fitter on the same object. For A holding B, the order here is B, A;
    // the placement loop below runs A, B.
    if (it->group) it->group->CalculateTotals();
    if (it->fitter) it->fitter->Apply();
  }
  for (auto& n : nodes)
    if (n.group) n.group->Apply();
}

void UpdateCanvases() {
  for (Canvas* c : Canvas::AllInDrawOrder()) {
    c->UpdateRoot();
    RebuildLayout(c->gameObject());
  }
}

}  // namespace engine::ui
