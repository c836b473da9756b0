/*
 * Replays a path as a finger stroke and decides whether it wins, for the mode and the content
 * rules alike.
 */
#include "game/data/levels/draw_stroke.h"

#include "engine/physics2d/collider2d.h"

bool DrawLengthWins(float length, float hintLength, int minPercent, int maxPercent) {
  // Keeps the division below valid and turns away NaN as well.
  if (!(hintLength > 0)) return false;
  float ratio = length / hintLength * 100.0f;
  // Both ends are excluded: length 5 against hintLength 10 is 50%, which loses when minPercent is
  // 50.
  return ratio > static_cast<float>(minPercent) && ratio < static_cast<float>(maxPercent);
}

DrawStrokePlay PlayDrawStroke(const std::vector<engine::Vec2>& path, const DrawLevelConfig& level) {
  DrawStrokePlay play;
  if (path.empty()) return play;
  const auto region = level.RegionPaths();
  engine::Vec2 last = path.front();
  play.inside = engine::geometry2d::PointInPaths(region, last);
  play.points = 1;
  // The finger moves a quarter of the sampling distance a frame: no corner is cut by more
  // than that.
  SamplePolyline(path, kStrokeSampleStep / 4, [&](engine::Vec2 finger) {
    // The finger moves on but nothing is recorded until it is a full step away, so length adds up
    // straight pieces between taken points and can fall slightly short of the path's own.
    if (engine::Vec2::Distance(last, finger) < kStrokeSampleStep) return;
    play.length += engine::Vec2::Distance(last, finger);
    last = finger;
    ++play.points;
    // One point outside settles it: coming back into the region does not restore the stroke.
    if (play.inside) play.inside = engine::geometry2d::PointInPaths(region, finger);
  });
  play.wins = play.inside &&
              DrawLengthWins(play.length, level.hintLength, level.minPercent, level.maxPercent);
  return play;
}
