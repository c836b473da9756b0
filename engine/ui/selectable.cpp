/*
 * Turns pointer and interactability changes into visible feedback. The pointer handlers and
 * SetInteractable only record flags; CurrentState derives one state from them, and Refresh pushes
 * that state to the graphic and the scale only when it differs from the last one shown. Update
 * calls Refresh each time too, so a change in a canvas group above is picked up by polling.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // Drops the press for good: if the flag is set again while the pointer is still held, the
  // control shows Normal until a new pointer-down.
  if (!v) pointerDown_ = false;
  if (isActiveAndEnabled()) Refresh(false);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  shownValid_ = false;
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  shownValid_ = false;
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  ApplyScale(false);
  shownValid_ = false;
  if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
    g->CrossFadeColor(Color::White(), 0);
}

void Selectable::Update() { Refresh(false); }

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (isPressed()) return State::Pressed;
  return State::Normal;
}

void Selectable::Refresh(bool instant) {
  State s = CurrentState();
  if (shownValid_ && s == shown_) return;
  shown_ = s;
  shownValid_ = true;
  ApplyScale(s == State::Pressed);
  Graphic* g = targetGraphic_.get();
  if (!g || transition_ != Transition::ColorTint) return;
  Color c = s == State::Pressed    ? colors_.pressedColor
            : s == State::Disabled ? colors_.disabledColor
                                   : colors_.normalColor;
  float m = colors_.colorMultiplier;
  g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0 : colors_.fadeDuration);
}

void Selectable::ApplyScale(bool pressed) {
  Transform* t = transform();
  if (!t) return;
  // scaled_ makes the capture happen once per press. With a scale of 2 and pressedScale_ 0.9 the
  // held scale is 1.8 and release restores 2; a second capture would take 1.8 as the base.
  if (pressed && !scaled_ && pressedScale_ != 1) {
    baseScale_ = t->localScale();
    t->SetLocalScale(baseScale_ * pressedScale_);
    scaled_ = true;
  } else if (!pressed && scaled_) {
    t->SetLocalScale(baseScale_);
    scaled_ = false;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  pointerInside_ = true;
  Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  Refresh(false);
}

}  // namespace engine::ui
