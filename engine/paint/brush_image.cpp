// Brush masks from image files: apart from the stamping so that logic-only code need not pull
// in image decoding.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/paint/paint_surface.h"
#include "engine/resources/resources.h"

namespace engine {

BrushMask BrushMask::FromImage(std::string_view resourcePath) {
  auto file = Resources::Resolve(resourcePath, {".png", ".svg"});
  SDL_Surface* loaded = file ? IMG_Load(file->string().c_str()) : nullptr;
  if (!loaded) {
    spdlog::warn("brush {}: missing or unreadable image; a round brush is used", resourcePath);
    return Round();
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return Round();
  // Square masks: the image is centred in a square of its larger side.
  int size = std::max(rgba->w, rgba->h);
  std::vector<float> a(static_cast<size_t>(size) * static_cast<size_t>(size), 0.0f);
  int ox = (size - rgba->w) / 2, oy = (size - rgba->h) / 2;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      a[static_cast<size_t>((y + oy) * size + x + ox)] = row[x * 4 + 3] / 255.0f;
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return BrushMask(size, std::move(a));
}

}  // namespace engine
