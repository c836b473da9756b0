// Draws a sprite at its object's transform: colour and alpha tint, flips, sorting. The sprite's
// size in world units comes from its native size and pixels per unit (or a fixed world size),
// then the transform's scale; SVG sprites are rasterised at the size they come out on screen.
#pragma once

#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Draw(RenderContext& ctx, const Camera& camera) override;
  Rect bounds() const override;
  // What Draw through `camera` draws, where the object stands now (active or not).
  SpriteDraw PlannedDraw(const Camera& camera) const;
};

}  // namespace engine
