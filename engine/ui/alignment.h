// Nine-way alignment, shared by labels and layout groups.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The alignment as fractions: x 0 left .. 1 right, y 0 bottom .. 1 top.
inline Vec2 AlignmentFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

bool ParseTextAnchor(std::string_view name, TextAnchor& out);

}  // namespace engine::ui
