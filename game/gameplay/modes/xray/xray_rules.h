// The X-ray mode's rules as plain functions over positions and counts, so the controller only
// applies them to its objects: where a grabbed scanner goes, how far it may go, when a scanner
// finds an item and where the hint hand stands.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/data/levels/xray_level_rules.h"

namespace xray {

// How a scanner was grabbed: the finger's side of its centre and whether it keeps the offset.
struct Grab {
  bool isRight = false;    // the finger was left of (or level with) the centre
  bool useOffset = false;  // far from the centre: the scanner keeps its grab offset
  engine::Vec3 offset;     // finger minus scanner
};
// The distance to the centre is compared with the squared length of handOffset, as the scene
// was tuned with.
Grab GrabAt(engine::Vec3 finger, engine::Vec3 scanner, engine::Vec3 handOffset);
// Where the grabbed scanner heads while the finger is at `finger`.
engine::Vec3 GrabTarget(const Grab& grab, engine::Vec3 finger, engine::Vec3 handOffset);

inline constexpr float kViewMargin = kXrayViewMargin;
// `target` clamped into the view of an orthographic camera at `center` (half-height, aspect),
// shrunk by kViewMargin on each side.
engine::Vec2 ClampToView(engine::Vec2 target, engine::Vec2 center, float halfHeight, float aspect);

// One hidden item as the find pass sees it.
struct FindItem {
  engine::Vec2 position;
  int32_t id = 0;
  bool found = false;
};
// The shared match counter of the level.
struct FindCounter {
  float count = 0;        // seconds the current match has lasted
  bool checking = false;  // a match was seen in the last pass
};
// One pass for a scanner: every unfound item of its id within `reach` adds the frame time to
// the shared counter; the item at which it first exceeds `timeCheck` is found (`onFound`, which
// may mark it found), and the counter restarts. A pass without a match restarts it too.
void FindPass(engine::Vec2 scanner, int32_t scannerId, float reach, std::span<FindItem> items,
              float dt, float timeCheck, FindCounter& counter,
              const std::function<void(size_t)>& onFound);

// Where the off-screen hint hand stands for an item at `itemX`, with the view's half-width
// `halfWidth`: none within the view, else at the edge the item lies beyond (mirrored on the
// left).
enum class HandSide { None, Right, Left };
HandSide HintHandSide(float itemX, float halfWidth);
// The hand's local position for a side (y is the screen point's y).
engine::Vec3 HintHandPosition(HandSide side, engine::Vec3 screenPoint);
// The item has come inside the view by more than the margin: the hand hides.
bool HintHandDone(float itemX, float halfWidth);

// The Drag box's x for a finger at `fingerX` grabbed `offsetX` right of the box, within limits.
float DragX(float fingerX, float offsetX, engine::Vec2 limits);

}  // namespace xray
