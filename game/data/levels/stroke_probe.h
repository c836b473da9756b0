// Strokes a player might try instead of tracing the outline: the straight chord between the
// outline's ends, the longest straight dash the region holds, and a zigzag along that dash. The
// content rules require that none of them wins, so a level cannot be solved by a scribble.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math.h"

using RegionPaths = std::vector<std::vector<engine::Vec2>>;

// Regions beyond this many corners are beyond any real level; the checks do not probe them (the
// search grows with the cube of the corners).
inline constexpr size_t kMostProbedCorners = 512;

struct ProbeStroke {
  std::string name;                  // how a report names it
  std::vector<engine::Vec2> points;  // the finger's corners, in world units
};

// The longest straight segment inside the region (even-odd, as the region collider counts):
// among the lines through two of the region's corners, the longest inside run. Empty (no
// points) for a region of fewer than three corners. A region of very many corners is searched
// through an evenly spread subset of them.
std::vector<engine::Vec2> WidestDash(const RegionPaths& region);

// A zigzag along `dash` (two points) from its start to its end, its teeth a scribble's width
// apart and at 60 degrees to it, lowered where a wall comes closer; the dash itself when the
// region leaves no room.
std::vector<engine::Vec2> ZigzagAlong(const RegionPaths& region,
                                      const std::vector<engine::Vec2>& dash);

// The three probes for an outline and its region (the chord only when the outline has two
// distinct ends, the dash and zigzag only when the region holds a dash).
std::vector<ProbeStroke> ProbeStrokes(const std::vector<engine::Vec3>& outline,
                                      const RegionPaths& region);
