// The longest run of one colour in each row and in each column of an image. A copy whose texels
// are one colour along a whole axis is a fill per row or column, or one fill: the middle of a
// sliced panel stretched over half the screen is one plain rectangle, and its edges, stretched
// one way only, are a few lines of one colour each. What it keeps is a few bytes per row and per
// column, whatever the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Straight RGBA, as the bytes of an RGBA32 pixel.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

class PlainRuns {
 public:
  PlainRuns() = default;
  // Scans `rgba` (RGBA32 bytes, `pitchBytes` a row).
  static PlainRuns Of(const uint8_t* rgba, int width, int height, int pitchBytes);

  // The answers below hold only where a row's (a column's) longest run covers the rectangle's
  // span; where another run, or detail, is in the way they give none, and callers draw the
  // ordinary way. An empty rectangle or one past the image gives none too.

  // The one colour of every texel of the rectangle.
  std::optional<Rgba8> ColorOf(int x, int y, int w, int h) const;
  // Each row's one colour across the rectangle, top first; false (out untouched) otherwise.
  bool RowColors(int x, int y, int w, int h, std::vector<Rgba8>& out) const;
  // Each column's one colour down the rectangle, left first.
  bool ColumnColors(int x, int y, int w, int h, std::vector<Rgba8>& out) const;

 private:
  struct Run {
    int start = 0, end = 0;  // [start, end)
    Rgba8 color;
  };
  static bool Spans(const std::vector<Run>& runs, int first, int count, int from, int length,
                    std::vector<Rgba8>* out);
  bool Inside(int x, int y, int w, int h) const;
  int width_ = 0, height_ = 0;
  std::vector<Run> rows_, columns_;
};

}  // namespace engine
