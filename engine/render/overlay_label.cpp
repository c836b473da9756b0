#include "engine/render/overlay_label.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/render/render_module.h"
#include "engine/render/texture.h"
#include "engine/ui/font_library.h"

namespace engine {

namespace {

struct Labels {
  std::vector<OverlayLabel> pending;
  // What the frame `drawnFrame` shows: drawn again when that frame is drawn again (a
  // screenshot of a windowed run).
  std::vector<OverlayLabel> drawn;
  int64_t drawnFrame = -1;
  RenderModule* module = nullptr;  // the one the overlay is drawn by
  Subscription overlay;
};

Labels& L() {
  static Labels labels;
  return labels;
}

void DrawLabels(RenderContext& ctx) {
  Labels& l = L();
  if (Time::frameCount() != l.drawnFrame) {
    l.drawn = std::move(l.pending);
    l.pending.clear();
    l.drawnFrame = Time::frameCount();
  }
  for (const auto& label : l.drawn) {
    if (label.text.empty() || label.fontSize <= 0) continue;
    TTF_Font* font = ui::FontLibrary::Get(ui::FontLibrary::defaultFamily(), false, label.fontSize);
    if (!font) continue;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, label.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) continue;
    auto texture = Texture::FromSurface(ctx.sdl(), surface);
    float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    SDL_FreeSurface(surface);
    if (!texture) continue;
    // Clipped to the label's rectangle, as a label of that size shows it.
    ctx.PushClipRect(label.pixels);
    auto quad = [&](float x, float y) {
      return std::array<Vec2, 4>{Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}, Vec2{x, y + h}};
    };
    // A soft shadow keeps a light label readable on a light screen.
    float shadow = std::max(1.0f, static_cast<float>(label.fontSize) / 16.0f);
    ctx.DrawQuad(texture.get(), quad(label.pixels.x + shadow, label.pixels.y + shadow),
                 Color{0, 0, 0, 0.6f * label.color.a});
    ctx.DrawQuad(texture.get(), quad(label.pixels.x, label.pixels.y), label.color);
    ctx.PopClipRect();
  }
}

}  // namespace

void OverlayLabels::Label(Rect pixels, std::string text, int fontSize, Color color) {
  Labels& l = L();
  RenderModule* module = RenderModule::Current();
  if (module != l.module || (module && !l.overlay.connected())) {
    l.overlay = Subscription();
    l.module = module;
    l.pending.clear();
    l.drawn.clear();
    l.drawnFrame = -1;
    if (module) l.overlay = module->AddOverlay(kOverlayLabelOrder, DrawLabels);
  }
  l.pending.push_back({pixels, std::move(text), fontSize, color});
}

const std::vector<OverlayLabel>& OverlayLabels::Pending() { return L().pending; }

}  // namespace engine
