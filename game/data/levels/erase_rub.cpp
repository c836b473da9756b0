/*
 * Holds the winning arithmetic of an Erase level and replays a rub frame by frame. PlayRub moves a
 * finger along the path at a steady speed, lets the hand trail it through EaseHand and gathers
 * circles through CircleTouched. The finger decides whether the rub stayed inside, while the
 * trailing hand decides what it touched, so the two must not be swapped.
 */
#include "game/data/levels/erase_rub.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/collider2d.h"

double EraseCirclesNeeded(int circles, int percent) {
  return static_cast<double>(circles * percent) / 100.0;
}

bool EraseRubWins(bool inside, int circles, int percent, int touched, bool forceHint,
                  bool hintUsed) {
  return inside && EraseCirclesNeeded(circles, percent) <= static_cast<double>(touched) &&
         (!forceHint || hintUsed);
}

engine::Vec3 EaseHand(engine::Vec3 hand, engine::Vec3 target, float speed) {
  engine::Vec2 p = engine::Vec2::Lerp(hand.xy(), target.xy(), speed);
  return {p.x, p.y, 0};
}

bool CircleTouched(const DrawRegionConfig& circle, engine::Vec2 at, float reach) {
  // The comparison is strict: a brush that just meets the rim does not touch.
  return engine::Vec2::Distance(circle.Position.xy(), at) < circle.Radius + reach;
}

RubPlay PlayRub(const std::vector<engine::Vec3>& path, const EraseLevelConfig& level,
                const RubOptions& options) {
  RubPlay play;
  if (path.empty()) return play;
  const auto region = level.RegionPaths();
  auto inside = [&](engine::Vec3 p) { return engine::geometry2d::PointInPaths(region, p.xy()); };
  // Remembers the circles already touched, so that each index enters the result once, in the order
  // of touching.
  std::vector<bool> hit(level.drawRegions.size(), false);
  auto test = [&](engine::Vec3 at) {
    for (size_t i = 0; i < hit.size(); ++i)
      if (!hit[i] && CircleTouched(level.drawRegions[i], at.xy(), options.reach)) {
        hit[i] = true;
        play.touched.push_back(i);
      }
  };

  engine::Vec3 finger = path.front();
  engine::Vec3 hand = finger;
  engine::Vec3 old = finger;
  play.inside = inside(finger);
  test(hand);
  // By default 2 / 60, about 0.033 units a frame. The lower bound of 1 keeps a frame rate of 0
  // from dividing by zero.
  const float step = options.fingerSpeed / static_cast<float>(std::max(options.framesPerSecond, 1));
  // Walk the path a frame's distance at a time.
  size_t segment = 1;
  float along = 0;  // distance already walked on the current segment
  while (segment < path.size()) {
    float left = step;
    while (segment < path.size()) {
      engine::Vec2 a = path[segment - 1].xy(), b = path[segment].xy();
      float length = engine::Vec2::Distance(a, b);
      // A segment of length 0 can never pass this strict test, so the division by length below is
      // reached only with a positive length.
      if (along + left < length) {
        along += left;
        engine::Vec2 p = engine::Vec2::Lerp(a, b, along / length);
        finger = {p.x, p.y, 0};
        break;
      }
      // What is left of the frame's distance carries over the corner, so short segments do not
      // slow the finger.
      left -= length - along;
      along = 0;
      finger = {b.x, b.y, 0};
      ++segment;
    }
    hand = EaseHand(hand, finger, options.handSpeed);
    // The hand eases every frame, but tests wait until the finger has moved a full sample step: at
    // 0.033 a frame on a straight line, that is every second frame.
    if (engine::Vec2::Distance(old.xy(), finger.xy()) >= kStrokeSampleStep) {
      old = finger;
      // Once outside, the rub stays lost even if the finger comes back.
      if (play.inside) play.inside = inside(finger);
      test(hand);
    }
  }
  return play;
}
