// What the X-ray mode and its content check agree on: the item slot names a picture may use,
// the scene values of the find, the screen shapes the in-level screen supports and whether an
// item can be reached on one of them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// The scanner's reach and how long a match must last (strictly more), as the scene sets them.
inline constexpr float kXrayDistanceFind = 0.3f;
inline constexpr float kXrayTimeCheck = 1.0f;
// Item sprites are cut from the picture's parts, drawn at this many pixels per world unit.
inline constexpr float kXrayItemPixelsPerUnit = 1024.0f / 6.0f;
// The margin a scanner keeps inside the view's edges.
inline constexpr float kXrayViewMargin = 0.5f;
// The main camera's half-height in world units.
inline constexpr float kXrayHalfHeight = 5.0f;
// Items lie between the in-level screen's top bar and its bottom buttons (world y).
inline constexpr float kXrayTopBarY = 3.4f;
inline constexpr float kXrayButtonsY = -3.3f;
// The tray: squares this wide lie between the bottom buttons' top (world y -3.125: 360 of the
// 1920 reference pixels the height-matched in-level screen spans over 10 units) and the task
// line's foot (y 2.865: 410 pixels from the top), within the narrowest screen's width.
inline constexpr float kXraySquareSize = 0.85f;
inline constexpr float kXrayTrayBottomY = -3.125f;
inline constexpr float kXrayTrayTopY = 2.865f;

// The slot names an item may have in the picture, in the order they are looked up; `item` is
// the item's index from 0. The fixed "0" stays in front of two-digit numbers.
std::vector<std::string> XraySlotNames(int32_t levelId, size_t item);

struct XrayScreenShape {
  std::string_view name;
  float halfWidth;  // world units, at the camera's half-height
};
// The portrait shapes, narrowest first: 9:21 to 9:16, and 3:4.
std::span<const XrayScreenShape> XrayScreenShapes();

// Whether a scanner, kept inside the view less the margin, can come within reach of an item at
// `item` (box at x 0), for some box x within `dragLimits` ((0, 0) for a fixed box).
bool XrayItemReachable(engine::Vec2 item, const XrayScreenShape& shape, engine::Vec2 dragLimits);
