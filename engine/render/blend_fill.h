// Rectangle fills over the headless frame's pixels, the same to the bit as SDL's software
// renderer makes them (see-through: per channel dst * (255 - a) / 255 + c * a / 255; opaque or
// unblended: the colour; the unused top byte cleared), several pixels at a time. A popup's
// full-screen dim costs SDL's per-pixel loop more than the rest of the frame, and SDL's plain
// fill writes past the cache, so the next drawing over it reads the frame back from memory.
#pragma once

#include <cstdint>
#include <span>

#include "engine/render/plain_runs.h"

namespace engine {

// Blends colour (r, g, b) at alpha `a` over `w` x `h` pixels of an XRGB8888 image (SDL's
// RGB888) from `pixels` (its top-left pixel, `pitchBytes` a row).
void BlendFillXrgb8888(uint32_t* pixels, int pitchBytes, int w, int h, uint8_t r, uint8_t g,
                       uint8_t b, uint8_t a);
// Writes colour (r, g, b) over them, as an unblended fill does.
void FillXrgb8888(uint32_t* pixels, int pitchBytes, int w, int h, uint8_t r, uint8_t g, uint8_t b);
// Each column its own colour (`columns`: one per column, straight alpha), as a one-pixel-wide
// fill of that colour each would put it: opaque written, see-through blended, clear left.
void FillColumnsXrgb8888(uint32_t* pixels, int pitchBytes, int h, std::span<const Rgba8> columns);

}  // namespace engine
