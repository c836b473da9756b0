/*
 * Answers ray, point, circle and swept-circle queries with a linear scan over the active colliders
 * whose layer is in the mask. Hits are gathered, put in order by SortHits, and returned whole or
 * as the front element, so a single-result call agrees with its All version. Casts without a
 * direction or length become overlap tests at the origin.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

namespace {

// The range test comes before the shift because shifting a 32-bit value by 32 or more is
// undefined. Layer 2 tests bit value 4, which the default mask leaves out.
bool InMask(const Collider2D* c, uint32_t mask) {
  int layer = c->layer();
  return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// Best first: nearer hits, then the smaller z, then the collider made last.
void SortHits(std::vector<RaycastHit2D>& hits) {
  // Distances are compared exactly, since a tolerance would break the consistent ordering a sort
  // needs. Point hits all have distance 0, so z and then the serial decide.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    float za = a.collider->worldZ(), zb = b.collider->worldZ();
    if (za != zb) return za < zb;
    return a.collider->serial() > b.collider->serial();
  });
}

std::vector<Collider2D*> Colliders(const std::vector<RaycastHit2D>& hits) {
  std::vector<Collider2D*> out;
  out.reserve(hits.size());
  for (const auto& h : hits) out.push_back(h.collider);
  return out;
}

std::vector<RaycastHit2D> PointHits(Vec2 p, uint32_t mask) {
  std::vector<RaycastHit2D> hits;
  for (Collider2D* c : Collider2D::Active())
    if (InMask(c, mask) && c->OverlapPoint(p)) hits.push_back({c, p, {}, 0, 0});
  SortHits(hits);
  return hits;
}

bool ZeroCast(Vec2 direction, float distance) {
  return direction.SqrLength() < 1e-12f || distance <= 0;
}

}  // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
  if (ZeroCast(direction, distance)) return PointHits(origin, layerMask);
  Vec2 d = direction.Normalized();
  std::vector<RaycastHit2D> hits;
  for (Collider2D* c : Collider2D::Active()) {
    if (!InMask(c, layerMask)) continue;
    float t;
    Vec2 n;
    // d has unit length, so t is a world distance: a hit at 2 on a cast of 8 has fraction 0.25. An
    // infinite cast reports 0.
    if (c->Raycast(origin, d, distance, t, n))
      hits.push_back({c, origin + d * t, n, t, std::isfinite(distance) ? t / distance : 0.0f});
  }
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  auto hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  auto hits = PointHits(point, layerMask);
  return hits.empty() ? nullptr : hits.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  return Colliders(PointHits(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius,
                                                     uint32_t layerMask) {
  std::vector<RaycastHit2D> hits;
  // Distance is 0 inside a shape, so a circle of radius 0 still finds the colliders that contain
  // its centre.
  for (Collider2D* c : Collider2D::Active())
    if (InMask(c, layerMask) && c->Distance(center) <= std::max(radius, 0.0f))
      hits.push_back({c, center, {}, 0, 0});
  SortHits(hits);
  return Colliders(hits);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance, uint32_t layerMask) {
  radius = std::max(radius, 0.0f);
  std::vector<RaycastHit2D> hits;
  if (ZeroCast(direction, distance)) {
    for (Collider2D* c : Collider2D::Active())
      if (InMask(c, layerMask) && c->Distance(origin) <= radius)
        hits.push_back({c, origin, {}, 0, 0});
    SortHits(hits);
    return hits;
  }
  Vec2 d = direction.Normalized();
  // A finite length is needed both to end the sweep and to divide by for the fraction.
  float len = std::isfinite(distance) ? distance : 1e6f;
  for (Collider2D* c : Collider2D::Active()) {
    if (!InMask(c, layerMask)) continue;
    // Conservative advancement: the distance to a shape never shrinks faster than the circle
    // moves, so stepping by the gap never passes the first contact.
    float t = 0;
    bool hit = false;
    // Radius 1 towards a wall 5 away: the first gap is 4, so t becomes 4, the next gap is 0 and
    // the hit is at 4. The step limit bounds sweeps whose gap shrinks slowly. A polygon without
    // points reports an infinite distance, which pushes t past len and ends in a miss.
    for (int i = 0; i < 256 && t <= len; ++i) {
      float gap = c->Distance(origin + d * t) - radius;
      if (gap <= 1e-5f) {
        hit = true;
        break;
      }
      t += gap;
    }
    // The reported point is the circle's centre at contact, not the touching point, and the normal
    // stays unset.
    if (hit) hits.push_back({c, origin + d * t, {}, t, t / len});
  }
  SortHits(hits);
  return hits;
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                   uint32_t layerMask) {
  auto hits = CircleCastAll(origin, radius, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine
