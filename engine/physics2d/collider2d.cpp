/*
 * Keeps the list of enabled colliders and answers point, distance, ray and bounds queries in world
 * space. Circles are worked out from the transform on each call, while polygons and boxes share a
 * cache of world points that is rebuilt on demand. WorldPaths refreshes that cache, so the polygon
 * queries go through it, directly or by way of OverlapPoint, before they read world_ or bounds_. A
 * box reuses the polygon queries and supplies only its four corners.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kEdgeEpsilon = 1e-5f;

// A function-local static exists from its first use, whatever order other static objects are set
// up in.
std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> list;
  return list;
}

uint64_t NextSerial() {
  static uint64_t next = 1;
  return next++;
}

bool SameMatrix(const Matrix2D& a, const Matrix2D& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Ray against one segment: distance along the ray and the segment's normal facing the ray.
bool RaySegment(Vec2 p, Vec2 d, Vec2 a, Vec2 b, float& t, Vec2& normal) {
  // Solves p + d * t = a + e * u; a cross product with e or d removes one unknown. From (0, 0)
  // along (1, 0) against (2, -1)-(2, 1), denom is 2, t is 2 and u is 0.5, a hit in the middle of
  // the segment with normal (-1, 0).
  Vec2 e = b - a;
  float denom = Vec2::Cross(d, e);
  // Parallel lines and zero-length segments have no single crossing to divide out.
  if (std::fabs(denom) < 1e-12f) return false;
  Vec2 ap = a - p;
  t = Vec2::Cross(ap, e) / denom;
  float u = Vec2::Cross(ap, d) / denom;
  if (t < 0 || u < 0 || u > 1) return false;
  normal = Vec2{-e.y, e.x}.Normalized();
  if (Vec2::Dot(normal, d) > 0) normal = -normal;
  return true;
}
}  // namespace

namespace geometry2d {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  // A segment whose ends coincide is treated as the point a, which avoids dividing by zero.
  float t = len2 > 0 ? mathf::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

namespace {
float SqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  float t = len2 > 0 ? mathf::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
  return (p - (a + ab * t)).SqrLength();
}
}  // namespace

bool PointInPaths(const std::vector<std::vector<Vec2>>& paths, Vec2 p) {
  // One flag is shared by all paths, so a point within an outline and its hole flips twice and
  // ends up outside.
  bool inside = false;
  for (const auto& path : paths) {
    size_t n = path.size();
    if (n == 0) continue;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vec2 a = path[j], b = path[i];
      // On an edge counts as inside, whatever the crossings say.
      if (p.x >= std::min(a.x, b.x) - kEdgeEpsilon && p.x <= std::max(a.x, b.x) + kEdgeEpsilon &&
          p.y >= std::min(a.y, b.y) - kEdgeEpsilon && p.y <= std::max(a.y, b.y) + kEdgeEpsilon &&
          SqrDistanceToSegment(p, a, b) <= kEdgeEpsilon * kEdgeEpsilon)
        return true;
      // Half-open rule: a vertex on the scan line is counted once.
      if ((a.y > p.y) != (b.y > p.y)) {
        // The ends lie on different sides of p.y, so the divisor is not zero. For (1, 1) in a
        // square from (0, 0) to (2, 2), only the edge at x = 2 crosses to the right: one flip,
        // inside.
        float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (p.x < x) inside = !inside;
      }
    }
  }
  return inside;
}

}  // namespace geometry2d

// ---------------------------------------------------------------------------------------------

Collider2D::Collider2D() : serial_(NextSerial()) {}

Collider2D::~Collider2D() {
  // A collider destroyed while still enabled must leave the list, or Active would hand out a
  // dangling pointer.
  if (registered_) std::erase(Registry(), this);
}

void Collider2D::OnEnable() {
  if (registered_) return;
  Registry().push_back(this);
  registered_ = true;
}

void Collider2D::OnDisable() {
  if (!registered_) return;
  std::erase(Registry(), this);
  registered_ = false;
}

const std::vector<Collider2D*>& Collider2D::Active() { return Registry(); }

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

float Collider2D::worldZ() const { return transform() ? transform()->position().z : 0.0f; }

// ---------------------------------------------------------------------------------------------

Vec2 CircleCollider2D::WorldCenter() const { return transform()->LocalToWorld().Apply(offset); }

float CircleCollider2D::WorldRadius() const {
  Matrix2D m = transform()->LocalToWorld();
  // The lengths of (a, b) and (c, d) are the two axis scales. The larger one wins, so the shape
  // stays a circle under uneven scaling: radius 0.5 with scales 2 and 3 gives 1.5.
  float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
  return radius * std::max(sx, sy);
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  float r = WorldRadius();
  return (world - WorldCenter()).SqrLength() <= r * r + kEdgeEpsilon;
}

float CircleCollider2D::Distance(Vec2 world) const {
  return std::max(0.0f, Vec2::Distance(world, WorldCenter()) - WorldRadius());
}

bool CircleCollider2D::Raycast(Vec2 origin, Vec2 d, float maxDistance, float& distance,
                               Vec2& normal) const {
  Vec2 c = WorldCenter();
  float r = WorldRadius();
  Vec2 m = origin - c;
  float cc = m.SqrLength() - r * r;
  if (cc <= 0) {
    distance = 0;
    normal = -d;
    return true;
  }
  // With d of unit length, the hit solves t * t + 2 * b * t + cc = 0, and the smaller root is the
  // entry point. From 3 units left of a unit circle, heading right, b is -3, cc is 8 and disc is
  // 1, so t is 2. A positive b means the ray is moving away from the centre.
  float b = Vec2::Dot(m, d);
  float disc = b * b - cc;
  if (b > 0 || disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  distance = t;
  normal = (origin + d * t - c).Normalized();
  return true;
}

Rect CircleCollider2D::WorldBounds() const {
  Vec2 c = WorldCenter();
  float r = WorldRadius();
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

// ---------------------------------------------------------------------------------------------

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<size_t>(std::max(count, 0)));
  dirty_ = true;
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
  // An index out of range yields this shared empty path, so the returned reference stays valid.
  static const std::vector<Vec2> none;
  return index >= 0 && static_cast<size_t>(index) < paths_.size()
             ? paths_[static_cast<size_t>(index)]
             : none;
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0) return;
  // Setting a path past the end grows the list; the paths in between stay empty.
  if (static_cast<size_t>(index) >= paths_.size()) paths_.resize(static_cast<size_t>(index) + 1);
  paths_[static_cast<size_t>(index)] = std::move(points);
  dirty_ = true;
}

void PolygonCollider2D::BuildWorld(const Matrix2D& m) const {
  world_.resize(paths_.size());
  for (size_t i = 0; i < paths_.size(); ++i) {
    world_[i].resize(paths_[i].size());
    for (size_t k = 0; k < paths_[i].size(); ++k) world_[i][k] = m.Apply(paths_[i][k] + offset);
  }
  builtOffset_ = offset;
}

const std::vector<std::vector<Vec2>>& PolygonCollider2D::WorldPaths() const {
  Matrix2D m = transform()->LocalToWorld();
  // offset and a box's size are public fields that change without setting dirty_, so ShapeChanged
  // compares them with the values of the last build.
  if (dirty_ || ShapeChanged() || !SameMatrix(m, cachedMatrix_)) {
    BuildWorld(m);
    cachedMatrix_ = m;
    dirty_ = false;
    float inf = std::numeric_limits<float>::infinity();
    float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;
    for (const auto& path : world_)
      for (Vec2 p : path) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
      }
    // Without any points x0 stays at infinity, and the bounds become a default Rect.
    bounds_ = x0 <= x1 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
  }
  return world_;
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
  const auto& paths = WorldPaths();
  Rect b = bounds_;
  // bounds_ is current only after WorldPaths. The box is widened by the edge tolerance so this
  // early exit can't reject a point that PointInPaths would accept as on an edge.
  if (world.x < b.x - kEdgeEpsilon || world.x > b.xMax() + kEdgeEpsilon ||
      world.y < b.y - kEdgeEpsilon || world.y > b.yMax() + kEdgeEpsilon)
    return false;
  return geometry2d::PointInPaths(paths, world);
}

float PolygonCollider2D::Distance(Vec2 world) const {
  // This call also refreshes world_ for the loop below. With no points at all the result is
  // infinity.
  if (OverlapPoint(world)) return 0;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& path : world_) {
    size_t n = path.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++)
      best = std::min(best, geometry2d::DistanceToSegment(world, path[j], path[i]));
  }
  return best;
}

bool PolygonCollider2D::Raycast(Vec2 origin, Vec2 d, float maxDistance, float& distance,
                                Vec2& normal) const {
  if (OverlapPoint(origin)) {
    distance = 0;
    normal = -d;
    return true;
  }
  bool hit = false;
  // Starting at maxDistance makes one comparison serve both as the range limit and as the search
  // for the nearest edge.
  float best = maxDistance;
  for (const auto& path : world_) {
    size_t n = path.size();
    if (n < 2) continue;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      float t;
      Vec2 nrm;
      if (RaySegment(origin, d, path[j], path[i], t, nrm) && t <= best) {
        best = t;
        normal = nrm;
        hit = true;
      }
    }
  }
  if (hit) distance = best;
  return hit;
}

Rect PolygonCollider2D::WorldBounds() const {
  WorldPaths();
  return bounds_;
}

// Builds a single path from size and offset and ignores paths_. Both values must be recorded here,
// or ShapeChanged would stay true and each query would rebuild. Size (2, 1) gives corners at x =
// -1 and 1, y = -0.5 and 0.5 around the offset, before the transform.
void BoxCollider2D::BuildWorld(const Matrix2D& m) const {
  Vec2 h = size * 0.5f;
  world_.assign(1, {m.Apply(offset + Vec2{-h.x, -h.y}), m.Apply(offset + Vec2{h.x, -h.y}),
                    m.Apply(offset + Vec2{h.x, h.y}), m.Apply(offset + Vec2{-h.x, h.y})});
  builtSize_ = size;
  builtOffset_ = offset;
}

}  // namespace engine
