// A sprite mask: renderers whose mask interaction is VisibleInsideMask show only where a mask's
// sprite is opaque (alpha above the cutoff), VisibleOutsideMask only where it is not. Masks
// apply to the renderers of the cameras that see them; the mask itself is not drawn.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask : public Renderer {
 public:
  Sprite sprite;
  float alphaCutoff = 0.2f;

  // Draws the mask's shape (white, with the sprite's alpha) into the current target.
  void DrawShape(RenderContext& ctx, const Camera& camera) const;
  void Draw(RenderContext&, const Camera&) override {}
  Rect bounds() const override;
};

}  // namespace engine
