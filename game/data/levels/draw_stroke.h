// The Draw rule for a stroke, shared by the mode and the content rules: every sampled point
// inside the region, and a length strictly between minPercent and maxPercent of hintLength.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "game/data/levels/draw_level_config.h"

// The length rule (never for a hintLength of 0 or less).
bool DrawLengthWins(float length, float hintLength, int minPercent, int maxPercent);

struct DrawStrokePlay {
  bool inside = false;  // every sampled point lay in the region
  float length = 0;     // of the sampled stroke
  size_t points = 0;    // sampled points
  bool wins = false;
};

// The finger laid down at the path's first corner, moved along it in small steps and lifted,
// sampled as a stroke in a level is: a point is taken once the finger is kStrokeSampleStep
// from the last one, and the lift adds none.
DrawStrokePlay PlayDrawStroke(const std::vector<engine::Vec2>& path, const DrawLevelConfig& level);
