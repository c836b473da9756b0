// Sizes its own rectangle to what its content asks for (the layout group on the same object,
// or its label or image), along each axis it is told to.
#pragma once

#include "engine/core/object.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Behaviour {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Called by the layout pass after the content's own totals are known.
  void Apply();
};

}  // namespace engine::ui
