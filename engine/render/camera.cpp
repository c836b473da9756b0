/*
 * Converts points between world, screen, viewport and target pixels for an orthographic 2D camera,
 * and keeps the registry of enabled cameras that main and allCameras read. The conversions build
 * on pixelRect, PixelsPerUnit and the transform, worked out afresh on each call, so a changed
 * rect, target or size takes effect at once. Screen points have y up; only WorldToPixels turns it
 * down.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}
// Numbers follow construction order and settle ties between cameras, whatever order they were
// enabled in.
uint64_t gCameraSequence = 0;
}  // namespace

Camera::Camera() : sequence_(++gCameraSequence) {}

// Removes the camera here as well, so the registry keeps no dangling pointer if OnDisable did not
// run first.
Camera::~Camera() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Camera::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Camera* Camera::CreateMain(Vec2 at, std::string name) {
  GameObject* go = GameObject::Create(std::move(name));
  go->SetTag("MainCamera");
  go->transform()->SetPosition({at.x, at.y, -10});
  return go->AddComponent<Camera>();
}

// Among enabled cameras with the tag, the earliest constructed wins; null when there is none.
Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Registry())
    if (c->gameObject()->CompareTag("MainCamera") && (!best || c->sequence_ < best->sequence_))
      best = c;
  return best;
}

std::vector<Camera*> Camera::allCameras() {
  // Sorting a copy leaves the registry in its own order.
  std::vector<Camera*> out = Registry();
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
    bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;  // cameras that feed a texture draw before the screen's
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->sequence_ < b->sequence_;
  });
  return out;
}

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const {
  return targetTexture ? targetTexture->height() : Screen::height();
}

Rect Camera::pixelRect() const {
  float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
  // Edges are clamped, not the size: a rect from -0.25 to 0.75 across an 800 pixel target starts
  // at 0 and is 600 wide. An inverted rect gets size 0.
  float x0 = mathf::Clamp01(rect.x), y0 = mathf::Clamp01(rect.y);
  float x1 = mathf::Clamp01(rect.xMax()), y1 = mathf::Clamp01(rect.yMax());
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit() const {
  Rect r = pixelRect();
  // orthographicSize is half the visible height: 600 pixels at size 5 give 60 pixels per unit.
  // Width plays no part.
  return orthographicSize > 0 ? r.height / (2.0f * orthographicSize) : 1.0f;
}

Matrix2D Camera::WorldToView() const {
  Transform* t = transform();
  // The scale is fixed at 1, so scaling the camera's object does not zoom the view.
  return Matrix2D::TRS(t->position().xy(), t->rotation(), {1, 1}).Inverse();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Rect r = pixelRect();
  float k = PixelsPerUnit();
  Vec2 v = WorldToView().Apply(world.xy());
  // The z returned is the distance from the camera's z, which ScreenToWorldPoint adds back.
  return {r.center().x + v.x * k, r.center().y + v.y * k, world.z - transform()->position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Rect r = pixelRect();
  float k = PixelsPerUnit();
  Transform* t = transform();
  // An empty rect makes k zero, so 1 stands in to avoid dividing by it.
  Vec2 v = (screen.xy() - r.center()) / (k > 0 ? k : 1.0f);
  Vec2 w = Matrix2D::TRS(t->position().xy(), t->rotation(), {1, 1}).Apply(v);
  return {w.x, w.y, t->position().z + screen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(v));
}
Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  return ScreenToViewportPoint(WorldToScreenPoint(w));
}

Matrix2D Camera::WorldToPixels() const {
  Rect r = pixelRect();
  float k = PixelsPerUnit();
  // Screen points have y up from the bottom; target pixels have y down from the top.
  Matrix2D flip{1, 0, 0, -1, 0, static_cast<float>(targetHeight())};
  // Applied right to left: into view, scaled about the rect's centre, then flipped. The flip uses
  // the whole target's height, not the rect's, so on a 600 pixel target screen y 100 becomes 500.
  return flip * Matrix2D::TRS(r.center(), 0, {k, k}) * WorldToView();
}

Rect Camera::WorldViewBounds() const {
  Rect r = pixelRect();
  // All four corners are needed because a rotated camera sees a tilted box; the bounds then cover
  // more than is visible.
  const Vec2 c[4] = {ScreenToWorldPoint(Vec3{r.x, r.y}).xy(),
                     ScreenToWorldPoint(Vec3{r.xMax(), r.y}).xy(),
                     ScreenToWorldPoint(Vec3{r.xMax(), r.yMax()}).xy(),
                     ScreenToWorldPoint(Vec3{r.x, r.yMax()}).xy()};
  return PointBounds(c);
}

}  // namespace engine
