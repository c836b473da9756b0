// How large content may be before the loaders refuse it: far beyond anything the pack ships,
// small enough that one damaged or hostile file cannot stall the game for seconds or run it
// out of stack. The loaders log what they refuse; the content validator reads the same
// limits, so it warns about exactly what the game would refuse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct ContentLimits {
  // Levels of nested nodes in a layout file (the root is level 1).
  int layoutDepth = 64;
  // Bytes of one SVG file, and the points of its paths, polygons and polylines together.
  size_t svgBytes = 2u << 20;
  size_t svgPoints = 20'000;
  // Points of one outline of a level (a line to trace, a region to stay in).
  size_t outlinePoints = 4'096;
};

// The limits in force.
const ContentLimits& Limits();

// The points an SVG text's shapes hold: the numbers of every path "d" and polygon or polyline
// "points" attribute, two to a point. Counts without parsing the rest of the file.
size_t SvgPointCount(std::string_view svg);

// Why an SVG file of `bytes` is too large to read ("" when it is not).
std::string CheckSvgBytes(uintmax_t bytes);
// Why an SVG text is beyond the limits ("" when it is within them).
std::string CheckSvgLimits(std::string_view svg);

}  // namespace engine
