// Queries against the active 2D colliders. Where several colliders share the best distance
// (every hit of a point test), the one with the smallest world z comes first, then the one
// made last.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Transform;

// Every layer but layer 2 ("Ignore Raycast").
constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
constexpr uint32_t kAllLayers = 0xffffffffu;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // distance over the cast's length (0 for a zero-length cast)
  explicit operator bool() const { return collider != nullptr; }
  Transform* transform() const;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // A ray cast with a zero direction or distance is a point test at the origin.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                              float distance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers);
  // The topmost collider at a point, or none.
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                  uint32_t layerMask = kDefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vec2 center, float radius,
                                   uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                   uint32_t layerMask = kDefaultRaycastLayers);
  // A circle swept along a direction (a zero direction or distance: overlap at the origin).
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                 float distance,
                                                 uint32_t layerMask = kDefaultRaycastLayers);
  static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                 uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
