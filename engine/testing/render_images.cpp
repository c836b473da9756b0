/*
 * Turns SDL surfaces into tightly packed RGBA images and judges two such images pixel by pixel.
 * Surfaces from a PNG or from the render module both pass through FromSurface, so the comparison
 * can index bytes without asking about pixel formats. MatchGolden either rewrites the reference or
 * loads it and hands over to CompareImages. Failures come back as nullopt, false or a message in
 * the result.
 */
#include "engine/testing/render_images.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/render_module.h"

namespace engine::testing {

std::optional<Image> Image::FromSurface(SDL_Surface* surface) {
  if (!surface) return std::nullopt;
  // RGBA32 means the bytes lie in memory as R, G, B, A on any endianness. The conversion makes a
  // new surface, freed below; the one passed in stays the caller's.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return std::nullopt;
  Image img;
  img.width = s->w;
  img.height = s->h;
  img.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
  SDL_LockSurface(s);
  // Copied row by row because a surface's pitch may be larger than width * 4, while rgba has no
  // padding between rows.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(img.rgba.data() + static_cast<size_t>(y) * s->w * 4,
                static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return img;
}

std::optional<Image> Image::LoadPng(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s) return std::nullopt;
  auto img = FromSurface(s);
  SDL_FreeSurface(s);
  return img;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  if (width <= 0 || height <= 0) return false;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // The surface borrows rgba's memory instead of copying it, so freeing the surface leaves the
  // vector alone. The const_cast is there because SDL takes a non-const pointer; saving just reads
  // the pixels.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::optional<Image> CaptureFrame() {
  RenderModule* m = RenderModule::Current();
  if (!m) return std::nullopt;
  SDL_Surface* s = m->CaptureFrame();
  auto img = Image::FromSurface(s);
  if (s) SDL_FreeSurface(s);
  return img;
}

CompareResult CompareImages(const Image& actual, const Image& expected,
                            const CompareOptions& options,
                            const std::filesystem::path& diffPrefix) {
  CompareResult r;
  // Without equal sizes there is no pixel to pixel mapping, so match stays false, the counts stay
  // 0 and no diff image is made.
  if (actual.width != expected.width || actual.height != expected.height) {
    r.message = "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
                " differs from " + std::to_string(expected.width) + "x" +
                std::to_string(expected.height);
    if (!diffPrefix.empty()) actual.SavePng(diffPrefix.string() + ".actual.png");
    return r;
  }
  Image diff = expected;
  size_t n = static_cast<size_t>(actual.width) * actual.height;
  for (size_t i = 0; i < n; ++i) {
    // The worst of the four channels decides, alpha included: (10, 20, 30, 255) against (10, 32,
    // 30, 255) gives 12, which is over a tolerance of 8.
    int delta = 0;
    for (int c = 0; c < 4; ++c)
      delta =
          std::max(delta, std::abs(int(actual.rgba[i * 4 + c]) - int(expected.rgba[i * 4 + c])));
    r.largestDelta = std::max(r.largestDelta, delta);
    uint8_t* d = diff.rgba.data() + i * 4;
    if (delta > options.tolerance) {
      ++r.differing;
      d[0] = 255, d[1] = 0, d[2] = 0, d[3] = 255;
    } else {
      // Squeezes each channel into 160..223 (0 gives 160, 255 gives 63 + 160), so red marks stand
      // out.
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(d[c] / 4 + 160);
      d[3] = 255;
    }
  }
  r.share = n ? static_cast<double>(r.differing) / static_cast<double>(n) : 0.0;
  // The limit itself still passes: with 0.002, a 100x100 image may have 20 differing pixels but
  // not 21.
  r.match = r.share <= options.maxDifferingShare;
  r.message = std::to_string(r.differing) + " pixels (" + std::to_string(r.share * 100) +
              " %) differ by more than " + std::to_string(options.tolerance) +
              "; largest difference " + std::to_string(r.largestDelta);
  if (!r.match && !diffPrefix.empty()) {
    actual.SavePng(diffPrefix.string() + ".actual.png");
    diff.SavePng(diffPrefix.string() + ".diff.png");
    r.message += "; wrote " + diffPrefix.string() + ".actual.png and .diff.png";
  }
  return r;
}

CompareResult MatchGolden(const Image& actual, const std::filesystem::path& golden,
                          const CompareOptions& options, const std::filesystem::path& diffPrefix) {
  const char* update = std::getenv("DOODLEWIT_UPDATE_GOLDENS");
  if (update && std::string(update) == "1") {
    CompareResult r;
    r.match = actual.SavePng(golden);
    r.message =
        r.match ? "reference written: " + golden.string() : "cannot write " + golden.string();
    return r;
  }
  auto expected = Image::LoadPng(golden);
  if (!expected) {
    CompareResult r;
    if (!diffPrefix.empty()) actual.SavePng(diffPrefix.string() + ".actual.png");
    r.message = "no reference image " + golden.string() +
                " (run with DOODLEWIT_UPDATE_GOLDENS=1 to write it)";
    return r;
  }
  return CompareImages(actual, *expected, options, diffPrefix);
}

}  // namespace engine::testing
