/*
 * Blends modulated RGBA pixels over an opaque frame in integer arithmetic, row by row, with both
 * pitches counted in bytes.
 */
#include "engine/render/modulated_copy.h"

namespace engine {

void ModulatedCopyXrgb8888(uint32_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int w,
                           int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (!dst || !src || w <= 0 || h <= 0) return;
  auto* dstRow = reinterpret_cast<uint8_t*>(dst);
  for (int y = 0; y < h; ++y, dstRow += dstPitch, src += srcPitch) {
    auto* out = reinterpret_cast<uint32_t*>(dstRow);
    const uint8_t* in = src;
    for (int x = 0; x < w; ++x, in += 4) {
      const uint32_t sa = in[3] * uint32_t{a} / 255u;
      if (sa == 0) continue;  // adds nothing: the frame keeps its pixel
      uint32_t sr = in[0] * uint32_t{r} / 255u, sg = in[1] * uint32_t{g} / 255u,
               sb = in[2] * uint32_t{b} / 255u;
      // At full alpha this scaling would change nothing, so it is skipped.
      if (sa < 255) {
        sr = sr * sa / 255u;
        sg = sg * sa / 255u;
        sb = sb * sa / 255u;
      }
      const uint32_t keep = 255u - sa, p = out[x];
      // Each division truncates, so colour is at most sa and the kept part at most 255 - sa: no
      // channel carries into its neighbour. Colour 200 at alpha 128 over 100 gives 100 + 49 = 149.
      const uint32_t dr = sr + ((p >> 16) & 255u) * keep / 255u;
      const uint32_t dg = sg + ((p >> 8) & 255u) * keep / 255u;
      const uint32_t db = sb + (p & 255u) * keep / 255u;
      out[x] = (dr << 16) | (dg << 8) | db;
    }
  }
}

}  // namespace engine
