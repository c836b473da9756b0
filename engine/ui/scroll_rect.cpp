/*
 * Moves a content rectangle under a viewport and deals with its edges. UpdateBounds measures both
 * in the viewport's local space, and CalculateOffset turns those bounds into the shift that would
 * close a gap at an edge. The drag handlers place the content from the pointer, while LateUpdate
 * runs the spring and the glide when no drag is on, measures drag speed and reports changes. The
 * cached bounds describe the content's present position, so they must be refreshed after it moves.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
float& At(Vec2& v, int i) { return i == 0 ? v.x : v.y; }
float At(const Vec2& v, int i) { return i == 0 ? v.x : v.y; }

// Resistance past the edge: the further out, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows ever more slowly and stays below viewSize: 100 past the edge of a 200 view gives about
  // 43.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  // When the distance was capped, this chases a nearer target; originalTo keeps the real one for
  // the overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTo - current > 0) == (output > originalTo)) {
    output = originalTo;
    velocity = dt > 0 ? (output - originalTo) / dt : 0;
  }
  return output;
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return RectOf(gameObject());
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewport();
  RectTransform* content = content_.get();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
  if (!content) {
    contentBounds_ = viewBounds_;
    return;
  }
  Matrix2D toView = view->WorldToLocal() * content->LocalToWorld();
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (auto& c : content->GetLocalCorners()) {
    Vec2 p = toView.Apply(c.xy());
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // A content smaller than the view counts as the view's size, placed by its pivot.
  Vec2 size = mx - mn, centre = (mn + mx) * 0.5f, pivot = content->pivot();
  Vec2 excess = viewBounds_.size() - size;
  for (int i = 0; i < 2; ++i)
    if (At(excess, i) > 0) {
      // Take a view from -50 to 50 and content from 10 to 50 with pivot 1. The excess of 60 moves
      // the centre from 30 to 0, so the bounds equal the view and content resting at the top needs
      // no correction.
      At(centre, i) -= At(excess, i) * (At(pivot, i) - 0.5f);
      At(size, i) = At(viewBounds_.size(), i);
    }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vec2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
  bool axes[2] = {horizontal_, vertical_};
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    float maxOffset = At(viewBounds_.max, i) - At(mx, i);
    float minOffset = At(viewBounds_.min, i) - At(mn, i);
    // In a view from 0 to 100, content from 5 to 305 gives -5 and content from -210 to 90 gives
    // 10. UpdateBounds widens small content to the view, so both gaps cannot be open at once.
    if (minOffset < -0.001f) {
      At(offset, i) = minOffset;
    } else if (maxOffset > 0.001f) {
      At(offset, i) = maxOffset;
    }
  }
  return offset;
}

bool ScrollRect::LocalCursor(Vec2 screen, Vec2& out) const {
  RectTransform* view = viewport();
  Canvas* canvas = view ? view->canvas() : nullptr;
  if (!canvas) return false;
  out = view->InverseTransformPoint(canvas->ScreenToWorld(screen)).xy();
  return true;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* content = content_.get();
  if (!content) return;
  Vec2 cur = content->anchoredPosition();
  if (!horizontal_) p.x = cur.x;
  if (!vertical_) p.y = cur.y;
  if (!(p == cur)) {
    content->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

bool ScrollRect::AcceptsDrag(const PointerEventData& e) const {
  if (horizontal_ && vertical_) return true;
  // A tie counts as along the axis, so a perfectly diagonal drag is accepted.
  if (horizontal_) return std::fabs(e.delta.x) >= std::fabs(e.delta.y);
  if (vertical_) return std::fabs(e.delta.y) >= std::fabs(e.delta.x);
  return false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  if (!LocalCursor(e.position, pointerStartLocal_)) return;
  contentStartPosition_ = content_->anchoredPosition();
  // Set last, so OnDrag ignores a drag whose start point could not be recorded.
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content_) return;
  Vec2 local;
  if (!LocalCursor(e.position, local)) return;
  UpdateBounds();
  // Counted from the start of the drag, not from the last event, so content held at an edge lines
  // up with the pointer again when it comes back.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // The position now sits at the edge and offset points inwards, so subtracting lets the content
    // out again by the damped amount.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// The first LateUpdate after enabling only records the state, so an old position causes no change
// event or drag speed.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 position = content->anchoredPosition();
    for (int i = 0; i < 2; ++i) {
      if (movementType_ == MovementType::Elastic && At(offset, i) != 0) {
        float speed = At(velocity_, i);
        float cur = At(position, i);
        At(position, i) = SmoothDamp(cur, cur + At(offset, i), speed, elasticity_,
                                     std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, i) = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the glide independent of frame rate: at 0.135, a speed of
        // 1000 falls to 135 after one second.
        At(velocity_, i) *= std::pow(decelerationRate_, dt);
        if (std::fabs(At(velocity_, i)) < 1) At(velocity_, i) = 0;
        At(position, i) += At(velocity_, i) * dt;
      } else {
        At(velocity_, i) = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      // Measured again for the new position, since the glide may have crossed an edge in this
      // frame.
      offset = CalculateOffset(position - content->anchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0 && hasPrev_) {
    Vec2 fresh = (content->anchoredPosition() - prevPosition_) / dt;
    // Smooths the speed used after release: a frame of 0.02 seconds takes in 20% of the fresh
    // value. This must run before prevPosition_ is updated below.
    velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  Vec2 now = content->anchoredPosition();
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(now == prevPosition_)) {
    bool notify = hasPrev_;
    // Saved before Invoke, so content moved by a listener is noticed by the next LateUpdate.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = now;
    hasPrev_ = true;
    if (notify) onValueChanged.Invoke(normalizedPosition());
  }
}

float ScrollRect::NormalizedAxis(int axis) const {
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  float gap = At(viewBounds_.min, axis) - At(contentBounds_.min, axis);
  // With nothing hidden there is no fraction to give, only one end or the other. Otherwise,
  // content from -200 to 100 in a view from 0 to 100 has 200 hidden and a gap of 200, giving 1.
  if (hidden <= 0.001f) return gap > 0 ? 1.0f : 0.0f;
  return gap / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAxis(1); }

void ScrollRect::SetNormalizedPosition(Vec2 v) {
  SetNormalizedAxis(v.x, 0);
  SetNormalizedAxis(v.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* content = content_.get();
  if (!content) return;
  UpdateBounds();
  float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  float targetMin = At(viewBounds_.min, axis) - value * hidden;
  Vec2 p = content->anchoredPosition();
  // With 200 hidden and the view starting at 0, a value of 0.5 wants the content's low edge at
  // -100; the position shifts by the difference.
  float next = At(p, axis) + targetMin - At(contentBounds_.min, axis);
  if (std::fabs(At(p, axis) - next) > 0.01f) {
    At(p, axis) = next;
    content->SetAnchoredPosition(p);
    // Stops the glide on this axis, which would carry the content away from the requested place.
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

}  // namespace engine::ui
