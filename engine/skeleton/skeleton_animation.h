// The world view of a skeleton: a renderer that draws the skeleton's parts at its object's
// transform (one skeleton unit is one local unit), advancing its tracks in game time.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_context.h"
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

  // The parts `data` shows over each of `animations` (played from its start, posed every `step`
  // seconds to its end), each at the pixel size this view, where it stands, would draw it at
  // through `camera`; without touching the view's own skeleton. One entry per part and size.
  void PlanDraws(const std::shared_ptr<const SkeletonData>& data,
                 std::span<const std::string> animations, float step, const Camera& camera,
                 std::vector<SpriteDraw>& out) const;

 protected:
  GameObject* viewObject() const override { return gameObject(); }

 private:
  std::unordered_map<const AttachmentData*, Sprite> sprites_;
  std::vector<DrawItem> items_;
};

}  // namespace engine
