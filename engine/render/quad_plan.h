// How the render context hands quads to SDL cheaply: which quads are plain upright rectangles
// (drawn as rectangle fills), and the part of a textured quad that can show on the target
// (copied through SDL's scaled and rotated copy with its texel rectangle cut to match, since
// the software renderer scales a copy into a temporary image of its whole unclipped size).
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/render_context.h"

namespace engine {

// The corners of one quad, in any order.
using QuadCorners = std::array<const Vertex*, 4>;

// The rectangle and colour of a quad whose corners are the corners of one axis-aligned
// rectangle in one colour, met along a diagonal (so it covers the rectangle once).
struct UprightFill {
  Rect rect;
  Color color;
};
std::optional<UprightFill> AsUprightFill(const QuadCorners& quad);

struct TexelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const TexelRect&) const = default;
};

struct CopyPlan {
  // NotARect: the UVs are not the corners of one UV rectangle (draw it some other way);
  // Nothing: no texel of it lands on the target.
  enum class Kind { NotARect, Nothing, Copy } kind = Kind::NotARect;
  TexelRect src;
  Rect dst;               // before the turn, centred on the centre of the (cut) quad
  float angle = 0;        // degrees, clockwise on the target (y down), about the centre of dst
  bool mirrored = false;  // flipped vertically before the turn
  Color tint;             // the corners' colours, averaged
};

// The copy of `quad` (of a texW x texH texture) restricted to the texels whose image can reach
// `clip`, in target pixels.
CopyPlan PlanTexturedCopy(const QuadCorners& quad, int texW, int texH, Rect clip);

}  // namespace engine
