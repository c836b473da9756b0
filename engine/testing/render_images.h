// Screenshots and image comparison for tests: grab the frame the render module drew (at any
// frame), load and save PNGs, and compare two images with a per-channel tolerance and a largest
// share of differing pixels, writing the actual image and a diff next to each other on failure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine::testing {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, top row first

  static std::optional<Image> FromSurface(SDL_Surface* surface);
  static std::optional<Image> LoadPng(const std::filesystem::path& file);
  bool SavePng(const std::filesystem::path& file) const;
  const uint8_t* Pixel(int x, int y) const {
    return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
};

// The last frame of the current app's render module; nullopt without one.
std::optional<Image> CaptureFrame();

struct CompareOptions {
  int tolerance = 8;                 // largest per-channel difference that still matches
  double maxDifferingShare = 0.002;  // share of pixels allowed beyond the tolerance
};

struct CompareResult {
  bool match = false;
  int differing = 0;
  double share = 0;
  int largestDelta = 0;
  std::string message;
};

// On a mismatch, and when diffPrefix is given, writes <prefix>.actual.png and <prefix>.diff.png
// (differing pixels red over a faded copy of the expected image).
CompareResult CompareImages(const Image& actual, const Image& expected,
                            const CompareOptions& options = {},
                            const std::filesystem::path& diffPrefix = {});

// Compares with a reference PNG. With DOODLEWIT_UPDATE_GOLDENS=1 in the environment the
// reference is (re)written from `actual` instead and the result matches.
CompareResult MatchGolden(const Image& actual, const std::filesystem::path& golden,
                          const CompareOptions& options, const std::filesystem::path& diffPrefix);

}  // namespace engine::testing
