// A see-through rectangle fill over the headless frame's pixels, the same to the bit as SDL's
// software renderer blends it (per channel: dst * (255 - a) / 255 + c * a / 255, the unused top
// byte cleared), several pixels at a time. A popup's full-screen dim costs SDL's per-pixel loop
// more than the rest of the frame.
#pragma once

#include <cstdint>

namespace engine {

// Blends colour (r, g, b) at alpha `a` over `w` x `h` pixels of an XRGB8888 image (SDL's
// RGB888) from `pixels` (its top-left pixel, `pitchBytes` a row).
void BlendFillXrgb8888(uint32_t* pixels, int pitchBytes, int w, int h, uint8_t r, uint8_t g,
                       uint8_t b, uint8_t a);

}  // namespace engine
