// The world view of a skeleton: a renderer that draws the skeleton's parts at its object's
// transform (one skeleton unit is one local unit), advancing its tracks in game time.
#pragma once

#include <unordered_map>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_view.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonView {
 public:
  void Update() override;
  void LateUpdate() override;
  void Draw(RenderContext& ctx, const Camera& camera) override;
  Rect bounds() const override;

 protected:
  GameObject* viewObject() const override { return gameObject(); }

 private:
  std::unordered_map<const AttachmentData*, Sprite> sprites_;
  std::vector<DrawItem> items_;
};

}  // namespace engine
