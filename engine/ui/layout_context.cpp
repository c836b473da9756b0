/*
 * Holds the state shared while one layout is built or one live tree is copied, and converts
 * between JSON and engine values. Paths are resolved against the tree under root_, so SetRoot has
 * to come before absolute paths are used. Work that needs objects not yet created is queued with
 * Defer and run by RunDeferred. Values that JSON cannot carry are kept in externals_, with a
 * numbered marker in their place.
 */
#include "engine/ui/layout_context.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::ui::detail {

// Only records the message; the caller carries on, and failed() is true from the first error. Warn
// logs at once and leaves failed() as it was.
void LayoutContext::Error(const std::string& nodePath, const std::string& message) {
  errors_.push_back(fmt::format("{}: node '{}': {}", source_, nodePath, message));
}

void LayoutContext::Warn(const std::string& nodePath, const std::string& message) {
  spdlog::warn("{}: node '{}': {}", source_, nodePath, message);
}

std::string LayoutContext::PathOf(const GameObject* go) const {
  std::string path;
  // Built from the object upwards: "ButtonPlay", then "Panel/ButtonPlay", then
  // "WinPopup/Panel/ButtonPlay". The root's own name is added before the loop stops, and whatever
  // the root hangs under is left out. A null object gives an empty path.
  for (const GameObject* g = go; g; g = g->parent()) {
    path = path.empty() ? g->name() : g->name() + "/" + path;
    if (g == root_) break;
  }
  return path;
}

GameObject* LayoutContext::Resolve(GameObject* from, std::string_view path) const {
  GameObject* cur = from;
  if (!path.empty() && path.front() == '/') {
    cur = root_;
    path.remove_prefix(1);
  }
  // Consumes one part per turn and ends early once a part leads nowhere. From a button,
  // "../#2/Text" goes to its parent, to that parent's child at index 2, then to the child named
  // Text.
  while (cur && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b/" leads to the same object as "a/b".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Going up from the root gives null, which keeps a path from climbing out of the tree being
      // built.
      cur = cur == root_ ? nullptr : cur->parent();
      continue;
    }
    if (part.front() == '#') {
      // The whole part after '#' must be a number: "#2x" and a bare "#" give null. A child whose
      // name starts with '#' can therefore be reached by index only.
      int index = -1;
      auto [p, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), index);
      cur = ec == std::errc() && p == part.data() + part.size() ? cur->GetChild(index) : nullptr;
      continue;
    }
    cur = cur->FindChild(part);
  }
  return cur;
}

// Indices are used because siblings may share a name. The path holds as long as the order of
// children does not change. From Root/A/B to the child of Root at index 2 it is "../../#2", which
// Resolve can follow back.
std::string LayoutContext::IndexPath(const GameObject* from, const GameObject* to) const {
  if (!to || !to->IsChildOf(root_)) return {};
  // Up from `from` to an ancestor of `to`, then down by indices.
  std::string up;
  const GameObject* common = from;
  while (common && !to->IsChildOf(common)) {
    up += "../";
    common = common->parent();
  }
  if (!common) return {};
  std::string down;
  for (const GameObject* g = to; g != common; g = g->parent())
    down = "#" + std::to_string(g->GetSiblingIndex()) + (down.empty() ? "" : "/" + down);
  std::string path = up + down;
  // An object's path to itself is ".", since an empty result already means outside the tree.
  if (path.empty()) return ".";
  // Only steps up were needed, as when `to` is the parent: "../" becomes "..".
  if (path.back() == '/') path.pop_back();
  return path;
}

void LayoutContext::RunDeferred() {
  // The list is moved out first, so a step may call Defer without disturbing the loop. What it
  // adds waits for the next RunDeferred.
  auto steps = std::move(deferred_);
  deferred_.clear();
  for (auto& s : steps) s();
}

json::Json LayoutContext::AddExternal(std::any value) {
  // Entries are only appended, so a number handed out stays right. Growth may move them, however:
  // do not keep a pointer from External across this call.
  externals_.push_back(std::move(value));
  return json::Json{{"$ext", static_cast<int>(externals_.size() - 1)}};
}

const std::any* LayoutContext::External(const json::Json& j) const {
  if (!j.is_object() || !j.contains("$ext") || !j["$ext"].is_number_integer()) return nullptr;
  int i = j["$ext"].get<int>();
  if (i < 0 || i >= static_cast<int>(externals_.size())) return nullptr;
  return &externals_[static_cast<size_t>(i)];
}

// ---- values -----------------------------------------------------------------------------------

namespace {
bool Numbers(const json::Json& j, size_t n, float* out) {
  // The length must match exactly and is checked before anything is written. Color relies on this:
  // three numbers fail the four-number read without touching the default alpha of 1.
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}
}  // namespace

bool ReadValue(const json::Json& j, float& out) {
  if (!j.is_number()) return false;
  out = j.get<float>();
  return std::isfinite(out);
}
bool ReadValue(const json::Json& j, int& out) {
  if (!j.is_number_integer()) return false;
  // Read as 64 bits so that the range can be checked before narrowing: 3000000000 is refused, not
  // wrapped. 2.0 is refused above, as it is not stored as an integer.
  auto v = j.get<int64_t>();
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}
bool ReadValue(const json::Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool ReadValue(const json::Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool ReadValue(const json::Json& j, Vec2& out) {
  float v[2];
  if (!Numbers(j, 2, v)) return false;
  out = {v[0], v[1]};
  return true;
}
bool ReadValue(const json::Json& j, Vec3& out) {
  float v[3];
  if (Numbers(j, 3, v)) {
    out = {v[0], v[1], v[2]};
    return true;
  }
  // Two numbers are accepted as a point with z = 0.
  if (Numbers(j, 2, v)) {
    out = {v[0], v[1], 0};
    return true;
  }
  return false;
}
bool ReadValue(const json::Json& j, Color& out) {
  if (j.is_string()) {
    Color c;
    if (!Color::FromHex(j.get<std::string>().c_str(), c)) return false;
    out = c;
    return true;
  }
  float v[4] = {0, 0, 0, 1};
  if (Numbers(j, 4, v) || Numbers(j, 3, v)) {
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  return false;
}
bool ReadValue(const json::Json& j, Rect& out) {
  float v[4];
  if (!Numbers(j, 4, v)) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}
bool ReadValue(const json::Json& j, std::vector<std::string>& out) {
  if (!j.is_array()) return false;
  std::vector<std::string> v;
  for (auto& e : j) {
    if (!e.is_string()) return false;
    v.push_back(e.get<std::string>());
  }
  out = std::move(v);
  return true;
}
bool ReadValue(const json::Json& j, std::vector<float>& out) {
  if (!j.is_array()) return false;
  std::vector<float> v;
  for (auto& e : j) {
    if (!e.is_number()) return false;
    v.push_back(e.get<float>());
  }
  out = std::move(v);
  return true;
}

json::Json WriteValue(float v) { return v; }
json::Json WriteValue(int v) { return v; }
json::Json WriteValue(bool v) { return v; }
json::Json WriteValue(const std::string& v) { return v; }
json::Json WriteValue(Vec2 v) { return json::Json::array({v.x, v.y}); }
json::Json WriteValue(Vec3 v) { return json::Json::array({v.x, v.y, v.z}); }
// Written as four numbers, which ReadValue takes back and which keep fractions that hex digits
// would round.
json::Json WriteValue(Color v) { return json::Json::array({v.r, v.g, v.b, v.a}); }
json::Json WriteValue(Rect v) { return json::Json::array({v.x, v.y, v.width, v.height}); }
json::Json WriteValue(const std::vector<std::string>& v) { return v; }

const char* TypeNameOf(const json::Json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  // Whole and fractional numbers share this name, so 2.5 given for an int reads "should be an
  // integer, not a number".
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a text";
  if (j.is_array()) return "an array";
  return "an object";
}

}  // namespace engine::ui::detail
