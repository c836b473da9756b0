/*
 * Works out, without touching scene objects, how scanners are grabbed and kept in view, when they
 * find items and where the hint hand stands. GrabAt's result feeds GrabTarget, and ClampToView can
 * then bound that target. FindPass keeps its progress in the caller's FindCounter, so the same
 * counter must be passed again on the next frame for a match to build up.
 */
#include "game/gameplay/modes/xray/xray_rules.h"

#include <algorithm>

namespace xray {

Grab GrabAt(engine::Vec3 finger, engine::Vec3 scanner, engine::Vec3 handOffset) {
  Grab g;
  g.isRight = finger.x <= scanner.x;
  float d = engine::Vec2::Distance(finger.xy(), scanner.xy());
  float squared =
      handOffset.x * handOffset.x + handOffset.y * handOffset.y + handOffset.z * handOffset.z;
  // For a handOffset of (0, 0.5, 0) the threshold is 0.25, so a grab 0.3 from the centre keeps its
  // offset and one at 0.2 does not.
  g.useOffset = d >= squared;
  g.offset = finger - scanner;
  return g;
}

engine::Vec3 GrabTarget(const Grab& grab, engine::Vec3 finger, engine::Vec3 handOffset) {
  if (grab.useOffset) return finger - grab.offset;
  return grab.isRight ? finger - handOffset : finger + handOffset;
}

engine::Vec2 ClampToView(engine::Vec2 target, engine::Vec2 center, float halfHeight, float aspect) {
  const float w = halfHeight * aspect;
  // A view narrower than the margins pins the scanner to the centre line.
  const float dx = std::max(0.0f, w - kViewMargin), dy = std::max(0.0f, halfHeight - kViewMargin);
  return {std::clamp(target.x, center.x - dx, center.x + dx),
          std::clamp(target.y, center.y - dy, center.y + dy)};
}

void FindPass(engine::Vec2 scanner, int32_t scannerId, float reach, std::span<FindItem> items,
              float dt, float timeCheck, FindCounter& counter,
              const std::function<void(size_t)>& onFound) {
  counter.checking = false;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].found) continue;
    if (!(engine::Vec2::Distance(scanner, items[i].position) < reach)) continue;
    if (items[i].id != scannerId) continue;
    counter.checking = true;
    // Two matching items within reach add dt twice in one pass, so the count then runs at double
    // speed.
    counter.count += dt;
    // The test is strict: with timeCheck 1 and dt 0.5, one steady match gives 0.5, 1.0, 1.5 and is
    // found on the third pass.
    if (counter.count > timeCheck) {
      if (onFound) onFound(i);
      counter.count = 0;
      counter.checking = false;
    }
  }
  if (!counter.checking) counter.count = 0;
}

HandSide HintHandSide(float itemX, float halfWidth) {
  if (itemX > halfWidth) return HandSide::Right;
  if (itemX < -halfWidth) return HandSide::Left;
  return HandSide::None;
}

engine::Vec3 HintHandPosition(HandSide side, engine::Vec3 screenPoint) {
  switch (side) {
    case HandSide::Right:
      return {screenPoint.x - kViewMargin, screenPoint.y, 0};
    case HandSide::Left:
      return {kViewMargin - screenPoint.x, screenPoint.y, 0};
    case HandSide::None:
      break;
  }
  return {0, 0, 0};
}

bool HintHandDone(float itemX, float halfWidth) {
  // This range is narrower than HintHandSide's by kViewMargin at each edge, so an item resting on
  // the view's border does not make the hand flicker.
  return itemX > kViewMargin - halfWidth && itemX < halfWidth - kViewMargin;
}

float DragX(float fingerX, float offsetX, engine::Vec2 limits) {
  // Limits authored the wrong way round still leave a range, not a jump between the two.
  const float lo = std::min(limits.x, limits.y), hi = std::max(limits.x, limits.y);
  return std::clamp(fingerX - offsetX, lo, hi);
}

}  // namespace xray
