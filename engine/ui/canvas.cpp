#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_camera.h"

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

void Forget(Canvas* c) {
  auto& list = Registry();
  list.erase(std::remove_if(list.begin(), list.end(),
                            [c](const Entry& e) { return !e.canvas || e.canvas.get() == c; }),
             list.end());
}
}  // namespace

Vec2 Canvas::ScreenSize() {
  int w = Input::screenWidth(), h = Input::screenHeight();
  if (w <= 0 || h <= 0) return {540, 960};
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Canvas::scaleFactor() const {
  Vec2 screen = ScreenSize();
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  // Blending on a log scale keeps a 2x-wide and a 2x-tall screen symmetric.
  float logW = std::log2(screen.x / referenceResolution_.x);
  float logH = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(mathf::Lerp(logW, logH, match_));
}

Rect Canvas::pixelRect() const {
  Vec2 s = ScreenSize();
  return {0, 0, s.x, s.y};
}

float Canvas::pixelsPerWorldUnit() const {
  if (renderMode_ == RenderMode::ScreenSpaceCamera) {
    CameraView view = MainCameraView();
    if (view.valid && view.orthographicSize > 0) return ScreenSize().y / (2 * view.orthographicSize);
  }
  return 1;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  if (renderMode_ == RenderMode::ScreenSpaceCamera) {
    CameraView view = MainCameraView();
    if (view.valid && view.orthographicSize > 0) {
      Vec2 s = ScreenSize();
      float ppu = s.y / (2 * view.orthographicSize);
      Vec2 w = view.center + (screen - s * 0.5f) / ppu;
      return {w.x, w.y, view.z + planeDistance_};
    }
  }
  return {screen.x, screen.y, 0};
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  if (renderMode_ == RenderMode::ScreenSpaceCamera) {
    CameraView view = MainCameraView();
    if (view.valid && view.orthographicSize > 0) {
      Vec2 s = ScreenSize();
      float ppu = s.y / (2 * view.orthographicSize);
      return (world.xy() - view.center) * ppu + s * 0.5f;
    }
  }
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
  rt->SetRotation(0);
  float worldPerUnit = scale / pixelsPerWorldUnit();
  rt->SetLocalScale({worldPerUnit, worldPerUnit, 1});
  Vec2 centre = screen * 0.5f;
  Vec3 world = ScreenToWorld(centre);
  Vec2 p = rt->pivot();
  // Put the pivot where it falls inside the screen-sized rectangle.
  Vec2 offset = Vec2::Scale(p - Vec2{0.5f, 0.5f}, screen / scale) * worldPerUnit;
  rt->SetPosition({world.x + offset.x, world.y + offset.y, world.z});
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
  std::vector<Entry> list;
  for (auto& e : Registry())
    if (e.canvas && e.canvas->isActiveAndEnabled() && e.canvas->isRootCanvas()) list.push_back(e);
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    bool oa = a.canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
    bool ob = b.canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
    if (oa != ob) return ob;
    if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() < b.canvas->sortingOrder();
    return a.serial < b.serial;
  });
  std::vector<Canvas*> out;
  out.reserve(list.size());
  for (auto& e : list) out.push_back(e.canvas.get());
  return out;
}

void Canvas::OnEnable() {
  Forget(this);
  enableSerial_ = ++gSerial;
  Registry().push_back({Ref<Canvas>(this), enableSerial_});
}

void Canvas::OnDisable() { Forget(this); }
void Canvas::OnDestroy() { Forget(this); }

}  // namespace engine::ui
