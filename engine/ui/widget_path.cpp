/*
 * Finds scene objects by a slash-separated path and turns them into screen points. FindWidget
 * splits the path and hands it to a Walker, whose Walk matches steps from an object already
 * matched while Below searches a whole subtree for the next name; the two call each other and
 * backtrack on a dead end. ShownWidgetScreenPoint joins the search to the position lookup.
 */
#include "engine/ui/widget_path.h"

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_update.h"

namespace engine::ui {

namespace {

constexpr std::string_view kAnyDepth = "...";

// Empty pieces are dropped, so "/A//B/" gives A and B. The parts are views into `path` and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t pos = 0;
  while (pos <= path.size()) {
    size_t slash = path.find('/', pos);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > pos) parts.push_back(path.substr(pos, slash - pos));
    pos = slash + 1;
  }
  return parts;
}

struct Walker {
  const std::vector<std::string_view>& steps;
  bool shownOnly;

  bool Passable(const GameObject* g) const {
    return g->IsAlive() && (!shownOnly || g->activeInHierarchy());
  }

  // Follows steps[i..] from `at`, which has matched the step before them.
  GameObject* Walk(GameObject* at, size_t i) const {
    if (i == steps.size()) return at;
    if (steps[i] == kAnyDepth) {
      // A closing "..." asks for nothing further, so the object reached so far is the answer.
      if (i + 1 == steps.size()) return at;
      GameObject* found = nullptr;
      for (auto& child : at->children()) {
        found = Below(child.get(), i + 1);
        if (found) break;
      }
      return found;
    }
    for (auto& child : at->children()) {
      if (!Passable(child.get()) || child->name() != steps[i]) continue;
      // A child with the right name but no match below it does not end the search; a later sibling
      // of the same name is tried.
      if (GameObject* r = Walk(child.get(), i + 1)) return r;
    }
    return nullptr;
  }

  // `g` or anything below it named steps[i], followed by the steps after it.
  GameObject* Below(GameObject* g, size_t i) const {
    if (!Passable(g)) return nullptr;
    if (g->name() == steps[i])
      if (GameObject* r = Walk(g, i + 1)) return r;
    for (auto& child : g->children())
      if (GameObject* r = Below(child.get(), i)) return r;
    return nullptr;
  }
};

}  // namespace

GameObject* FindWidget(std::string_view path, bool shownOnly) {
  std::vector<std::string_view> steps = Split(path);
  size_t first = 0;
  while (first < steps.size() && steps[first] == kAnyDepth) ++first;
  if (first == steps.size()) return nullptr;
  GameObject* found = nullptr;
  // Active objects are searched first, so a shown widget wins over a hidden namesake that stands
  // earlier in the tree.
  for (bool activePass : {true, false}) {
    if (!activePass && shownOnly) break;
    Walker walker{steps, activePass};
    Scene::ForEachRoot([&](GameObject* root) {
      found = walker.Below(root, first);
      return found == nullptr;
    });
    if (found) break;
  }
  return found;
}

Vec2 WidgetScreenCenter(const GameObject* widget) {
  if (!widget) return {};
  // Brings layout up to date first, so rows added this frame are measured where they will be
  // placed.
  UpdateCanvases();
  RectTransform* rt = RectOf(widget);
  if (!rt) {
    Camera* cam = Camera::main();
    Vec3 world = widget->transform()->position();
    return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
  }
  Canvas* canvas = rt->canvas();
  Vec3 world = rt->WorldPointAt({0.5f, 0.5f});
  return canvas ? canvas->WorldToScreen(world) : world.xy();
}

std::optional<Vec2> ShownWidgetScreenPoint(std::string_view path) {
  GameObject* widget = FindWidget(path, true);
  if (!widget) return std::nullopt;
  Vec2 p = WidgetScreenCenter(widget);
  Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Only the centre is tested: a widget partly on the screen with its centre outside gives none.
  if (!screen.Contains(p)) return std::nullopt;
  return p;
}

}  // namespace engine::ui
