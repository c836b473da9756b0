// The Erase rules that the controller, the content validator and the tests share: how many
// circles a rub needs, when it wins, how the eraser hand eases toward the finger, and a whole
// rub played as the game plays one.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "game/data/levels/erase_level_config.h"

// The eraser's width; the circle test reaches half of it around the eraser's middle.
inline constexpr float kEraseBrushSize = 0.3f;
// Share of the remaining way to the finger the eraser hand covers each frame.
inline constexpr float kEraseHandSpeed = 0.5f;
// The tutorial hand's rubbing speed, units per second.
inline constexpr float kTutorialRubSpeed = 2.0f;

// (circles × percent, an integer product) / 100, as a real number.
double EraseCirclesNeeded(int circles, int percent);

// A rub wins when every sampled point lay in the region, it touched at least the circles
// needed, and a force-hint level has had its hint.
bool EraseRubWins(bool inside, int circles, int percent, int touched, bool forceHint,
                  bool hintUsed);

// The hand's next place: `speed` of the way from `hand` to `target` in x and y, z 0.
engine::Vec3 EaseHand(engine::Vec3 hand, engine::Vec3 target, float speed);

// Whether the eraser's middle at `at` touches the circle (its reach `reach` around it).
bool CircleTouched(const DrawRegionConfig& circle, engine::Vec2 at, float reach);

struct RubOptions {
  float fingerSpeed = kTutorialRubSpeed;  // units per second
  int framesPerSecond = 60;
  float handSpeed = kEraseHandSpeed;
  float reach = kEraseBrushSize * 0.5f;
};

struct RubPlay {
  bool inside = false;
  std::vector<size_t> touched;  // indices into the level's circles, each once
};

// The finger laid down at the path's first point and drawn along it, one position a frame,
// then lifted: the inside test at every sampled finger point, the circle test at the eased
// hand, as a touch in a level is played.
RubPlay PlayRub(const std::vector<engine::Vec3>& path, const EraseLevelConfig& level,
                const RubOptions& options = {});
