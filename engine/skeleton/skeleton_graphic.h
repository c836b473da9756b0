// The UI view of a skeleton: a graphic on a canvas whose pivot is the skeleton's origin, one
// skeleton unit being unitsPerSkeletonUnit canvas units. Its nodes are rect transforms placed
// through their anchored positions. The UI pass draws it with DrawParts.
#pragma once

#include <unordered_map>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/ui/graphic.h"

namespace engine {

class RenderContext;

class SkeletonGraphic : public ui::Graphic, public SkeletonView {
 public:
  using ui::Graphic::color;
  float unitsPerSkeletonUnit = 100;

  void SetColor(Color c) override;
  void Update() override;
  void LateUpdate() override;
  // Draws the parts; localToPixels maps this graphic's local space (canvas units, y up, the
  // pivot at the origin) to target pixels; `tint` is the pass's colour (tint, group alpha).
  void DrawParts(RenderContext& ctx, const Matrix2D& localToPixels, Color tint = Color::White());
  bool HitTest(Vec2 screen) const override;

 protected:
  GameObject* viewObject() const override { return gameObject(); }
  float unitScale() const override { return unitsPerSkeletonUnit; }
  GameObject* CreateNodeObject(const std::string& name) override;
  void ReadNode(Transform* node, Vec2& position, float& rotation, Vec2& scale) const override;
  void WriteNode(Transform* node, Vec2 position, float rotation, Vec2 scale) const override;

 private:
  std::unordered_map<const AttachmentData*, Sprite> sprites_;
  std::vector<DrawItem> items_;
};

}  // namespace engine
