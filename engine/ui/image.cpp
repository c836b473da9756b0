/*
 * Turns an image's settings into quads and fans in a UiMesh. PopulateMesh reads the sprite and
 * rectangle, then hands over to one of two builders: the nine-part one when the image is sliced,
 * else the one for whole and partly filled images. The builders keep no state and work only from
 * their arguments.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Shrinks `r` to `aspect`, keeping the pivot's place.
Rect FitAspect(const Rect& r, float aspect, Vec2 pivot) {
  // An aspect of 0 means there is no shape to keep, and an empty rectangle would divide by zero
  // below.
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  Rect out = r;
  // Too wide, so the width shrinks: 200 x 100 at aspect 1 becomes 100 wide, and a pivot x of 0.5
  // moves the left edge in by 50, while 0 leaves it in place.
  if (r.width / r.height > aspect) {
    out.width = r.height * aspect;
    out.x = r.x + (r.width - out.width) * pivot.x;
  } else {
    out.height = r.width / aspect;
    out.y = r.y + (r.height - out.height) * pivot.y;
  }
  return out;
}

// The part of `r` swept from the start direction by `amount` of a full turn, as a fan around
// the centre: the start ray's exit point, the corners passed, the end ray's exit point.
std::vector<Vec2> RadialPolygon(const Rect& r, int origin, float amount, bool clockwise) {
  // Degrees run counterclockwise from the right, with y up. An origin outside 0..3 is clamped to
  // the nearest valid one.
  static const float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  Vec2 c = r.center();
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  float start = kStart[std::clamp(origin, 0, 3)];
  float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
  auto exitPoint = [&](float deg) {
    float a = deg * kDeg2Rad, dx = std::cos(a), dy = std::sin(a);
    // The ray leaves through the side it reaches first, hence the smaller distance. A ray parallel
    // to a side gets a huge distance instead of a division by zero.
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return Vec2{c.x + dx * t, c.y + dy * t};
  };
  std::vector<Vec2> pts{c, exitPoint(start)};
  // Corner directions measured from the start, in the sweep's sense.
  const Vec2 corners[4] = {{r.xMax(), r.yMax()}, {r.x, r.yMax()}, {r.x, r.y}, {r.xMax(), r.y}};
  std::vector<std::pair<float, Vec2>> passed;
  for (Vec2 k : corners) {
    float deg = std::atan2(k.y - c.y, k.x - c.x) * kRad2Deg;
    float rel = clockwise ? start - deg : deg - start;
    // Adding two turns keeps fmod's input positive: start 180 and corner -135, counterclockwise,
    // give -315, then 405, then 45.
    rel = std::fmod(rel + 720.0f, 360.0f);
    // A quarter clockwise from the top of a square passes only the top right corner (45 of 90
    // degrees). A corner right on the end ray is left out, as the exit point already stands there.
    if (rel > 0 && rel < std::fabs(sweep)) passed.emplace_back(rel, k);
  }
  // Corners were gathered in a fixed order, but the fan needs them in the order of the sweep.
  std::sort(passed.begin(), passed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& p : passed) pts.push_back(p.second);
  pts.push_back(exitPoint(start + sweep));
  return pts;
}

}  // namespace

void BuildSlicedMesh(const Rect& r, Vec2 native, const SliceBorder& border, Color color,
                     UiMesh& mesh) {
  if (native.x <= 0 || native.y <= 0) {
    mesh.AddQuad(r, {0, 0, 1, 1}, color);
    return;
  }
  // One axis: the cut positions on screen and in the texture (0..1).
  auto cuts = [](float start, float length, float nativeLength, float lo, float hi, float* pos,
                 float* uv) {
    lo = std::max(lo, 0.0f);
    hi = std::max(hi, 0.0f);
    // Borders of 20 and 40 on a length of 30 shrink by 0.5 to 10 and 20, so they meet and the
    // middle vanishes. The texture cuts below use the unshrunk borders, so the whole corner
    // picture is squeezed rather than cropped.
    float shrink = lo + hi > length && lo + hi > 0 ? length / (lo + hi) : 1.0f;
    pos[0] = start;
    pos[1] = start + lo * shrink;
    pos[2] = start + length - hi * shrink;
    pos[3] = start + length;
    uv[0] = 0;
    uv[1] = std::min(lo / nativeLength, 1.0f);
    // Keeps the cuts in order when the borders together exceed the sprite's own size.
    uv[2] = std::max(1.0f - hi / nativeLength, uv[1]);
    uv[3] = 1;
  };
  float x[4], u[4], y[4], v[4];
  cuts(r.x, r.width, native.x, border.left, border.right, x, u);
  cuts(r.y, r.height, native.y, border.bottom, border.top, y, v);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect part{x[i], y[j], x[i + 1] - x[i], y[j + 1] - y[j]};
      // A zero border or a vanished middle leaves parts without area.
      if (part.width <= 0 || part.height <= 0) continue;
      mesh.AddQuad(part, {u[i], v[j], u[i + 1] - u[i], v[j + 1] - v[j]}, color);
    }
}

void BuildImageMesh(const Rect& rect, float aspect, Vec2 pivot, const FillSettings& fill,
                    const Rect& uv, Color color, UiMesh& mesh) {
  Rect r = fill.preserveAspect ? FitAspect(rect, aspect, pivot) : rect;
  if (fill.type == ImageType::Simple) {
    mesh.AddQuad(r, uv, color);
    return;
  }
  float amount = mathf::Clamp01(fill.amount);
  if (amount <= 0) return;
  switch (fill.method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      // Cut the rectangle (and its texture part) along one axis, from the origin's end.
      bool x = fill.method == FillMethod::Horizontal;
      // Takes its rectangle by value and is used for both position and texture, so the picture is
      // uncovered, not squeezed. At width 200, amount 0.25 and origin 1, the length is 50 and the
      // start moves by 150.
      auto cut = [&](Rect r2) {
        float& pos = x ? r2.x : r2.y;
        float& len = x ? r2.width : r2.height;
        float full = len;
        len *= amount;
        if (fill.origin == 1) pos += full - len;
        return r2;
      };
      mesh.AddQuad(cut(r), cut(uv), color);
      break;
    }
    case FillMethod::Radial360:
      if (amount >= 1) {
        mesh.AddQuad(r, uv, color);
      } else {
        mesh.AddFan(RadialPolygon(r, fill.origin, amount, fill.clockwise), r, uv, color);
      }
      break;
  }
}

bool Image::sliced() const {
  return fill_.type == ImageType::Sliced && sprite_.valid() && !border_.empty();
}

void Image::PopulateMesh(UiMesh& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (sliced()) {
    BuildSlicedMesh(rt->rect(), sprite_.textureRect().size(), border_, drawColor(), mesh);
    return;
  }
  // Stays 0 without a sprite, so a plain colour fills the whole rectangle even with preserveAspect
  // on.
  float aspect = 0;
  if (sprite_.valid()) {
    Rect tr = sprite_.textureRect();
    if (tr.height > 0) aspect = tr.width / tr.height;
  }
  BuildImageMesh(rt->rect(), aspect, rt->pivot(), fill_, {0, 0, 1, 1}, drawColor(), mesh);
}

Vec2 Image::PreferredSize() const {
  return sprite_.valid() ? sprite_.textureRect().size() : Vec2{};
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_.valid()) return;
  Vec2 size = sprite_.textureRect().size();
  rt->SetSizeWithCurrentAnchors(Axis::Horizontal, size.x);
  rt->SetSizeWithCurrentAnchors(Axis::Vertical, size.y);
}

}  // namespace engine::ui
