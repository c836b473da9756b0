/*
 * Reduces an image to the longest single-colour run in each row and column, then answers rectangle
 * queries from those runs without the pixels. Of builds both tables in one pass. Each query first
 * checks the rectangle with Inside, since Spans indexes the tables unchecked, then has Spans test
 * that every line's run covers the asked range. A default or rejected image has zero size, so
 * every query on it fails.
 */
#include "engine/render/plain_runs.h"

#include <cstring>

namespace engine {

namespace {

// Copying bytes avoids any alignment demand on the pitch, and ColorOfPixel undoes it in the same
// byte order, so channels come out right on any endianness.
uint32_t PixelAt(const uint8_t* rgba, int pitchBytes, int x, int y) {
  uint32_t p;
  std::memcpy(&p, rgba + static_cast<size_t>(y) * pitchBytes + static_cast<size_t>(x) * 4, 4);
  return p;
}

Rgba8 ColorOfPixel(uint32_t p) {
  uint8_t b[4];
  std::memcpy(b, &p, 4);
  return {b[0], b[1], b[2], b[3]};
}

}  // namespace

PlainRuns PlainRuns::Of(const uint8_t* rgba, int width, int height, int pitchBytes) {
  PlainRuns out;
  if (!rgba || width <= 0 || height <= 0 || pitchBytes < width * 4) return out;
  out.width_ = width;
  out.height_ = height;
  out.rows_.resize(static_cast<size_t>(height));
  out.columns_.resize(static_cast<size_t>(width));
  // Columns are followed row by row (the current run of each), so the image is read in order.
  std::vector<int> columnStart(static_cast<size_t>(width), 0);
  std::vector<uint32_t> above(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    Run best;
    int start = 0;
    uint32_t current = PixelAt(rgba, pitchBytes, 0, y);
    for (int x = 0; x <= width; ++x) {
      // The extra step at x == width closes the row's last run without reading past the row.
      const uint32_t p = x < width ? PixelAt(rgba, pitchBytes, x, y) : ~current;
      if (x == width || p != current) {
        // Strictly longer, so the earliest run wins a tie. For A A B B B, [0,2) is kept at x = 2,
        // then replaced by [2,5) at x = 5.
        if (x - start > best.end - best.start) best = {start, x, ColorOfPixel(current)};
        start = x;
        current = p;
      }
      if (x == width) break;
      auto xi = static_cast<size_t>(x);
      if (y > 0 && p != above[xi]) {
        Run& col = out.columns_[xi];
        if (y - columnStart[xi] > col.end - col.start)
          col = {columnStart[xi], y, ColorOfPixel(above[xi])};
        columnStart[xi] = y;
      }
      above[xi] = p;
    }
    out.rows_[static_cast<size_t>(y)] = best;
  }
  // A column's last run meets no colour change below it, so it is closed here against the image
  // height.
  for (int x = 0; x < width; ++x) {
    auto xi = static_cast<size_t>(x);
    Run& col = out.columns_[xi];
    if (height - columnStart[xi] > col.end - col.start)
      col = {columnStart[xi], height, ColorOfPixel(above[xi])};
  }
  return out;
}

bool PlainRuns::Inside(int x, int y, int w, int h) const {
  return w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= width_ && y + h <= height_;
}

bool PlainRuns::Spans(const std::vector<Run>& runs, int first, int count, int from, int length,
                      std::vector<Rgba8>* out) {
  for (int i = first; i < first + count; ++i) {
    const Run& r = runs[static_cast<size_t>(i)];
    if (r.start > from || r.end < from + length) return false;
  }
  // Written only after every line has passed, so a failed query leaves the caller's vector as it
  // was.
  if (out) {
    out->clear();
    for (int i = first; i < first + count; ++i) out->push_back(runs[static_cast<size_t>(i)].color);
  }
  return true;
}

std::optional<Rgba8> PlainRuns::ColorOf(int x, int y, int w, int h) const {
  if (!Inside(x, y, w, h) || !Spans(rows_, y, h, x, w, nullptr)) return std::nullopt;
  const Rgba8 color = rows_[static_cast<size_t>(y)].color;
  for (int i = y + 1; i < y + h; ++i)
    if (!(rows_[static_cast<size_t>(i)].color == color)) return std::nullopt;
  return color;
}

bool PlainRuns::RowColors(int x, int y, int w, int h, std::vector<Rgba8>& out) const {
  return Inside(x, y, w, h) && Spans(rows_, y, h, x, w, &out);
}

bool PlainRuns::ColumnColors(int x, int y, int w, int h, std::vector<Rgba8>& out) const {
  return Inside(x, y, w, h) && Spans(columns_, x, w, y, h, &out);
}

}  // namespace engine
