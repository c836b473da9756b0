/*
 * Finds a graphic's rectangle and canvas, runs its tint fade and tests screen points against it.
 * CrossFadeColor only records a timed fade; Update moves the tint along it, and a tintDuration_
 * above 0 is what marks a fade as running.
 */
#include "engine/ui/graphic.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return RectOf(gameObject()); }

Canvas* Graphic::canvas() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->canvas() : nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration) {
  if (duration <= 0) {
    tint_ = tintFrom_ = tintTo_ = target;
    tintDuration_ = 0;
    return;
  }
  // Starting from the tint as it is now lets a fade that interrupts another go on without a jump.
  tintFrom_ = tint_;
  tintTo_ = target;
  tintDuration_ = duration;
  tintElapsed_ = 0;
}

void Graphic::Update() {
  if (tintDuration_ <= 0) return;
  tintElapsed_ += Time::unscaledDeltaTime();
  float t = mathf::Clamp01(tintElapsed_ / tintDuration_);
  tint_ = Color::Lerp(tintFrom_, tintTo_, t);
  if (t >= 1) tintDuration_ = 0;
}

bool Graphic::HitTest(Vec2 screen) const {
  RectTransform* rt = rectTransform();
  Canvas* c = canvas();
  if (!rt || !c) return false;
  // The rectangle is in local space, so the point goes from screen to world to local before the
  // test.
  Vec3 world = c->ScreenToWorld(screen);
  Vec3 local = rt->InverseTransformPoint(world);
  return rt->rect().Contains(local.xy());
}

}  // namespace engine::ui
