// Easing curves for tweens. One default, OutQuad, is used wherever a caller names none.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Unset,  // the default ease
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in [0, 1]; Back curves overshoot outside [0, 1].
float EaseValue(Ease ease, float t);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
