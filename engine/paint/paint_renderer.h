// Draws a painter's surface over its world rectangle. The pixels are uploaded to a streaming
// texture when they changed since the last draw, only the part that changed; a blank surface
// (nothing painted since the last clear) is not drawn at all.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/paint/painter.h"
#include "engine/render/renderer.h"

namespace engine {

class Texture;

class PaintRenderer : public Renderer {
 public:
  Ref<Painter> painter;
  Color color = Color::White();
  void Draw(RenderContext& ctx, const Camera& camera) override;
  Rect bounds() const override;

 private:
  std::shared_ptr<Texture> texture_;
  uint64_t uploaded_ = ~0ull;
};

}  // namespace engine
