// A one-to-one, colour-modulated, blended copy of RGBA pixels onto the headless frame, the same
// to the bit as SDL 2.26's software renderer makes it (its generic per-pixel blitter: texel
// times the colour and alpha over 255, the colour times its alpha over 255, then
// dst * (255 - a) / 255 added; the unused top byte cleared). SDL takes that path for every
// label, a label's glyphs being white pixels it modulates by the label's colour; here the
// clear pixels around the glyphs cost next to nothing.
#pragma once

#include <cstdint>

namespace engine {

// Copies `w` x `h` RGBA32 pixels (bytes R, G, B, A; `srcPitch` bytes a row) from `src` onto an
// XRGB8888 image from `dst` (its top-left pixel, `dstPitch` bytes a row), modulated by colour
// (r, g, b) and alpha `a`.
void ModulatedCopyXrgb8888(uint32_t* dst, int dstPitch, const uint8_t* src, int srcPitch, int w,
                           int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace engine
