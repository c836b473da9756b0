// 2D colliders for queries (no simulation): circles, boxes and polygons on game objects. The
// world shape follows the object's world transform; a collider takes part while its object is
// active and it is enabled. Layers come from the object's layer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Collider2D : public Behaviour {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset;

  // World-space queries.
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // Distance from the point to the shape; 0 inside or on it.
  virtual float Distance(Vec2 world) const = 0;
  // First hit of the ray (unit direction) within maxDistance: distance and surface normal.
  // A ray that starts inside hits at distance 0.
  virtual bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance,
                       Vec2& normal) const = 0;
  virtual Rect WorldBounds() const = 0;

  int layer() const;
  // The world z of its object: smaller is nearer the camera.
  float worldZ() const;
  // Creation order: later colliders win ties in picks.
  uint64_t serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;
  // The colliders taking part now.
  static const std::vector<Collider2D*>& Active();

 private:
  uint64_t serial_;
  bool registered_ = false;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  Vec2 WorldCenter() const;
  float WorldRadius() const;
  bool OverlapPoint(Vec2 world) const override;
  float Distance(Vec2 world) const override;
  bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance,
               Vec2& normal) const override;
  Rect WorldBounds() const override;
};

// Polygons with one or more paths (outlines, holes as further paths; concave and either
// winding). A point is inside when it is inside an odd number of paths, or on an edge.
class PolygonCollider2D : public Collider2D {
 public:
  int pathCount() const { return static_cast<int>(paths_.size()); }
  void SetPathCount(int count);
  const std::vector<Vec2>& GetPath(int index) const;
  void SetPath(int index, std::vector<Vec2> points);
  // Path 0.
  const std::vector<Vec2>& points() const { return GetPath(0); }
  void SetPoints(std::vector<Vec2> points) { SetPath(0, std::move(points)); }

  bool OverlapPoint(Vec2 world) const override;
  float Distance(Vec2 world) const override;
  bool Raycast(Vec2 origin, Vec2 direction, float maxDistance, float& distance,
               Vec2& normal) const override;
  Rect WorldBounds() const override;
  // The paths in world space.
  const std::vector<std::vector<Vec2>>& WorldPaths() const;

 protected:
  std::vector<std::vector<Vec2>> paths_;
  virtual void BuildWorld(const Matrix2D& m) const;
  virtual bool ShapeChanged() const { return offset != builtOffset_; }
  mutable Vec2 builtOffset_{};
  mutable std::vector<std::vector<Vec2>> world_;
  mutable Matrix2D cachedMatrix_{};
  mutable bool dirty_ = true;
  mutable Rect bounds_;
};

class BoxCollider2D : public PolygonCollider2D {
 public:
  Vec2 size{1, 1};

 protected:
  void BuildWorld(const Matrix2D& m) const override;
  bool ShapeChanged() const override { return offset != builtOffset_ || size != builtSize_; }
  mutable Vec2 builtSize_{-1, -1};
};

// Geometry helpers, shared with tests and tools.
namespace geometry2d {
bool PointInPaths(const std::vector<std::vector<Vec2>>& paths, Vec2 p);
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);
}  // namespace geometry2d

}  // namespace engine
