#include "engine/render/blend_fill.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// x / 255 rounded down, exact for 0 <= x <= 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

struct Blend {
  uint32_t keep;              // 255 - a
  uint32_t addR, addG, addB;  // c * a / 255

  uint32_t Pixel(uint32_t p) const {
    return ((Div255(((p >> 16) & 255u) * keep) + addR) << 16) |
           ((Div255(((p >> 8) & 255u) * keep) + addG) << 8) | (Div255((p & 255u) * keep) + addB);
  }
};

void BlendRow(uint32_t* row, int n, const Blend& blend) {
  int i = 0;
#if defined(__SSE2__)
  // Two pixels per 16-bit lane group: bytes B, G, R, X; X is multiplied and added by 0.
  const auto keep = static_cast<short>(blend.keep);
  const __m128i mul = _mm_setr_epi16(keep, keep, keep, 0, keep, keep, keep, 0);
  const __m128i add =
      _mm_setr_epi16(static_cast<short>(blend.addB), static_cast<short>(blend.addG),
                     static_cast<short>(blend.addR), 0, static_cast<short>(blend.addB),
                     static_cast<short>(blend.addG), static_cast<short>(blend.addR), 0);
  const __m128i one = _mm_set1_epi16(1), zero = _mm_setzero_si128();
  auto lanes = [&](__m128i x) {
    x = _mm_mullo_epi16(x, mul);
    x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    return _mm_add_epi16(x, add);
  };
  for (; i + 4 <= n; i += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
    __m128i lo = lanes(_mm_unpacklo_epi8(p, zero));
    __m128i hi = lanes(_mm_unpackhi_epi8(p, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) row[i] = blend.Pixel(row[i]);
}

}  // namespace

void BlendFillXrgb8888(uint32_t* pixels, int pitchBytes, int w, int h, uint8_t r, uint8_t g,
                       uint8_t b, uint8_t a) {
  if (!pixels || w <= 0 || h <= 0) return;
  const Blend blend{255u - a, r * a / 255u, g * a / 255u, b * a / 255u};
  auto* row = reinterpret_cast<uint8_t*>(pixels);
  for (int y = 0; y < h; ++y, row += pitchBytes)
    BlendRow(reinterpret_cast<uint32_t*>(row), w, blend);
}

}  // namespace engine
