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
  PaintSurface& s = p->surface();
  if (s.width() == 0 || s.height() == 0) return;
  // Nothing painted: nothing to upload or draw (the texture catches up when paint comes).
  if (s.blank()) return;
  bool fresh = false;
  if (!texture_ || texture_->width() != s.width() || texture_->height() != s.height() ||
      texture_->renderer() != ctx.sdl()) {
    texture_ = Texture::CreateStreaming(ctx.sdl(), s.width(), s.height());
    fresh = true;
    if (!texture_) return;
  }
  if (fresh || uploaded_ != s.version()) {
    // Only what changed since this texture's last upload, when it was the last one made.
    PaintSurface::PixelRect r = s.changedSinceUpload();
    if (fresh || uploaded_ != s.uploadedVersion()) r = {0, 0, s.width(), s.height()};
    const int pitch = s.width() * 4;
    if (!r.empty())
      texture_->Update(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0,
                       s.pixels().data() + static_cast<size_t>(r.y0) * pitch + r.x0 * 4, pitch);
    s.MarkUploaded();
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
