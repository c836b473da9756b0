/*
 * Turns linear progress into eased progress and looks eases up by name. EaseValue settles both
 * ends first, then picks one formula; the other bounce curves are OutBounce mirrored or halved.
 * Nothing here keeps state, so calls can come in any order.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {

namespace {
// Sets how far the Back curves overshoot: at t = 0.5 InBack gives about -0.088 and OutBack about
// 1.088.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at 1, so the curve has no jumps: at t = 1 / 2.75 the first reaches
// 7.5625 / 7.5625 = 1, and the second then dips to 0.75 before it comes back to 1.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  // Makes the ends exact, which the Expo formulas are not: InExpo would give 2^-10, about 0.001,
  // at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease == Ease::Unset ? kDefaultEase : ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InExpo:
      return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10)
                      : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      float s = kBack * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : OutBounce(2 * t - 1) * 0.5f + 0.5f;
    case Ease::Unset:
      break;
  }
  return t;
}

// Matches exact spelling and case; "Unset" is not in the table and gives nullopt like an unknown
// name.
std::optional<Ease> EaseFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},
      {"OutQuad", Ease::OutQuad},     {"InOutQuad", Ease::InOutQuad},
      {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine}, {"InExpo", Ease::InExpo},
      {"OutExpo", Ease::OutExpo},     {"InOutExpo", Ease::InOutExpo},
      {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
      {"InOutBack", Ease::InOutBack}, {"InBounce", Ease::InBounce},
      {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
  };
  for (auto [n, e] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

}  // namespace engine
