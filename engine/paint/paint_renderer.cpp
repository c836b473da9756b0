#include "engine/paint/paint_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"

namespace engine {

void Painter::FitToCamera(const Camera& camera) {
  Rect view = camera.WorldViewBounds();
  float ppu = camera.PixelsPerUnit();
  SetArea(view, ppu > 0 ? ppu : 100.0f);
}

void PaintRenderer::Draw(RenderContext& ctx, const Camera& camera) {
  Painter* p = painter.get();
  if (!p) return;
  const PaintSurface& s = p->surface();
  if (s.width() == 0 || s.height() == 0) return;
  if (!texture_ || texture_->width() != s.width() || texture_->height() != s.height() ||
      texture_->renderer() != ctx.sdl()) {
    texture_ = Texture::CreateStreaming(ctx.sdl(), s.width(), s.height());
    uploaded_ = ~0ull;
    if (!texture_) return;
  }
  if (uploaded_ != s.version()) {
    texture_->Update(s.pixels().data(), s.width() * 4);
    uploaded_ = s.version();
    p->Render();
  }
  ctx.DrawRect(texture_.get(), camera.WorldToPixels(), s.worldRect(), color);
}

Rect PaintRenderer::bounds() const {
  Painter* p = painter.get();
  return p ? p->surface().worldRect() : Rect{};
}

}  // namespace engine
