// The picture levels played with one stroke (Draw and Erase): the outline the hint draws and
// the region the stroke must stay in, with the sampling step both modes play by.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "game/data/levels/picture_level.h"

// Distance the finger must move before the next point of a stroke is taken; the content rules
// test outlines as finely.
inline constexpr float kStrokeSampleStep = 0.04f;

struct StrokeLevel : PictureLevel {
  std::vector<engine::Vec3> hintLine;        // world points; shown closed as the hint
  std::vector<engine::Vec3> drawRegionLine;  // the region's polygon (x and y used)

  // The region as polygon paths, as the region collider holds it.
  std::vector<std::vector<engine::Vec2>> RegionPaths() const;
};

// Whether every outline a level read (by name, with its point count) is within the content
// limit; an outline far beyond any real level would cost the checks and the hint a minute a
// frame, so the level is not loaded (logged).
bool OutlinesWithinCap(const char* kind,
                       std::initializer_list<std::pair<const char*, size_t>> outlines);

// The open length of a polyline in the x-y plane.
float PolylineLength(const std::vector<engine::Vec3>& points);

// The outline as the hint shows it and the tutorial hand walks it: its points, then the first
// again.
std::vector<engine::Vec2> ClosedOutline(const std::vector<engine::Vec3>& points);

// At most this many points are visited along one polyline by SamplePolyline.
inline constexpr size_t kMaxPolylineSamples = 1u << 16;

// Visits the polyline's points and, between them, points at most `step` apart. A polyline too
// long for that (coordinates far off any screen) is visited more coarsely, never in more than
// kMaxPolylineSamples points; a point that is not finite ends the walk. False in both cases.
bool SamplePolyline(const std::vector<engine::Vec2>& points, float step,
                    const std::function<void(engine::Vec2)>& visit);
