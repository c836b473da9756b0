// What every renderer draws with, during a camera's pass or the UI pass. All positions are in
// pixels of the current target (the screen or a render texture), origin top-left, y down, as
// SDL has them; Camera::WorldToPixels() and the UI's canvas matrix map their own spaces there.
// Everything goes through SDL_RenderGeometry, so rotation, tint and alpha work with the
// software renderer as well as with an accelerated one, except where SDL has a cheaper way:
// upright one-colour rectangles are rectangle fills (opaque ones unblended), and on the
// software renderer textured quads take SDL's rotated copy, cut to the clip (see
// SubmitTexturedSoftware), or fills where their texels are one colour along rows or columns
// (FillPlainCopy); fills of the headless frame are written here (ScreenPixelsOf).
// Fully transparent draws, and render targets nothing was drawn into, are skipped where they
// would change nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/plain_runs.h"
#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

class Camera;
class Texture;
class TextureCache;
struct UprightFill;

struct Vertex {
  Vec2 position;  // target pixels
  Color color;    // multiplies the texture
  Vec2 uv;        // 0..1 of the texture
};

enum class BlendMode { Blend, Add, Multiply, None };

// UV rectangle of a texture: u right, v down, (0, 0) the top-left.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Repeat of a texture across a quad: tiling copies along u and v, shifted by offset (in copies).
// Repeats are drawn as separate pieces, since SDL2 textures do not wrap.
struct UvTiling {
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
};

// A textured (or plain) polyline: one width and colour per point, or one for all.
struct LineStyle {
  std::vector<float> widths;  // pixels; one value = the same for every point
  std::vector<Color> colors;  // one value = the same for every point; empty = white
  const Texture* texture = nullptr;
  // u along the line: Stretch runs 0..1 over the whole line, Tile runs one copy per
  // tileLength pixels; both then scaled by tiling.x and shifted by offset.x.
  enum class TextureMode { Stretch, Tile } textureMode = TextureMode::Stretch;
  float tileLength = 1.0f;
  UvTiling uv;
  bool loop = false;
};

// What a sprite resolves to for one draw: the texture and the UVs of its shown part.
struct ResolvedSprite {
  std::shared_ptr<Texture> texture;
  UvRect uv;
};

// A sprite as a frame will draw it, at its size in pixels: what the texture cache can be warmed
// with before that frame, so the frame finds the raster made.
struct SpriteDraw {
  Sprite sprite;
  Vec2 pixelSize;
};

class RenderContext {
 public:
  RenderContext(SDL_Renderer* renderer, TextureCache* textures, int width, int height);

  SDL_Renderer* sdl() const { return renderer_; }
  // The image a software renderer draws the screen into (the headless frame), when the caller
  // has it: see-through fills of the screen are then blended here directly, several pixels at a
  // time, to the same bits SDL gives.
  void SetScreenPixels(SDL_Surface* frame) { screenPixels_ = frame; }
  TextureCache* textures() const { return textures_; }
  // Size of the current target in pixels.
  int width() const;
  int height() const;
  // The camera whose pass this is (nullptr in the UI pass).
  const Camera* camera() const { return camera_; }
  void SetCamera(const Camera* camera) { camera_ = camera; }

  // --- Drawing
  // Quad with corners in order top-left, top-right, bottom-right, bottom-left of the image
  // part `uv`. texture nullptr fills with the colour.
  void DrawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Color color,
                UvRect uv = {}, UvTiling tiling = {});
  // A rectangle of a y-up local space (yMax edge shows the top of the image) mapped to
  // pixels by `toPixels`.
  void DrawRect(const Texture* texture, const Matrix2D& toPixels, Rect local, Color color,
                UvRect uv = {}, UvTiling tiling = {});
  // A sprite placed by `toPixels` (from its own y-up space in world units, pivot at the origin);
  // SVG sprites are rasterised at the size they come out on screen.
  void DrawSprite(const Sprite& sprite, const Matrix2D& toPixels, Color color, bool flipX = false,
                  bool flipY = false, UvTiling tiling = {});
  // Triangles; indices may be empty (then every three vertices make one).
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices = {});
  void FillRect(Rect pixels, Color color);
  void FillQuad(const std::array<Vec2, 4>& corners, Color color) {
    DrawQuad(nullptr, corners, color);
  }
  void DrawPolyline(std::span<const Vec2> points, const LineStyle& style);
  // Fills the current target (within the clip rect) with the colour, no blending.
  void Clear(Color color);

  void SetBlendMode(BlendMode mode) { blend_ = mode; }
  BlendMode blendMode() const { return blend_; }

  // --- Clipping (UI masks, scroll views, camera viewports): each push intersects with the
  // current clip; an empty intersection draws nothing.
  void PushClipRect(Rect pixels);
  void PopClipRect();
  bool hasClip() const;
  Rect clipRect() const;  // the whole target when none is set

  // --- Render targets: draw into a texture made by Texture::CreateTarget, then return.
  // Clip rects are kept per target.
  bool PushTarget(const std::shared_ptr<Texture>& target);
  void PopTarget();
  // Reads a rectangle of the current target as straight RGBA bytes (what a blend onto a
  // transparent target leaves is premultiplied); false on failure.
  bool ReadPixels(int x, int y, int w, int h, uint8_t* rgba, int pitchBytes);

  // --- Sizes
  // Pixel size of a local rectangle of `localSize` once mapped through `toPixels`.
  static Vec2 PixelSize(const Matrix2D& toPixels, Vec2 localSize);
  // The texture and UVs a sprite draws with at that pixel size (the cache picks the raster).
  ResolvedSprite Resolve(const Sprite& sprite, Vec2 pixelSize) const;
  // The colour of a plain sprite drawn big (a fill then draws it); none for pictures, and for
  // sprites drawn small, which the ordinary copy draws cheaply.
  std::optional<Color> SolidColor(const Sprite& sprite, Vec2 pixelSize) const;
  static ResolvedSprite Resolve(TextureCache* textures, const Sprite& sprite, Vec2 pixelSize);
  static std::optional<Color> SolidColor(TextureCache* textures, const Sprite& sprite,
                                         Vec2 pixelSize);
  // Makes in `textures` what drawing `sprite` at `pixelSize` needs (its raster, or the test that
  // finds it plain), without drawing; `onWorker` starts the raster on a worker thread.
  static void Prepare(TextureCache& textures, const Sprite& sprite, Vec2 pixelSize,
                      bool onWorker = false);
  // The pixel size a sprite's file is asked for at that drawn size; none when it is not finite.
  static std::optional<std::pair<int, int>> RasterRequest(const Sprite& sprite, Vec2 pixelSize);

  // Draw calls issued since construction (for benchmarks and tests).
  int drawCalls() const { return drawCalls_; }

 private:
  struct TargetState {
    std::shared_ptr<Texture> texture;  // null: the screen
    std::vector<Rect> clips;
  };
  void ApplyClip();
  void Submit(const Texture* texture, const Vertex* v, int count, const int* indices,
              int indexCount);
  void SubmitUntextured(const Vertex* v, int count, const int* indices, int indexCount);
  void FillPixels(const UprightFill& fill);
  void FillSdl(const SDL_FRect& rect, SDL_Color color);
  // The headless frame's pixels SDL's software renderer would fill for `rect` (cut as it cuts
  // it, within its clip), when the context may write them itself (`direct`; then `w` is 0 where
  // nothing shows); not direct where SDL must draw (a render target, a window's renderer).
  struct ScreenSpan {
    bool direct = false;
    uint32_t* first = nullptr;
    int pitch = 0, w = 0, h = 0;
  };
  ScreenSpan ScreenPixelsOf(const SDL_FRect& rect);
  // The part of the headless frame SDL would draw in now (its clip within the frame), when the
  // context may write it itself; none where SDL must draw.
  std::optional<SDL_Rect> ScreenBounds();
  ScreenSpan PixelsOf(const SDL_Rect& shown);
  // An upright one-to-one modulated copy of a texture that kept its pixels (a label's glyphs),
  // written into the headless frame; false when SDL must copy it.
  bool CopyKeptPixels(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                      SDL_Color mod);
  // The software rasteriser of SDL 2.26 reads outside textures for many textured triangles, so
  // there textured quads go through its (sound) scaled and rotated copy instead.
  void SubmitTexturedSoftware(const Texture* texture, const Vertex* v, int count,
                              const int* indices, int indexCount);
  bool CopyTexturedQuad(const Texture* texture, const std::array<const Vertex*, 4>& quad);
  // An upright, opaquely tinted copy drawn as the fills that give the same pixels, where its
  // texels allow; false when SDL must copy it.
  bool FillPlainCopy(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst,
                     SDL_Color mod);
  // True when the blend mode writes even where the source is fully transparent.
  bool Overwrites() const;
  // Counts a draw call and marks the current target as drawn into.
  void Drawn();
  TargetState& top() { return targets_.back(); }
  const TargetState& top() const { return targets_.back(); }

  SDL_Renderer* renderer_;
  bool software_ = false;
  SDL_Surface* screenPixels_ = nullptr;
  TextureCache* textures_;
  int screenWidth_, screenHeight_;
  const Camera* camera_ = nullptr;
  BlendMode blend_ = BlendMode::Blend;
  std::vector<TargetState> targets_;
  int drawCalls_ = 0;
  std::vector<Rgba8> lineColors_, columnColors_;  // FillPlainCopy's, kept for their memory
};

}  // namespace engine
