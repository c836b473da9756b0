// How renderers that show only inside (or only outside) sprite masks are drawn: a run of them is
// drawn into an offscreen layer, the masks' shapes into another, the layer's pixels are kept
// where the shapes cover them (or do not) and the result is blended onto the target. The
// software renderer pays for every pixel of each of those passes, so a run that shows inside
// masks is handled only in the boxes the masks cover, cut to what the run draws: a scanner's
// window costs its own pixels, not the whole screen's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class RenderContext;
class SpriteMask;
class Texture;

// Whole pixels [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const PixelBox&) const = default;
};

// The whole pixels a rectangle touches, grown by `margin` pixels on every side.
PixelBox CoveringBox(Rect pixels, int margin);
PixelBox Intersect(PixelBox a, PixelBox b);
// The boxes less the empty ones, any that overlap replaced by the box around them until none
// do: every pixel of the input is in exactly one box of the output.
std::vector<PixelBox> MergeOverlapping(std::vector<PixelBox> boxes);

class MaskedLayer {
 public:
  // A new camera: its masks are drawn again at the next masked run.
  void BeginCamera() { shapesReady_ = false; }
  // Draws `run` (neighbours in the draw order sharing the mask interaction `kind`) through the
  // camera's `masks`, onto the current target within its clip.
  void Draw(RenderContext& ctx, SDL_Renderer* renderer, const Camera& camera,
            std::span<Renderer* const> run, const std::vector<SpriteMask*>& masks,
            SpriteMaskInteraction kind);
  // Frees the scratch textures (before their renderer goes).
  void Release();

 private:
  struct Region {
    PixelBox box;
    size_t offset = 0;  // of its shape pixels in shapePixels_
  };
  void ReadShapes(RenderContext& ctx, const Camera& camera, const std::vector<SpriteMask*>& masks,
                  PixelBox clip, bool inside);
  void DrawPart(RenderContext& ctx, const Camera& camera, std::span<Renderer* const> run,
                const Region& region, PixelBox part, bool inside);

  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0, height_ = 0;
  // The run's layer, the masks' shapes, and the composite blended onto the target.
  std::shared_ptr<Texture> layer_, shape_, out_;
  std::vector<Region> regions_;
  std::vector<uint8_t> shapePixels_, layerPixels_;
  bool shapesReady_ = false;
  bool shapesInside_ = true;
  int cutoff_ = 51;
};

}  // namespace engine
