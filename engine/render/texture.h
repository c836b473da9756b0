// Textures on the GPU (or in the software renderer) and the cache that loads them by resource
// path. A PNG is loaded once; an SVG is rasterised at the pixel size it is drawn at, rounded up
// to a size bucket, so a picture drawn big and small is sharp at both without a texture per
// frame of a scale tween.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/plain_runs.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture {
 public:
  enum class Kind { Static, Streaming, Target };

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // From a surface in any format (converted as needed); nullptr (logged) on failure.
  // `keepPixels` keeps a copy of its pixels for the CPU (pixels()), for small textures the
  // render context may copy itself.
  static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              bool keepPixels = false);
  // From straight-alpha RGBA bytes, row by row from the top (4 * width bytes a row).
  static std::shared_ptr<Texture> FromPixels(SDL_Renderer* renderer, int width, int height,
                                             const uint8_t* rgba);
  // A texture that can be drawn into (RenderContext::PushTarget); starts fully transparent.
  static std::shared_ptr<Texture> CreateTarget(SDL_Renderer* renderer, int width, int height);
  // A texture whose pixels the CPU rewrites (Update).
  static std::shared_ptr<Texture> CreateStreaming(SDL_Renderer* renderer, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  Kind kind() const { return kind_; }
  // Null once the renderer it was made for is gone (it then draws nothing).
  SDL_Texture* sdl() const { return texture_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // Replaces the pixels of a streaming or static texture (straight-alpha RGBA, top row first).
  bool Update(const uint8_t* rgba, int pitchBytes);
  // Replaces a rectangle of them: `rgba` points at its top-left pixel.
  bool Update(int x, int y, int w, int h, const uint8_t* rgba, int pitchBytes);

  // Where its texels are one colour along a row or a column: known for textures made from a
  // surface, until their pixels are replaced (then it answers none).
  const PlainRuns& plainRuns() const { return plain_; }
  // The pixels as RGBA32 bytes, width() * 4 a row, when made with `keepPixels` and not
  // replaced since; empty otherwise.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Render targets: true while nothing but transparent clears of the whole target went into
  // it (the render context keeps it), so drawing it blended can be skipped.
  bool blank() const { return blank_; }
  void SetBlank(bool blank) { blank_ = blank; }

  // Frees every texture of `renderer` before the renderer itself goes (the render module's
  // job); the Texture objects stay, empty.
  static void ReleaseAll(SDL_Renderer* renderer);

 private:
  Texture(SDL_Renderer* r, SDL_Texture* t, int w, int h, Kind k);
  static std::shared_ptr<Texture> Make(SDL_Renderer* renderer, int width, int height, Kind kind);
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  Kind kind_ = Kind::Static;
  bool blank_ = false;
  PlainRuns plain_;
  std::vector<uint8_t> pixels_;
};

// What an image file offers before it is drawn: its size in its own units (PNG pixels, SVG
// view-box units) and whether it is vector art.
struct ImageInfo {
  Vec2 nativeSize;
  bool vector = false;
};

// Loads images by resource path ("Sprites/Cup" -> assets/Sprites/Cup.svg or .png) for one SDL
// renderer. A missing or broken file is logged once and yields nullptr; callers draw nothing.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();

  // The texture of `path` for drawing at about `pixelWidth` x `pixelHeight` pixels. PNG ignores
  // the size; SVG is rasterised at the bucket at or above the larger of the two (keeping the
  // view box's aspect). A size of 0 means the native size.
  std::shared_ptr<Texture> Get(std::string_view path, int pixelWidth = 0, int pixelHeight = 0);
  // `raster` (a texture Get gave for `path`) for a copy drawn at exactly `pixelWidth` x
  // `pixelHeight` pixels: once that size has been asked for three times, the raster scaled to
  // it once (nearest, as a scaled copy samples it), which is then copied one to one; the raster
  // itself until then. The software renderer scales a blended copy about ten times slower than
  // it copies one. A path keeps the four copies it drew last, so a picture that grows or
  // shrinks slowly does not keep a copy at every size it passed; once it has dropped four, it
  // makes no more (its size keeps changing) and draws its raster at new sizes.
  std::shared_ptr<Texture> AtDrawnSize(std::string_view path, std::shared_ptr<Texture> raster,
                                       int pixelWidth, int pixelHeight);
  // Starts making the raster Get would make for that size on a worker thread, so the frame
  // that first draws it finds it made; a Get that comes first waits for the worker.
  void Prefetch(std::string_view path, int pixelWidth = 0, int pixelHeight = 0);
  // Turns the rasters the workers have finished into textures (on this, the renderer's thread).
  void CollectPrefetched();
  size_t prefetching() const { return pending_.size(); }
  // Whether Get for that size would neither make a raster nor wait for a worker: made (and
  // collected), or known to fail. A screen can show a picture once its worker has made it.
  bool Ready(std::string_view path, int pixelWidth = 0, int pixelHeight = 0) const;

  // Native size and kind without a renderer; cached, works in logic-only tests. nullopt-like:
  // nativeSize (0, 0) for a missing or broken file.
  static ImageInfo Info(std::string_view path);
  // Forgets the facts Info has read, for code that rewrites image files in place. Textures a
  // cache already holds stay until it is cleared.
  static void ForgetInfo();

  // The one colour (straight alpha) every pixel of the image at `path` has, or none. Plain
  // pictures (masks, dims, backgrounds) are drawn as fills instead of huge rasters; an SVG is
  // judged on a small raster. Kept per path.
  std::optional<Color> SolidColor(std::string_view path);

  // The bucket a requested SVG size in pixels is rounded up to (steps of about 19 %, 8 to 4096).
  static int SizeBucket(int pixels);

  // Bytes held by cached textures (4 per pixel) and the cap above which the least recently
  // used SVG rasterisations are dropped.
  size_t bytes() const { return bytes_; }
  void SetBudgetBytes(size_t budget) { budget_ = budget; }
  size_t entryCount() const { return entries_.size(); }
  // Images read or rasterised so far (textures made, and the small rasters that test for plain
  // pictures): what a frame that finds everything made adds nothing to.
  size_t rasterCount() const { return rasterCount_; }
  // Copies AtDrawnSize has made so far.
  size_t drawnCopyCount() const { return drawnCopyCount_; }
  void Clear();

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<Texture> texture;
    size_t bytes = 0;
  };
  // Which raster a request maps to: the key, the file and the size in pixels.
  struct Raster {
    std::string key;
    std::filesystem::path file;
    bool vector = false;
    int width = 0, height = 0;
  };
  std::optional<Raster> Plan(std::string_view path, int pixelWidth, int pixelHeight) const;
  // Reads or rasterises; safe off the renderer's thread. Null on failure.
  static SDL_Surface* Rasterise(const std::filesystem::path& file, bool vector, int width,
                                int height);
  std::shared_ptr<Texture> Store(const std::string& key, SDL_Surface* surface);
  void Touch(std::list<Entry>::iterator it);
  void Evict();
  SDL_Renderer* renderer_;
  std::list<Entry> lru_;  // front: most recently used
  std::unordered_map<std::string, std::list<Entry>::iterator> entries_;
  std::unordered_map<std::string, bool> failed_;  // logged once per key
  std::unordered_map<std::string, std::optional<Color>> solid_;
  std::unordered_map<std::string, std::future<SDL_Surface*>> pending_;
  // AtDrawnSize: how often each size not yet copied was asked for, and each path's copies,
  // least recently drawn first.
  static constexpr int kDrawnAsks = 3;
  static constexpr size_t kDrawnCopies = 4;
  std::unordered_map<std::string, int> asks_;
  struct DrawnCopies {
    std::vector<std::string> keys;
    size_t dropped = 0;  // copies it let go to keep to kDrawnCopies
  };
  std::unordered_map<std::string, DrawnCopies> copiesOf_;
  size_t bytes_ = 0;
  size_t rasterCount_ = 0;
  size_t drawnCopyCount_ = 0;
  size_t budget_ = 256u << 20;
};

}  // namespace engine
