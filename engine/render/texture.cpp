/*
 * Wraps SDL textures in shared objects and serves images to the renderer by path. A registry maps
 * renderers to live Texture objects, so either side can go first. For images, Lookup finds and
 * measures a file, Plan turns a request into a key and raster size, Rasterise makes a surface on
 * the caller's thread or a worker, and Store uploads it on the renderer's thread. The file facts
 * are shared by the whole process and have no lock, so lookups stay off the workers. Entries sit
 * in a recency list, with a map of iterators into it, and are dropped from the back when the byte
 * budget is passed.
 */
#include "engine/render/texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "engine/platform/platform.h"
#include "engine/resources/content_limits.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Live textures by renderer, so a renderer that goes away can take its textures with it while
// sprites or images still hold them.
std::unordered_map<SDL_Renderer*, std::unordered_set<Texture*>>& Live() {
  static std::unordered_map<SDL_Renderer*, std::unordered_set<Texture*>> live;
  return live;
}
}  // namespace

Texture::Texture(SDL_Renderer* r, SDL_Texture* t, int w, int h, Kind k)
    : renderer_(r), texture_(t), width_(w), height_(h), kind_(k) {
  // Registers the object itself, not a shared pointer, so the registry never keeps a texture
  // alive. The destructor or ReleaseAll takes the entry out again.
  Live()[r].insert(this);
}

Texture::~Texture() {
  // A null handle means ReleaseAll has already freed the texture and dropped the renderer's whole
  // set, so there is nothing left to undo.
  if (!texture_) return;
  SDL_DestroyTexture(texture_);
  auto it = Live().find(renderer_);
  if (it != Live().end()) {
    it->second.erase(this);
    if (it->second.empty()) Live().erase(it);
  }
}

void Texture::ReleaseAll(SDL_Renderer* renderer) {
  auto it = Live().find(renderer);
  if (it == Live().end()) return;
  // Only the SDL handles go here; the objects belong to their shared pointers. Nulling each handle
  // is what stops the destructor from freeing it a second time. This has to run while the renderer
  // still exists, because SDL frees a renderer's textures along with it.
  for (Texture* t : it->second) {
    SDL_DestroyTexture(t->texture_);
    t->texture_ = nullptr;
  }
  Live().erase(it);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              bool keepPixels) {
  if (!renderer || !surface) return nullptr;
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, which is what Update,
  // the plain runs and pixels() expect.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) {
    spdlog::error("texture: cannot convert surface: {}", SDL_GetError());
    return nullptr;
  }
  // Null pixels create the texture without an upload; the upload follows below with the surface's
  // own pitch, which may be wider than width * 4.
  auto tex = FromPixels(renderer, rgba->w, rgba->h, nullptr);
  if (tex) {
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // The upload comes first because Update clears plain_ and pixels_. Setting either before this
    // call would lose it.
    tex->Update(pixels, rgba->pitch);
    tex->plain_ = PlainRuns::Of(pixels, rgba->w, rgba->h, rgba->pitch);
    if (keepPixels) {
      const size_t row = static_cast<size_t>(rgba->w) * 4;
      tex->pixels_.resize(row * static_cast<size_t>(rgba->h));
      // Copied row by row to leave out any padding at the end of the surface's rows, so the kept
      // pixels are tightly packed.
      for (int y = 0; y < rgba->h; ++y)
        std::memcpy(tex->pixels_.data() + row * static_cast<size_t>(y),
                    pixels + static_cast<ptrdiff_t>(y) * rgba->pitch, row);
    }
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<Texture> Texture::Make(SDL_Renderer* renderer, int width, int height, Kind kind) {
  // The one place where sizes are checked for all the factories: a zero or negative side gives
  // nullptr without a log line.
  if (!renderer || width <= 0 || height <= 0) return nullptr;
  // Targets take the renderer's own format; the CPU writes straight RGBA.
  Uint32 format = kind == Kind::Target ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
  int access = kind == Kind::Target      ? SDL_TEXTUREACCESS_TARGET
               : kind == Kind::Streaming ? SDL_TEXTUREACCESS_STREAMING
                                         : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* t = SDL_CreateTexture(renderer, format, access, width, height);
  if (!t) {
    spdlog::error("texture: cannot create {}x{}: {}", width, height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::shared_ptr<Texture>(new Texture(renderer, t, width, height, kind));
}

std::shared_ptr<Texture> Texture::FromPixels(SDL_Renderer* renderer, int width, int height,
                                             const uint8_t* rgba) {
  auto tex = Make(renderer, width, height, Kind::Static);
  if (tex && rgba) tex->Update(rgba, width * 4);
  return tex;
}

std::shared_ptr<Texture> Texture::CreateStreaming(SDL_Renderer* renderer, int width, int height) {
  return Make(renderer, width, height, Kind::Streaming);
}

std::shared_ptr<Texture> Texture::CreateTarget(SDL_Renderer* renderer, int width, int height) {
  auto tex = Make(renderer, width, height, Kind::Target);
  if (!tex) return nullptr;
  SDL_Texture* t = tex->sdl();
  // New targets hold whatever memory they got; start from transparent.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  // A clear acts on the current target, so the new texture is bound for a moment and the caller's
  // target is put back afterwards.
  SDL_SetRenderTarget(renderer, t);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  SDL_SetRenderTarget(renderer, previous);
  tex->SetBlank(true);
  return tex;
}

bool Texture::Update(const uint8_t* rgba, int pitchBytes) {
  // Targets are refused: they are ARGB8888, while the bytes given here are RGBA, and their
  // contents come from drawing.
  if (!texture_ || !rgba || kind_ == Kind::Target) return false;
  // The facts about the old pixels are dropped before the upload, so they are gone even if it
  // fails.
  plain_ = {};
  pixels_.clear();
  if (SDL_UpdateTexture(texture_, nullptr, rgba, pitchBytes) != 0) {
    spdlog::error("texture: update failed: {}", SDL_GetError());
    return false;
  }
  return true;
}

bool Texture::Update(int x, int y, int w, int h, const uint8_t* rgba, int pitchBytes) {
  if (!texture_ || !rgba || kind_ == Kind::Target) return false;
  // The rectangle must lie wholly inside; it is refused, not clipped. In a texture 100 wide, x =
  // 90 with w = 20 reaches 110 and returns false with nothing changed.
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_) return false;
  plain_ = {};
  pixels_.clear();
  SDL_Rect r{x, y, w, h};
  if (SDL_UpdateTexture(texture_, &r, rgba, pitchBytes) != 0) {
    spdlog::error("texture: update failed: {}", SDL_GetError());
    return false;
  }
  return true;
}

// --- Image facts without a renderer

namespace {

// Reads the outer size of an SVG: the view box, else width/height. Zero when absent.
Vec2 SvgSize(const std::string& text) {
  // Only the text from "<svg" up to the next '>' is searched, so a viewBox or width on an inner
  // element cannot be taken for the picture's own.
  size_t start = text.find("<svg");
  if (start == std::string::npos) return {};
  size_t end = text.find('>', start);
  if (end == std::string::npos) return {};
  std::string tag = text.substr(start, end - start);
  // Finds an attribute that follows a space or a newline directly and has = and a quote right
  // after its name. The leading character keeps "width" from matching the end of "stroke-width".
  // Anything else reads as absent and gives an empty string.
  auto attr = [&](const char* name) -> std::string {
    std::string key = std::string(" ") + name + "=";
    size_t p = tag.find(key);
    if (p == std::string::npos) {
      key = std::string("\n") + name + "=";
      p = tag.find(key);
      if (p == std::string::npos) return {};
    }
    p += key.size();
    if (p >= tag.size()) return {};
    char q = tag[p];
    if (q != '"' && q != '\'') return {};
    size_t e = tag.find(q, p + 1);
    if (e == std::string::npos) return {};
    return tag.substr(p + 1, e - p - 1);
  };
  std::string vb = attr("viewBox");
  if (!vb.empty()) {
    // A view box may separate its numbers with commas, which the stream would stop at: "0,0,32,64"
    // becomes "0 0 32 64" and gives 32 x 64. A box that does not parse or has no area falls
    // through to width and height.
    for (char& c : vb)
      if (c == ',') c = ' ';
    std::istringstream in(vb);
    float x, y, w, h;
    if (in >> x >> y >> w >> h && w > 0 && h > 0) return {w, h};
  }
  auto number = [](const std::string& s) {
    // strtof stops at the first character that is not part of the number, so "24px" reads as 24;
    // text without a number gives 0 and counts as absent.
    return s.empty() ? 0.0f : std::strtof(s.c_str(), nullptr);
  };
  float w = number(attr("width")), h = number(attr("height"));
  if (w > 0 && h > 0) return {w, h};
  return {};
}

std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  // Binary mode keeps the bytes as they are on disk, so the length checked later is the file's
  // own.
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A file can be set while nativeSize is still zero: it was found but could not be read, or was
// refused. Code that wants to draw therefore tests the size, not the file.
struct ImageSource {
  ImageInfo info;
  std::filesystem::path file;  // empty: not found
};

// Keyed by assets folder and path: tests point the assets folder at their own fixtures.
std::unordered_map<std::string, ImageSource>& InfoCache() {
  static std::unordered_map<std::string, ImageSource> cache;
  return cache;
}

// Finds and measures an image once per key. Failures are stored as well, so a missing file is
// searched for and warned about once until ForgetInfo. The returned reference survives later
// insertions, since map nodes do not move, but not a ForgetInfo.
const ImageSource& Lookup(std::string_view path) {
  auto& cache = InfoCache();
  std::string key = Platform::AssetsFolder().string();
  key += '|';
  key += path;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  ImageSource src;
  if (auto file = Resources::Resolve(path, {".svg", ".png"})) {
    src.file = *file;
    std::string ext = file->extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    src.info.vector = ext == ".svg";
    if (src.info.vector) {
      // Rasterising a picture far beyond any real art takes the game down for a minute.
      std::error_code ec;
      uintmax_t bytes = std::filesystem::file_size(*file, ec);
      std::optional<std::string> text;
      std::string tooBig;
      // The size on disk is checked before the file is read, and the point count only after that
      // passes. If the size cannot be had, the read is still tried and CheckSvgLimits checks the
      // length of the text.
      if (!ec) tooBig = CheckSvgBytes(bytes);
      if (tooBig.empty() && (text = ReadFile(*file))) tooBig = CheckSvgLimits(*text);
      if (!tooBig.empty()) {
        // Leaving nativeSize at zero is what blocks the picture: Plan then gives no raster and
        // SolidColor skips its probe.
        spdlog::warn("image {}: {}; not loaded", file->string(), tooBig);
      } else {
        if (text) src.info.nativeSize = SvgSize(*text);
        if (src.info.nativeSize.x <= 0)
          spdlog::warn("image {}: SVG without a usable size", file->string());
      }
    } else if (SDL_Surface* s = IMG_Load(file->string().c_str())) {
      // The PNG is decoded in full just to learn its size, then freed; Rasterise decodes it again
      // when a texture is wanted.
      src.info.nativeSize = {static_cast<float>(s->w), static_cast<float>(s->h)};
      SDL_FreeSurface(s);
    } else {
      spdlog::warn("image {}: cannot read: {}", file->string(), IMG_GetError());
    }
  } else {
    spdlog::warn("image '{}' not found", std::string(path));
  }
  return cache.emplace(std::move(key), std::move(src)).first->second;
}

}  // namespace

ImageInfo TextureCache::Info(std::string_view path) { return Lookup(path).info; }

// Clears the facts for every cache in the process. Solid colours are remembered per cache and last
// until that cache's Clear.
void TextureCache::ForgetInfo() { InfoCache().clear(); }

int TextureCache::SizeBucket(int pixels) {
  // Four steps per doubling, rounded up: 8, 10, 12, 14, 16, 20 and so on. A request for 100 gets
  // 108. Zero or negative sizes get 8, and the steps above 4096 are cut to 4096, so larger
  // requests are drawn scaled up.
  static const std::array<int, 40> buckets = [] {
    std::array<int, 40> b{};
    for (size_t i = 0; i < b.size(); ++i)
      b[i] = static_cast<int>(std::ceil(8.0 * std::pow(2.0, static_cast<double>(i) / 4.0)));
    return b;
  }();
  for (int b : buckets)
    if (b >= pixels) return std::min(b, 4096);
  return 4096;
}

// --- Cache

void TextureCache::Clear() {
  // Forgetting copiesOf_ also resets the dropped counts, so paths that had stopped making copies
  // may make them again. Failed keys and running prefetches are left as they are.
  solid_.clear();
  copiesOf_.clear();
  asks_.clear();
  lru_.clear();
  entries_.clear();
  bytes_ = 0;
}

std::optional<Color> TextureCache::SolidColor(std::string_view path) {
  std::string key(path);
  // A stored "none" is an answer too, so a picture that is not plain, or is missing, is probed
  // only once.
  if (auto it = solid_.find(key); it != solid_.end()) return it->second;
  std::optional<Color> out;
  const ImageSource& src = Lookup(path);
  SDL_Surface* loaded = nullptr;
  if (src.info.nativeSize.x > 0 && src.info.nativeSize.y > 0) {
    ++rasterCount_;
    if (src.info.vector) {
      // Details finer than this raster's pixels would be blended into their neighbours, so a
      // picture that is not plain does not come out plain.
      constexpr float kProbe = 64;
      // The longer side gets 64 pixels and the other follows the aspect: a 200 x 100 picture is
      // probed at 64 x 32, a 100 x 200 one at 32 x 64.
      float aspect = src.info.nativeSize.x / src.info.nativeSize.y;
      int w = static_cast<int>(std::ceil(aspect >= 1 ? kProbe : kProbe * aspect));
      int h = static_cast<int>(std::ceil(aspect >= 1 ? kProbe / aspect : kProbe));
      if (SDL_RWops* ops = SDL_RWFromFile(src.file.string().c_str(), "rb")) {
        loaded = IMG_LoadSizedSVG_RW(ops, std::max(w, 1), std::max(h, 1));
        // The SVG loader does not close the stream it is given, so it is closed here, as in
        // Rasterise.
        SDL_RWclose(ops);
      }
    } else {
      loaded = IMG_Load(src.file.string().c_str());
    }
  }
  SDL_Surface* rgba =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (rgba && rgba->w > 0 && rgba->h > 0) {
    SDL_LockSurface(rgba);
    const auto* base = static_cast<const uint8_t*>(rgba->pixels);
    Uint32 first;
    // All pixels are compared with the first as four raw bytes, alpha included, and the scan stops
    // at the first difference. Two fully transparent pixels with different colour bytes therefore
    // count as different.
    std::memcpy(&first, base, 4);
    bool plain = true;
    for (int y = 0; y < rgba->h && plain; ++y) {
      const uint8_t* row = base + static_cast<ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w && plain; ++x) plain = std::memcmp(row + x * 4, &first, 4) == 0;
    }
    if (plain) out = Color{base[0] / 255.0f, base[1] / 255.0f, base[2] / 255.0f, base[3] / 255.0f};
    SDL_UnlockSurface(rgba);
  }
  if (rgba) SDL_FreeSurface(rgba);
  solid_.emplace(std::move(key), out);
  return out;
}

void TextureCache::Touch(std::list<Entry>::iterator it) {
  // splice relinks the node without copying it, so the iterators kept in entries_ stay valid.
  if (it != lru_.begin()) lru_.splice(lru_.begin(), lru_, it);
}

void TextureCache::Evict() {
  // Textures still held elsewhere stay alive through their shared pointer; the cache only
  // forgets them.
  while (bytes_ > budget_ && lru_.size() > 1) {
    // The loop leaves at least one entry, so a texture just put at the front survives even if it
    // alone is over budget. A 4096 x 4096 raster takes 64 MiB, so four fit the default budget
    // exactly and a fifth pushes out the oldest.
    Entry& e = lru_.back();
    bytes_ -= e.bytes;
    // The key is read from the entry, so the map is updated before pop_back destroys it.
    entries_.erase(e.key);
    lru_.pop_back();
  }
}

std::optional<TextureCache::Raster> TextureCache::Plan(std::string_view path, int pixelWidth,
                                                       int pixelHeight) const {
  // Works out which raster a request needs without making it. Get, Prefetch and Ready all go
  // through here, so the same request leads to the same key in each of them.
  const ImageSource& src = Lookup(path);
  const ImageInfo& info = src.info;
  if (info.nativeSize.x <= 0 || info.nativeSize.y <= 0) return std::nullopt;
  Raster r;
  r.key = std::string(path);
  r.file = src.file;
  r.vector = info.vector;
  if (info.vector) {
    // Bucket the larger side so the raster is never smaller than drawn; keep the aspect.
    float aspect = info.nativeSize.x / info.nativeSize.y;
    // Sizes stay in floats, capped, until they are small enough for an int.
    auto capped = [](float v) { return static_cast<int>(std::ceil(std::min(v, 8192.0f))); };
    float fw = pixelWidth > 0 ? static_cast<float>(pixelWidth) : info.nativeSize.x;
    float fh = pixelHeight > 0 ? static_cast<float>(pixelHeight) : info.nativeSize.y;
    // Each side is widened to cover the other at the picture's aspect. A 200 x 100 picture wanted
    // at 100 x 80 needs a width of max(100, 80 * 2) = 160, which the bucket raises to 182; the
    // height becomes 91, so both sides are covered.
    int wantW = capped(std::max(fw, fh * aspect));
    int wantH = capped(std::max(fh, fw / aspect));
    if (aspect >= 1) {
      r.width = SizeBucket(wantW);
      // A very long, thin picture could round its short side to 0, hence the minimum of 1.
      r.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.width) / aspect)));
    } else {
      r.height = SizeBucket(wantH);
      r.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(r.height) * aspect)));
    }
    // The longer side is enough to tell rasters of one path apart, because the shorter follows
    // from it. A PNG keeps the bare path as its key, so all requested sizes share one texture.
    r.key += "@" + std::to_string(std::max(r.width, r.height));
  }
  return r;
}

SDL_Surface* TextureCache::Rasterise(const std::filesystem::path& file, bool vector, int width,
                                     int height) {
  // Uses nothing but its arguments, which is why a worker may run it. The caller owns the surface;
  // width and height are ignored for PNGs.
  SDL_Surface* surface = nullptr;
  if (vector) {
    if (SDL_RWops* ops = SDL_RWFromFile(file.string().c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(ops, width, height);
      SDL_RWclose(ops);
    }
  } else {
    surface = IMG_Load(file.string().c_str());
  }
  return surface;
}

void TextureCache::Prefetch(std::string_view path, int pixelWidth, int pixelHeight) {
  if (!renderer_) return;
  std::optional<Raster> r = Plan(path, pixelWidth, pixelHeight);
  if (!r || entries_.count(r->key) || failed_.count(r->key) || pending_.count(r->key)) return;
  // Counted when the work starts, so a Get that later takes over this job does not count it again.
  ++rasterCount_;
  // The worker gets its own copies of the file and size and touches no member of the cache, so no
  // lock is needed.
  pending_.emplace(r->key, std::async(std::launch::async,
                                      [file = r->file, vector = r->vector, w = r->width,
                                       h = r->height] { return Rasterise(file, vector, w, h); }));
}

void TextureCache::CollectPrefetched() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    // A wait of zero only asks whether the job is done, so a slow raster does not hold up the
    // frame.
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    // The key is copied because erasing the job destroys the original, and Store still needs it.
    std::string key = it->first;
    SDL_Surface* surface = it->second.get();
    it = pending_.erase(it);
    Store(key, surface);
  }
}

TextureCache::~TextureCache() {
  // get() waits for a job that is still running, so destruction can block. Surfaces that never
  // became textures have no other owner and are freed here.
  for (auto& [key, job] : pending_)
    if (SDL_Surface* s = job.get()) SDL_FreeSurface(s);
  pending_.clear();
  Clear();
}

std::shared_ptr<Texture> TextureCache::Store(const std::string& key, SDL_Surface* surface) {
  // Takes ownership of the surface, whatever the outcome. The key must not be in entries_ yet; Get
  // and Prefetch check that before they start a raster.
  if (!surface) {
    spdlog::error("image '{}': cannot load: {}", key, IMG_GetError());
    // A failed key is not tried again: Get returns nullptr for it from then on, and Prefetch
    // starts no job.
    failed_[key] = true;
    return nullptr;
  }
  auto tex = Texture::FromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!tex) {
    failed_[key] = true;
    return nullptr;
  }
  size_t bytes = static_cast<size_t>(tex->width()) * static_cast<size_t>(tex->height()) * 4;
  lru_.push_front(Entry{key, tex, bytes});
  entries_[key] = lru_.begin();
  bytes_ += bytes;
  Evict();
  return tex;
}

std::shared_ptr<Texture> TextureCache::Get(std::string_view path, int pixelWidth, int pixelHeight) {
  if (!renderer_) return nullptr;
  std::optional<Raster> r = Plan(path, pixelWidth, pixelHeight);
  if (!r) return nullptr;
  if (auto it = entries_.find(r->key); it != entries_.end()) {
    // Being drawn counts as use, so a texture on screen moves away from the end that Evict takes
    // from.
    Touch(it->second);
    return it->second->texture;
  }
  if (failed_.count(r->key)) return nullptr;
  if (auto job = pending_.find(r->key); job != pending_.end()) {
    // Made on the side and not collected yet: waits for it rather than making it twice.
    SDL_Surface* surface = job->second.get();
    pending_.erase(job);
    return Store(r->key, surface);
  }
  ++rasterCount_;
  return Store(r->key, Rasterise(r->file, r->vector, r->width, r->height));
}

std::shared_ptr<Texture> TextureCache::AtDrawnSize(std::string_view path,
                                                   std::shared_ptr<Texture> raster, int pixelWidth,
                                                   int pixelHeight) {
  if (!renderer_ || !raster || pixelWidth <= 0 || pixelHeight <= 0 ||
      (raster->width() == pixelWidth && raster->height() == pixelHeight))
    return raster;
  // Holds both sizes, such as "a@182x91=100x50", so copies made from different rasters of one path
  // stay apart.
  std::string key = std::string(path) + "@" + std::to_string(raster->width()) + "x" +
                    std::to_string(raster->height()) + "=" + std::to_string(pixelWidth) + "x" +
                    std::to_string(pixelHeight);
  // A path keeps the copies it drew last, least recently drawn first.
  DrawnCopies& drawn = copiesOf_[std::string(path)];
  std::vector<std::string>& copies = drawn.keys;
  if (auto it = entries_.find(key); it != entries_.end()) {
    Touch(it->second);
    auto mine = std::find(copies.begin(), copies.end(), key);
    // Moves the key to the end and keeps the others in order: with A, B, C, D kept, drawing B
    // gives A, C, D, B.
    if (mine != copies.end()) std::rotate(mine, mine + 1, copies.end());
    return it->second->texture;
  }
  // A path that has dropped as many copies as it keeps is drawn at ever new sizes (a brush's
  // dots at many sizes at once, a picture that breathes): it makes no more, as each would be
  // dropped again a few frames later; pixel buffers made and freed every few frames leave the
  // heap ever more broken up, and the process's memory kept rising over a long session.
  if (drawn.dropped >= kDrawnCopies) return raster;
  // Only a size asked for a few times earns a copy, and a path keeps a few: a picture that
  // grows or shrinks slowly would otherwise leave a copy at every size.
  if (asks_.size() > 4096) asks_.clear();
  // The first two asks return the raster and the third makes the copy. The count is then erased,
  // so a copy evicted later has to earn its place again.
  if (++asks_[key] < kDrawnAsks) return raster;
  asks_.erase(key);
  // Into the copy without blending, then back to the target and clip the caller drew with
  // (SDL resets them when the target changes).
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect viewport, clip;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetClipRect(renderer_, &clip);
  // Whether clipping was on is kept separately, because the rectangle alone cannot tell "no clip"
  // from an empty one. Passing null later switches clipping off again.
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  auto copy = Texture::CreateTarget(renderer_, pixelWidth, pixelHeight);
  if (!copy) {
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    return raster;
  }
  SDL_SetRenderTarget(renderer_, copy->sdl());
  // Without blending, the texels land with their alpha intact. Blending onto the transparent
  // target would multiply the colour by alpha here and again when the copy is drawn, darkening
  // soft edges. The tints are reset because the raster is shared and may still carry those of its
  // last draw.
  SDL_SetTextureBlendMode(raster->sdl(), SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(raster->sdl(), 255, 255, 255);
  SDL_SetTextureAlphaMod(raster->sdl(), 255);
  SDL_RenderCopy(renderer_, raster->sdl(), nullptr, nullptr);
  // Back to the mode Make gave it, since the raster is also drawn directly.
  SDL_SetTextureBlendMode(raster->sdl(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  // CreateTarget marked the copy blank; left so, drawing it could be skipped as empty.
  copy->SetBlank(false);
  ++drawnCopyCount_;
  const size_t bytes = static_cast<size_t>(pixelWidth) * static_cast<size_t>(pixelHeight) * 4;
  lru_.push_front(Entry{key, copy, bytes});
  entries_[key] = lru_.begin();
  bytes_ += bytes;
  // Evict updates the list and the entries but not copiesOf_, so the key of an evicted copy may
  // still be here and would otherwise be listed twice.
  std::erase(copies, key);  // evicted meanwhile
  copies.push_back(key);
  if (copies.size() > kDrawnCopies) {
    // A fifth copy pushes out the one drawn longest ago. Evict may have taken that one already;
    // then only its key goes, but it still counts as dropped.
    if (auto old = entries_.find(copies.front()); old != entries_.end()) {
      bytes_ -= old->second->bytes;
      lru_.erase(old->second);
      entries_.erase(old);
    }
    copies.erase(copies.begin());
    ++drawn.dropped;
  }
  Evict();
  return copy;
}

bool TextureCache::Ready(std::string_view path, int pixelWidth, int pixelHeight) const {
  std::optional<Raster> r = Plan(path, pixelWidth, pixelHeight);
  // An image that cannot be planned, such as a missing one, is ready too, because Get returns
  // nullptr for it at once. A job still in pending_ is not, even when its worker has finished.
  return !r || entries_.count(r->key) > 0 || failed_.count(r->key) > 0;
}

}  // namespace engine
