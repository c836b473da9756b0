// A canvas group fades and locks a subtree: its alpha multiplies the colours of every graphic
// below it (with the alphas of the groups above, unless it ignores them), interactable false
// makes the controls below it ignore presses, and blocksRaycasts false lets the pointer pass
// through everything below it to whatever lies underneath.
#pragma once

#include "engine/core/object.h"

namespace engine::ui {

class CanvasGroup : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Whether the enabled groups on `go` and above it let its controls be pressed. (Alpha and
  // raycast blocking are combined down the tree by the UI pass and the event system.)
  static bool InteractableAt(const GameObject* go);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
