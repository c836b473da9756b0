/*
 * Moves an Erase picture's cover from skeleton parts into a pixel buffer. DrawCover poses the view
 * in its starting skin, picks the cover's draw items and paints them into a transparent image
 * sized to their bounds. HideCover then swaps in a skin without those parts, so it must run after
 * DrawCover.
 */
#include "game/gameplay/modes/erase/erase_cover.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/paint/paint_image.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/data/levels/erase_level_config.h"

namespace {

// The view's skin, as its data starts it.
engine::Skin StartingSkin(const engine::SkeletonAnimation& view) {
  // Without data or a named starting skin the result is an empty skin.
  engine::Skin skin("erase");
  if (const auto& data = view.skeletonData(); data && !view.initialSkinName.empty())
    if (const engine::SkinData* named = data->FindSkin(view.initialSkinName)) skin.AddSkin(*named);
  return skin;
}

}  // namespace

CoverPixels DrawCover(engine::SkeletonAnimation& view, float pixelsPerUnit) {
  CoverPixels out;
  engine::Skeleton* skeleton = view.skeleton();
  if (!skeleton || !(pixelsPerUnit > 0)) return out;
  // Setting the starting skin again undoes an earlier HideCover on the same view; otherwise the
  // cover slots would have nothing to draw.
  view.SetSkin(StartingSkin(view));
  view.Refresh();

  std::set<const engine::AttachmentData*> cover;
  for (const engine::Slot& slot : skeleton->slots())
    if (IsCoverSlot(slot.data->name))
      if (const engine::AttachmentData* att = slot.Attachment()) cover.insert(att);
  std::vector<engine::SkeletonView::DrawItem> items;
  view.CollectDrawItems(items);
  // Filtering the view's own list, rather than walking the slots, keeps its draw order, so
  // overlapping cover parts stack as they did on screen.
  std::erase_if(items, [&](const auto& item) { return !cover.contains(item.attachment); });
  if (items.empty()) return out;

  const engine::Matrix2D toWorld = view.transform()->LocalToWorld();
  std::vector<std::array<engine::Vec2, 4>> corners;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& item : items) {
    auto& c = corners.emplace_back();
    for (size_t k = 0; k < 4; ++k) {
      c[k] = toWorld.Apply(item.corners[k]);
      x0 = std::min(x0, c[k].x);
      x1 = std::max(x1, c[k].x);
      y0 = std::min(y0, c[k].y);
      y1 = std::max(y1, c[k].y);
    }
  }
  // Whole pixels, so the cover lines up with the screen's.
  out.width = std::max(1, static_cast<int>(std::ceil((x1 - x0) * pixelsPerUnit)));
  out.height = std::max(1, static_cast<int>(std::ceil((y1 - y0) * pixelsPerUnit)));
  // The rectangle is widened to the rounded size: 2.503 units at 100 pixels per unit need 251
  // pixels, so it becomes 2.51 units wide and pixels stay square.
  out.world = {x0, y0, out.width / pixelsPerUnit, out.height / pixelsPerUnit};
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  for (size_t i = 0; i < items.size(); ++i)
    engine::DrawImageInto(out.rgba, out.width, out.height, out.world, items[i].attachment->image,
                          corners[i], items[i].color);
  return out;
}

void HideCover(engine::SkeletonAnimation& view) {
  const auto& data = view.skeletonData();
  if (!data) return;
  engine::Skin skin = StartingSkin(view);
  // The skin is addressed by slot index, and -1 stands for no attachment there.
  for (size_t i = 0; i < data->slots().size(); ++i)
    if (IsCoverSlot(data->slots()[i].name)) skin.SetAttachment(static_cast<int>(i), -1);
  view.SetSkin(skin);
}
