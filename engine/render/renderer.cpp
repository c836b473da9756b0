/*
 * Keeps the table of sorting layer names and the list of enabled renderers, and supplies the
 * comparison that orders them. A renderer enters the list in OnEnable and leaves it in OnDisable,
 * remembering its own slot so that removal needs no search. List order therefore means nothing;
 * drawing order comes from DrawsBefore.
 */
#include "engine/render/renderer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <set>

namespace engine {

namespace {
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names{"Default"};
  return names;
}
// Layer values are offsets from this index: with Back, Default, Front it is 1, so Back is -1,
// Default 0 and Front 1.
int DefaultIndex() {
  auto& n = LayerNames();
  return static_cast<int>(std::find(n.begin(), n.end(), "Default") - n.begin());
}
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
uint64_t gRendererSequence = 0;
}  // namespace

Rect PointBounds(std::span<const Vec2> points) {
  if (points.empty()) return {};
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (const Vec2& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect TransformedBounds(const Matrix2D& m, Rect r) {
  // All four corners are needed, since a rotation can make any of them the extreme: a 2 by 2
  // square turned 45 degrees has bounds about 2.83 wide.
  const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.xMax(), r.yMax()}),
                     m.Apply({r.x, r.yMax()})};
  return PointBounds(c);
}

// Renderers store the number, not the name, so values resolved before this call are not updated.
void SortingLayer::Define(const std::vector<std::string>& backToFront) {
  auto& n = LayerNames();
  n = backToFront;
  if (std::find(n.begin(), n.end(), "Default") == n.end()) n.insert(n.begin(), "Default");
}

int SortingLayer::NameToValue(std::string_view name) {
  auto& n = LayerNames();
  auto it = std::find(n.begin(), n.end(), name);
  if (it == n.end()) {
    static std::set<std::string, std::less<>> logged;
    if (logged.insert(std::string(name)).second)
      spdlog::warn("unknown sorting layer '{}'", std::string(name));
    return 0;
  }
  return static_cast<int>(it - n.begin()) - DefaultIndex();
}

std::string SortingLayer::ValueToName(int value) {
  auto& n = LayerNames();
  int i = value + DefaultIndex();
  if (i < 0 || i >= static_cast<int>(n.size())) return {};
  return n[static_cast<size_t>(i)];
}

Renderer::Renderer() : sequence_(++gRendererSequence) {}

// Inside a destructor this call reaches Renderer's own OnDisable, not a subclass override. It does
// nothing if the renderer has already left the list.
Renderer::~Renderer() { OnDisable(); }

void Renderer::OnEnable() {
  if (registryIndex_ >= 0) return;
  auto& r = Registry();
  registryIndex_ = static_cast<int>(r.size());
  r.push_back(this);
}

void Renderer::OnDisable() {
  if (registryIndex_ < 0) return;
  auto& r = Registry();
  // The last entry fills the gap: removing A from A, B, C leaves C, B, with C's slot now 0. When
  // this renderer is itself last, both writes are harmless, but the reset to -1 must come after
  // them.
  Renderer* last = r.back();
  r[static_cast<size_t>(registryIndex_)] = last;
  last->registryIndex_ = registryIndex_;
  r.pop_back();
  registryIndex_ = -1;
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

float Renderer::sortingZ() const { return transform()->position().z; }

bool Renderer::DrawsBefore(const Renderer* a, const Renderer* b) {
  if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  float za = a->sortingZ(), zb = b->sortingZ();
  if (za != zb) return za > zb;  // farther from the camera (larger z) first
  return a->sequence_ < b->sequence_;
}

}  // namespace engine
