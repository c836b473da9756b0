/*
 * Fills rectangles of 32-bit pixels with one colour, blended or plain, or with a colour per
 * column. Each blend colour is first reduced to a keep factor and three addends, so a pixel costs
 * only a multiply, a division by 255 and an add. With SSE2 four pixels go at once and a scalar
 * loop finishes the row. Both paths do the same arithmetic, so a change to the rounding in one
 * must be made in the other.
 */
#include "engine/render/blend_fill.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// x / 255 rounded down, exact for 0 <= x <= 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// One pixel's blend: keep 255 - a of the frame, add c * a / 255. An opaque colour keeps
// nothing and adds itself; a clear one keeps all and adds nothing, so one formula serves all.
struct Blend {
  uint32_t keep;              // 255 - a
  uint32_t addR, addG, addB;  // c * a / 255

  // Channel 200 at alpha 128 gives keep 127 and add 25600 / 255 = 100; over a frame value of 255
  // the result is 127 + 100 = 227.
  static Blend Of(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {255u - a, r * a / 255u, g * a / 255u, b * a / 255u};
  }
  // Rounding down bounds the kept part by 255 - a and the added part by a, so a channel never
  // passes 255 or carries into its neighbour.
  uint32_t Pixel(uint32_t p) const {
    return ((Div255(((p >> 16) & 255u) * keep) + addR) << 16) |
           ((Div255(((p >> 8) & 255u) * keep) + addG) << 8) | (Div255((p & 255u) * keep) + addB);
  }
};

#if defined(__SSE2__)
// Two pixels per register in 16-bit lanes (bytes B, G, R, X; X multiplied and added by 0).
inline __m128i BlendLanes(__m128i x, __m128i mul, __m128i add) {
  // This is Div255 in 16-bit lanes. The largest product, 65025, plus 1 and 254 makes 65280, which
  // still fits unsigned; the shifts must therefore be logical, not arithmetic.
  const __m128i one = _mm_set1_epi16(1);
  x = _mm_mullo_epi16(x, mul);
  x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
  return _mm_add_epi16(x, add);
}
inline __m128i PixelLanes(const Blend& b) {
  const auto keep = static_cast<short>(b.keep);
  // The zero in every fourth lane is what clears the unused top byte.
  return _mm_setr_epi16(keep, keep, keep, 0, keep, keep, keep, 0);
}
inline __m128i AddLanes(const Blend& b) {
  return _mm_setr_epi16(static_cast<short>(b.addB), static_cast<short>(b.addG),
                        static_cast<short>(b.addR), 0, static_cast<short>(b.addB),
                        static_cast<short>(b.addG), static_cast<short>(b.addR), 0);
}
#endif

void BlendRow(uint32_t* row, int n, const Blend& blend) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i mul = PixelLanes(blend), add = AddLanes(blend), zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    __m128i lo = BlendLanes(_mm_unpacklo_epi8(p, zero), mul, add);
    __m128i hi = BlendLanes(_mm_unpackhi_epi8(p, zero), mul, add);
    // Lanes hold at most 255 here, so the saturating pack changes no value.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
  }
#endif
  // For n = 10 the vector loop does 8 pixels and this one the last 2; without SSE2 it does them
  // all.
  for (; i < n; ++i) row[i] = blend.Pixel(row[i]);
}

}  // namespace

void BlendFillXrgb8888(uint32_t* pixels, int pitchBytes, int w, int h, uint8_t r, uint8_t g,
                       uint8_t b, uint8_t a) {
  if (!pixels || w <= 0 || h <= 0) return;
  const Blend blend = Blend::Of(r, g, b, a);
  auto* row = reinterpret_cast<uint8_t*>(pixels);
  // The pitch is in bytes, hence the byte pointer; padding past w is not touched.
  for (int y = 0; y < h; ++y, row += pitchBytes)
    BlendRow(reinterpret_cast<uint32_t*>(row), w, blend);
}

void FillXrgb8888(uint32_t* pixels, int pitchBytes, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  if (!pixels || w <= 0 || h <= 0) return;
  const uint32_t color = (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  auto* row = reinterpret_cast<uint8_t*>(pixels);
  for (int y = 0; y < h; ++y, row += pitchBytes)
    std::fill_n(reinterpret_cast<uint32_t*>(row), w, color);
}

void FillColumnsXrgb8888(uint32_t* pixels, int pitchBytes, int h, std::span<const Rgba8> columns) {
  const int w = static_cast<int>(columns.size());
  if (!pixels || w <= 0 || h <= 0) return;
  // Kept per thread between calls so its memory is reused.
  static thread_local std::vector<Blend> blends;
  blends.clear();
  for (const Rgba8& c : columns) blends.push_back(Blend::Of(c.r, c.g, c.b, c.a));
#if defined(__SSE2__)
  // Each pair of columns' multipliers and additions in lanes, made once for all rows.
  struct alignas(16) Pair {
    // The 16-byte alignment is required by the aligned loads in the lambda below.
    int16_t mul[8], add[8];
  };
  static thread_local std::vector<Pair> pairs;
  // An odd last column gets no pair and goes through Pixel. With w = 7 there are 3 pairs; columns
  // 0 to 3 use pairs 0 and 1, and columns 4 to 6 are done singly.
  pairs.resize(static_cast<size_t>(w / 2));
  for (size_t k = 0; k < pairs.size(); ++k) {
    const Blend &p = blends[2 * k], &q = blends[2 * k + 1];
    auto s = [](uint32_t v) { return static_cast<int16_t>(v); };
    pairs[k] = {{s(p.keep), s(p.keep), s(p.keep), 0, s(q.keep), s(q.keep), s(q.keep), 0},
                {s(p.addB), s(p.addG), s(p.addR), 0, s(q.addB), s(q.addG), s(q.addR), 0}};
  }
  auto lanes = [&](int pair, __m128i x) {
    const Pair& p = pairs[static_cast<size_t>(pair)];
    return BlendLanes(x, _mm_load_si128(reinterpret_cast<const __m128i*>(p.mul)),
                      _mm_load_si128(reinterpret_cast<const __m128i*>(p.add)));
  };
#endif
  auto* row = reinterpret_cast<uint8_t*>(pixels);
  for (int y = 0; y < h; ++y, row += pitchBytes) {
    auto* px = reinterpret_cast<uint32_t*>(row);
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= w; i += 4) {
      __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + i));
      // Pair i / 2 covers columns i and i + 1, so at i = 4 the low half takes pair 2 and the high
      // half pair 3.
      __m128i lo = lanes(i / 2, _mm_unpacklo_epi8(p, zero));
      __m128i hi = lanes(i / 2 + 1, _mm_unpackhi_epi8(p, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(px + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < w; ++i) px[i] = blends[static_cast<size_t>(i)].Pixel(px[i]);
  }
}

}  // namespace engine
