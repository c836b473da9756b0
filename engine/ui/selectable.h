// The base of the controls a player presses (buttons, drop-downs, text inputs): an interactable
// flag that also follows the canvas groups above, and press feedback on a target graphic:
// a colour tint per state and, when pressedScale differs from 1, a scale while held.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class Graphic;

enum class Transition { None, ColorTint };

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable and not locked by a canvas group above.
  bool IsInteractable() const;
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g);
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c);
  float pressedScale() const { return pressedScale_; }
  void SetPressedScale(float s) { pressedScale_ = s; }
  bool isPressed() const { return pointerDown_ && pointerInside_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  enum class State { Normal, Pressed, Disabled };
  State CurrentState() const;
  void Refresh(bool instant);

 private:
  void ApplyScale(bool pressed);

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  float pressedScale_ = 1;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool scaled_ = false;
  Vec3 baseScale_{1, 1, 1};
  State shown_ = State::Normal;
  bool shownValid_ = false;
};

}  // namespace engine::ui
