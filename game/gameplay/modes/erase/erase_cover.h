// The cover of an Erase picture: its cover parts (the slots named "cover...") as the view
// shows them now, laid into pixels over the smallest world rectangle that holds them, so a
// painter in erasing mode can rub them away; and the view told to leave them out, since the
// painter shows them from then on.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class SkeletonAnimation;
}

struct CoverPixels {
  engine::Rect world;  // empty when the picture has no cover
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, top row first
};

// Shows every part of the view (its cover too), poses it, and draws the cover at
// `pixelsPerUnit`.
CoverPixels DrawCover(engine::SkeletonAnimation& view, float pixelsPerUnit);
// The view leaves its cover parts out.
void HideCover(engine::SkeletonAnimation& view);
