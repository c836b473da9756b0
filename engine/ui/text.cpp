/*
 * Turns a string and its settings into tinted quads in stages, each cached in Cache. Setters call
 * Dirty, which only drops the caches; the work happens on demand in the const getters. Layout
 * breaks the text into runs, GlyphImage draws their coverage into one image, and PopulateMesh
 * emits a quad per visible run that samples its part of that image. Each stage calls the one
 * before it, so a caller never has to prepare anything. PreferredSize measures separately and has
 * its own cache keys.
 */
#include "engine/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
// One counter for all labels, so a version number given to one label's image is never given to
// another's.
uint64_t gGlyphVersion = 0;
constexpr int kMaxImageSide = 4096;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
}  // namespace

struct Text::Cache {
  bool valid = false;
  Rect rect;
  float ppu = 0;
  TextLayoutResult layout;
  // Glyph image: `bounds` is the area of the runs in local space that the image covers.
  bool imageValid = false;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> image;
  Rect bounds;
  std::vector<Rect> drawBoxes;  // per run: the area its glyphs cover in the image (local space)
  uint64_t version = 0;
  // Preferred size, asked for by layouts every frame.
  bool prefValid = false;
  float prefWidthKey = 0, prefPpu = 0;
  Vec2 preferred;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() = default;

void Text::Dirty() {
  cache_->valid = false;
  cache_->imageValid = false;
  cache_->prefValid = false;
}

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Dirty();
}
void Text::SetFont(std::string family) {
  settings_.font = std::move(family);
  Dirty();
}
void Text::SetFontSize(float size) {
  settings_.fontSize = std::max(1.0f, size);
  Dirty();
}
void Text::SetBold(bool b) {
  settings_.bold = b;
  Dirty();
}
void Text::SetAlignment(TextAnchor a) {
  settings_.alignment = a;
  Dirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  settings_.wrap = m == HorizontalWrapMode::Wrap;
  Dirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  settings_.truncate = m == VerticalWrapMode::Truncate;
  Dirty();
}
void Text::SetLineSpacing(float s) {
  settings_.lineSpacing = s;
  Dirty();
}
void Text::SetSupportRichText(bool v) {
  settings_.richText = v;
  Dirty();
}
void Text::SetBestFit(bool on, int minSize, int maxSize) {
  settings_.bestFit = on;
  settings_.minSize = minSize;
  settings_.maxSize = maxSize;
  Dirty();
}

float Text::PixelsPerUnit() const {
  Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

const TextLayoutResult& Text::Layout() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  float ppu = PixelsPerUnit();
  Cache& c = *cache_;
  // A resize or a canvas scale change does not go through Dirty, so the rectangle and scale are
  // compared here. The image goes with the layout because its runs and bounds come from it.
  if (!c.valid || !(c.rect == r) || c.ppu != ppu) {
    c.layout = LayoutText(text_, settings_, r, ppu);
    c.rect = r;
    c.ppu = ppu;
    c.valid = true;
    c.imageValid = false;
  }
  return c.layout;
}

std::string Text::LinkAt(Vec2 screen) const {
  RectTransform* rt = rectTransform();
  Canvas* cv = canvas();
  if (!rt || !cv) return {};
  Vec2 local = rt->InverseTransformPoint(cv->ScreenToWorld(screen)).xy();
  for (const auto& run : Layout().runs)
    if (!run.style.link.empty() && run.box.Contains(local)) return run.style.link;
  return {};
}

Vec2 Text::PreferredSize() const {
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{};
  float ppu = PixelsPerUnit();
  Cache& c = *cache_;
  // The rectangle's height is no key: truncation and best fit are switched off in both
  // measurements below, so it cannot alter either extent.
  if (c.prefValid && c.prefWidthKey == r.width && c.prefPpu == ppu) return c.preferred;
  TextSettings unwrapped = settings_;
  unwrapped.wrap = false;
  unwrapped.truncate = false;
  unwrapped.bestFit = false;
  float width = LayoutText(text_, unwrapped, r, ppu).extent.x;
  TextSettings atWidth = settings_;
  atWidth.truncate = false;
  atWidth.bestFit = false;
  float height = LayoutText(text_, atWidth, {r.x, r.y, r.width, 1e9f}, ppu).extent.y;
  c.preferred = {width, height};
  c.prefValid = true;
  c.prefWidthKey = r.width;
  c.prefPpu = ppu;
  return c.preferred;
}

void Text::SetNativeSize() {
  if (RectTransform* rt = rectTransform()) {
    // Measured once, before the first resize changes the width that the height depends on.
    // Rounding up, say 80.2 to 81, keeps the rectangle from being narrower than the widest line.
    Vec2 p = PreferredSize();
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, std::ceil(p.x));
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, std::ceil(p.y));
  }
}

SDL_Surface* Text::GlyphImage() const {
  // Must come before the imageValid test, since Layout clears that flag when it lays the text out
  // again.
  const TextLayoutResult& layout = Layout();
  Cache& c = *cache_;
  if (c.imageValid) return c.image.get();
  // Set before drawing, so that empty text or a failed surface is remembered as null and not tried
  // again until something changes.
  c.imageValid = true;
  c.image.reset();
  c.drawBoxes.assign(layout.runs.size(), Rect{});
  c.version = ++gGlyphVersion;
  if (layout.runs.empty()) return nullptr;
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& run : layout.runs) {
    x0 = std::min(x0, run.box.x);
    y0 = std::min(y0, run.box.y);
    x1 = std::max(x1, run.box.xMax());
    y1 = std::max(y1, run.box.yMax());
  }
  float ppu = c.ppu;
  // Whole pixels, rounded up: 100.3 units at scale 2 give 201 pixels, and bounds then becomes
  // 100.5 units wide so that a pixel stays exactly 1/ppu. The minimum of 1 avoids an empty
  // surface; at the upper limit the image keeps the left and top part and the rest is clipped.
  int w = std::clamp(static_cast<int>(std::ceil((x1 - x0) * ppu)), 1, kMaxImageSide);
  int h = std::clamp(static_cast<int>(std::ceil((y1 - y0) * ppu)), 1, kMaxImageSide);
  c.bounds = {x0, y1 - static_cast<float>(h) / ppu, static_cast<float>(w) / ppu,
              static_cast<float>(h) / ppu};
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!img) return nullptr;
  c.image.reset(img);
  // Transparent but white: the copy below writes alpha bytes only, so the colour channels keep
  // what is filled in here.
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 255, 255, 0));
  const std::string& family =
      settings_.font.empty() ? FontLibrary::defaultFamily() : settings_.font;
  for (size_t i = 0; i < layout.runs.size(); ++i) {
    const LaidRun& run = layout.runs[i];
    // A run of spaces keeps its empty draw box, which PopulateMesh skips.
    if (run.text.find_first_not_of(' ') == std::string::npos) continue;
    TTF_Font* font = FontLibrary::Get(family, run.style.bold, run.pixelSize);
    if (!font) continue;
    SDL_Surface* glyphs =
        TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) continue;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) continue;
    // Snaps the run to whole pixels. Local y grows upwards and image rows grow downwards, so the
    // row is counted from the top edge y1.
    int ox = static_cast<int>(std::lround((run.box.x - x0) * ppu));
    int oy = static_cast<int>(std::lround((y1 - run.box.yMax()) * ppu));
    // The draw box takes the size of the rendered glyphs, not of the layout box, cut to the image.
    // It is rebuilt from the snapped offset, so the quad matches the pixels: 10.3 units at scale 2
    // land on pixel 21, which is 10.5 units.
    int cw = std::min(argb->w, w - ox), ch = std::min(argb->h, h - oy);
    if (cw > 0 && ch > 0)
      c.drawBoxes[i] = {x0 + static_cast<float>(ox) / ppu, y1 - static_cast<float>(oy + ch) / ppu,
                        static_cast<float>(cw) / ppu, static_cast<float>(ch) / ppu};
    SDL_LockSurface(argb);
    SDL_LockSurface(img);
    // Keep the stronger coverage where neighbouring runs overlap by a pixel.
    for (int y = 0; y < argb->h; ++y) {
      int dy = oy + y;
      if (dy < 0 || dy >= h) continue;
      auto* src = static_cast<uint8_t*>(argb->pixels) + y * argb->pitch;
      auto* dst = static_cast<uint8_t*>(img->pixels) + dy * img->pitch;
      for (int x = 0; x < argb->w; ++x) {
        int dx = ox + x;
        if (dx < 0 || dx >= w) continue;
        // RGBA32 is defined by byte order, so alpha is the fourth byte on any endianness.
        uint8_t a = src[x * 4 + 3];
        uint8_t& da = dst[dx * 4 + 3];
        if (a > da) da = a;
      }
    }
    SDL_UnlockSurface(img);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  }
  return img;
}

uint64_t Text::glyphVersion() const {
  // Brings the image up to date first, so the number returned belongs to the current text and
  // size.
  GlyphImage();
  return cache_->version;
}

void Text::PopulateMesh(UiMesh& mesh) const {
  if (!GlyphImage()) return;
  const Cache& c = *cache_;
  Color base = drawColor();
  // drawBoxes runs parallel to the layout's runs by index; GlyphImage has just brought both up to
  // date.
  for (size_t i = 0; i < c.layout.runs.size(); ++i) {
    const Rect& box = c.drawBoxes[i];
    if (box.width <= 0 || box.height <= 0) continue;
    const TextStyle& style = c.layout.runs[i].style;
    // A <color> tag replaces the label's colour; the label's alpha and the tint still apply.
    Color col =
        style.colorSet
            ? Color{style.color.r, style.color.g, style.color.b, style.color.a * color().a} * tint()
            : base;
    // Here v counts from the lower edge of bounds: with bounds from 0 to 50, a box at y 30 and 20
    // high gets v 0.6 and height 0.4.
    Rect uv{(box.x - c.bounds.x) / c.bounds.width, (box.y - c.bounds.y) / c.bounds.height,
            box.width / c.bounds.width, box.height / c.bounds.height};
    mesh.AddQuad(box, uv, col);
  }
}

}  // namespace engine::ui
