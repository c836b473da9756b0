// Images laid into paint pixels on the CPU, so a cover made of picture parts can be rubbed
// away by an erasing brush: an image file (PNG, or SVG rasterised at the size it lands) drawn
// on a quad of a surface's world rectangle, blended over what the pixels hold.
//
//   std::vector<uint8_t> cover(w * h * 4, 0);
//   DrawImageInto(cover, w, h, surface.worldRect(), "Pictures/Puppy/cover", corners);
//   surface.SetCoverPixels(std::move(cover));
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// `rgba` holds width x height straight-alpha pixels over the world rectangle `world`, top row
// first. `corners` are the image's world corners: top-left, top-right, bottom-right,
// bottom-left. False (logged once per path) when the image does not load.
bool DrawImageInto(std::vector<uint8_t>& rgba, int width, int height, Rect world,
                   std::string_view resourcePath, const std::array<Vec2, 4>& corners,
                   Color tint = Color::White());

}  // namespace engine
