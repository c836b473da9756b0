/*
 * Keeps a shared list of enabled canvases and converts between screen pixels, canvas units and
 * world units. OnEnable adds an entry with a rising serial, and OnDisable or OnDestroy drops it;
 * AllInDrawOrder filters and sorts that list. UpdateRoot brings the conversions together to size,
 * turn, scale and place the root rectangle, so a changed screen, camera or setting reaches the
 * rectangle only when it runs again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
struct Entry {
  Ref<Canvas> canvas;
  uint64_t serial;
};
std::vector<Entry>& Registry() {
  static std::vector<Entry> list;
  return list;
}
uint64_t gSerial = 0;

// Also sweeps out entries whose canvas no longer exists, so the list cannot gather dead ones.
void Forget(Canvas* c) {
  auto& list = Registry();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [c](const Entry& e) { return !e.canvas || e.canvas.get() == c; }),
             list.end());
}
}  // namespace

Vec2 Canvas::ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
  Vec2 screen = ScreenSize();
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  // Blending on a log scale keeps a 2x-wide and a 2x-tall screen symmetric.
  float logW = std::log2(screen.x / referenceResolution_.x);
  float logH = std::log2(screen.y / referenceResolution_.y);
  // With reference 1080x1920, screen 2160x1920 and match 0.5, the logs are 1 and 0, the blend is
  // 0.5 and the factor is about 1.41.
  return std::exp2(mathf::Lerp(logW, logH, match_));
}

Rect Canvas::pixelRect() const {
  Vec2 s = ScreenSize();
  return {0, 0, s.x, s.y};
}

namespace {
// The camera a camera canvas follows; none makes it behave as an overlay.
const Camera* ViewCamera(RenderMode mode) {
  if (mode != RenderMode::ScreenSpaceCamera) return nullptr;
  Camera* cam = Camera::main();
  // A camera without a positive orthographic size counts as none, so the canvas falls back to one
  // world unit per pixel.
  return cam && cam->orthographicSize > 0 ? cam : nullptr;
}
}  // namespace

float Canvas::pixelsPerWorldUnit() const {
  const Camera* cam = ViewCamera(renderMode_);
  return cam ? cam->PixelsPerUnit() : 1.0f;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  if (const Camera* cam = ViewCamera(renderMode_))
    return cam->ScreenToWorldPoint({screen.x, screen.y, planeDistance_});
  return {screen.x, screen.y, 0};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  if (const Camera* cam = ViewCamera(renderMode_)) return cam->WorldToScreenPoint(world).xy();
  return world.xy();
}

RectTransform* Canvas::rectTransform() const { return RectOf(gameObject()); }

bool Canvas::isRootCanvas() const {
  for (const GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::UpdateRoot() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Only a root canvas is placed on the screen; a canvas below another keeps its layout.
  if (!isRootCanvas()) return;
  Vec2 screen = ScreenSize();
  float scale = scaleFactor();
  rt->SetDrivenRoot(screen / scale);
  const Camera* cam = ViewCamera(renderMode_);
  rt->SetRotation(cam ? cam->transform()->rotation() : 0.0f);
  // Canvas units to pixels, then pixels to world units: scale 2 at 200 pixels per world unit gives
  // 0.01. Without a camera the divisor is 1.
  float worldPerUnit = scale / pixelsPerWorldUnit();
  rt->SetLocalScale({worldPerUnit, worldPerUnit, 1});
  Vec2 centre = screen * 0.5f;
  Vec2 p = rt->pivot();
  // Put the pivot where it falls inside the screen-sized rectangle.
  Vec2 offset = Vec2::Scale(p - Vec2{0.5f, 0.5f}, screen);
  Vec3 pivotWorld = ScreenToWorld(centre + offset);
  rt->SetPosition(pivotWorld);
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
  std::vector<Entry> list;
  for (auto& e : Registry())
    if (e.canvas && e.canvas->isActiveAndEnabled() && e.canvas->isRootCanvas()) list.push_back(e);
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    bool oa = a.canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
    bool ob = b.canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
    // True only when b alone is the overlay, which puts camera canvases first whatever their
    // sorting orders.
    if (oa != ob) return ob;
    if (a.canvas->sortingOrder() != b.canvas->sortingOrder())
      return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    return a.serial < b.serial;
  });
  std::vector<Canvas*> out;
  out.reserve(list.size());
  for (auto& e : list) out.push_back(e.canvas.get());
  return out;
}

void Canvas::OnEnable() {
  // Removing any earlier entry first keeps one per canvas, and the new serial puts it above equals
  // enabled before it.
  Forget(this);
  enableSerial_ = ++gSerial;
  Registry().push_back({Ref<Canvas>(this), enableSerial_});
}

void Canvas::OnDisable() { Forget(this); }
void Canvas::OnDestroy() { Forget(this); }

}  // namespace engine::ui
