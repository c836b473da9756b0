/*
 * Draws an image file into a straight-alpha pixel buffer on the CPU. DrawImageInto maps the world
 * corners to pixels, has LoadAt fetch the image at about that size, and then walks the pixels of
 * the quad's bounding box, mapping each back into the image and blending a filtered sample over
 * what is there. A file that does not load is reported through WarnOnce, whose list of paths is
 * shared by all calls and guarded by a mutex.
 */
#include "engine/paint/paint_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <string>

#include "engine/resources/resources.h"

namespace engine {

namespace {

// The image at the pixel size it is drawn at (SVG), or as it is (PNG), as RGBA32.
SDL_Surface* LoadAt(std::string_view resourcePath, int w, int h) {
  // An SVG wins over a PNG of the same name, and the PNG is not tried when a found SVG fails to
  // load. The caller owns the returned surface and must free it; null means failure.
  auto svg = Resources::Resolve(resourcePath, {".svg"});
  SDL_Surface* loaded = nullptr;
  if (svg) {
    if (SDL_RWops* ops = SDL_RWFromFile(svg->string().c_str(), "rb")) {
      loaded = IMG_LoadSizedSVG_RW(ops, std::max(w, 1), std::max(h, 1));
      SDL_RWclose(ops);
    }
  } else if (auto png = Resources::Resolve(resourcePath, {".png"})) {
    loaded = IMG_Load(png->string().c_str());
  }
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

void WarnOnce(std::string_view path) {
  static std::mutex mutex;
  static std::set<std::string, std::less<>> warned;
  std::lock_guard lock(mutex);
  // emplace reports whether the path is new, so a cover redrawn often logs its missing image once.
  if (warned.emplace(path).second)
    spdlog::warn("paint image {}: missing or unreadable; nothing is drawn", path);
}

}  // namespace

bool DrawImageInto(std::vector<uint8_t>& rgba, int width, int height, Rect world,
                   std::string_view resourcePath, const std::array<Vec2, 4>& corners, Color tint) {
  if (width <= 0 || height <= 0 || world.width <= 0 || world.height <= 0) return false;
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  const float sx = width / world.width, sy = height / world.height;
  // World y points up and pixel rows run down, hence the subtraction from yMax. With a world 10
  // high whose top is y 5, drawn on 100 rows, y 4 lands on row 10.
  auto toPixel = [&](Vec2 w) { return Vec2{(w.x - world.x) * sx, (world.yMax() - w.y) * sy}; };
  // Three corners define the mapping, so the image is laid out as a parallelogram. The
  // bottom-right corner only widens the bounding box.
  const Vec2 tl = toPixel(corners[0]), tr = toPixel(corners[1]), bl = toPixel(corners[3]);
  const Vec2 across = tr - tl, down = bl - tl;
  const float imageW = across.Length(), imageH = down.Length();
  // Too small to show, which counts as drawn; the file is not even looked up.
  if (imageW < 0.5f || imageH < 0.5f) return true;

  SDL_Surface* image = LoadAt(resourcePath, static_cast<int>(std::ceil(imageW)),
                              static_cast<int>(std::ceil(imageH)));
  if (!image) {
    WarnOnce(resourcePath);
    return false;
  }
  // Pixel -> (u, v) in 0..1 of the image: the inverse of tl + u * across + v * down.
  const float det = across.x * down.y - across.y * down.x;
  // The sides are parallel, so the quad has no area and the division by det below would have no
  // meaning.
  if (std::fabs(det) < 1e-6f) {
    SDL_FreeSurface(image);
    return true;
  }
  float minX = static_cast<float>(width), minY = static_cast<float>(height), maxX = 0, maxY = 0;
  for (const Vec2& c : corners) {
    Vec2 p = toPixel(c);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Clipped to the buffer. For a quad wholly outside it the start passes the end and the loops do
  // nothing.
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int x1 = std::min(width - 1, static_cast<int>(std::ceil(maxX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(height - 1, static_cast<int>(std::ceil(maxY)));

  SDL_LockSurface(image);
  const auto* src = static_cast<const uint8_t*>(image->pixels);
  const int iw = image->w, ih = image->h, pitch = image->pitch;
  // Repeats the edge texels outwards, so samples near the border do not fade.
  auto texel = [&](int x, int y, int c) -> float {
    x = std::clamp(x, 0, iw - 1);
    y = std::clamp(y, 0, ih - 1);
    return src[y * pitch + x * 4 + c];
  };
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      Vec2 d = Vec2{x + 0.5f, y + 0.5f} - tl;
      // With across (100, 0) and down (0, 50), det is 5000, and an offset of (25, 10) gives u 0.25
      // and v 0.2.
      float u = (d.x * down.y - d.y * down.x) / det;
      float v = (across.x * d.y - across.y * d.x) / det;
      if (u < 0 || v < 0 || u > 1 || v > 1) continue;
      // Bilinear, on colours weighted by their alpha so transparent edges do not darken.
      float fx = u * iw - 0.5f, fy = v * ih - 0.5f;
      int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
      float tx = fx - ix, ty = fy - iy;
      float w[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
      int px[4] = {ix, ix + 1, ix, ix + 1}, py[4] = {iy, iy, iy + 1, iy + 1};
      float a = 0, r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        float ka = texel(px[k], py[k], 3) * w[k];
        a += ka;
        r += texel(px[k], py[k], 0) * ka;
        g += texel(px[k], py[k], 1) * ka;
        b += texel(px[k], py[k], 2) * ka;
      }
      if (a <= 0) continue;
      float sa = a / 255.0f * tint.a;
      // Dividing by a undoes the weighting. Half opaque red and half transparent black give a
      // 127.5 and still full red.
      float sr = r / a / 255.0f * tint.r, sg = g / a / 255.0f * tint.g,
            sb = b / a / 255.0f * tint.b;
      uint8_t* p =
          &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      float da = p[3] / 255.0f;
      float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      // Source-over for straight alpha: both colours are weighted by their share of the result,
      // then divided by oa. The clamp catches tints above 1.
      auto mix = [&](uint8_t dst, float s) {
        return static_cast<uint8_t>(
            std::clamp((s * sa + dst / 255.0f * da * (1 - sa)) / oa, 0.0f, 1.0f) * 255 + 0.5f);
      };
      p[0] = mix(p[0], sr);
      p[1] = mix(p[1], sg);
      p[2] = mix(p[2], sb);
      p[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
    }
  }
  SDL_UnlockSurface(image);
  SDL_FreeSurface(image);
  return true;
}

}  // namespace engine
