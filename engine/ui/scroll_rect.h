// A scroll view: a content rectangle moved inside a viewport by drags, gliding on after a
// release (inertia, slowed by the deceleration rate per second) and, past the edges, either
// springing back (elastic, with rubber-band resistance while dragged) or held (clamped).
// A view that scrolls along one axis only passes a drag along the other axis on to the next
// scroll view up the tree, so a row of cards scrolls sideways inside a list that scrolls down.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

// Mathf-style critically damped spring towards `target`; updates `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt);

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* rt) { content_ = rt; }
  // The clipping area; the scroll view's own rectangle when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* rt) { viewport_ = rt; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  // 0 at the left / bottom end, 1 at the right / top end.
  Vec2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  void SetNormalizedPosition(Vec2 v);
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

  UiEvent<Vec2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  bool AcceptsDrag(const PointerEventData& e) const override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 protected:
  void SetContentAnchoredPosition(Vec2 p);

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  bool LocalCursor(Vec2 screen, Vec2& out) const;
  void SetNormalizedAxis(float value, int axis);
  float NormalizedAxis(int axis) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  mutable Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine::ui
