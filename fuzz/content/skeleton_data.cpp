// Skeleton data assets (Pictures/*): read, built into a view, every animation played through
// with its skins applied, and the parts collected for drawing.
#include <vector>

#include "engine/core/object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::App();
  auto j = engine::json::Parse(fuzz::Text(data, size));
  if (!j) return 0;
  auto skeleton = engine::SkeletonData::FromJson(*j, "Pictures/Fuzz/fuzz");
  if (!skeleton) return 0;
  auto* go = engine::GameObject::Create("Skeleton");
  auto* view = go->AddComponent<engine::SkeletonAnimation>();
  view->SetSkeletonData(skeleton);
  view->Initialize(true);
  std::vector<engine::SkeletonView::DrawItem> items;
  if (view->valid()) {
    for (const auto& skin : skeleton->skins()) view->SetSkin(skin.name);
    for (const auto& animation : skeleton->animations()) {
      view->state()->SetAnimation(0, animation.name, false);
      for (float dt : {0.0f, 0.1f, 0.5f, 2.0f}) view->UpdateView(dt);
      view->CollectDrawItems(items);
      view->LocalBounds();
      items.clear();
    }
  }
  engine::Object::Destroy(go);
  return 0;
}
