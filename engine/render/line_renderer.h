// A polyline through points in world space (or in the object's local space), with a width and
// colour that run from start to end, an optional texture repeated along the line (the hint
// outline of Draw levels sets its tiling from the line's length), and an optional closing
// segment.
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  float widthMultiplier = 1.0f;
  Color startColor = Color::White(), endColor = Color::White();
  Sprite texture;  // none: plain colour
  LineTextureMode textureMode = LineTextureMode::Stretch;
  // The material's repeat: Stretch runs the texture once over the whole line times scale.x;
  // Tile runs it once per world unit times scale.x.
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
  Vec3 GetPosition(int i) const { return positions.at(static_cast<size_t>(i)); }
  void SetPosition(int i, Vec3 p) { positions.at(static_cast<size_t>(i)) = p; }
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  // The points in world space.
  std::vector<Vec2> WorldPoints() const;
  // Length of the line in world units (with the closing segment when looping).
  float Length() const;

  void Draw(RenderContext& ctx, const Camera& camera) override;
  // Bounds of the points grown by half the widest width.
  Rect bounds() const override;
};

}  // namespace engine
