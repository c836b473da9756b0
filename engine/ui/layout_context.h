// What building one layout (or copying one live tree) keeps track of: the source named in
// messages, the errors and warnings, the root, references to resolve once every object
// exists, and values that travel beside the JSON when a live tree is copied.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"

namespace engine::ui::detail {

class LayoutContext {
 public:
  explicit LayoutContext(std::string source) : source_(std::move(source)) {}

  const std::string& source() const { return source_; }
  void Error(const std::string& nodePath, const std::string& message);
  void Warn(const std::string& nodePath, const std::string& message);
  bool failed() const { return !errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

  GameObject* root() const { return root_; }
  void SetRoot(GameObject* root) { root_ = root; }
  // The path of an object from the root's name down: "WinPopup/Panel/ButtonPlay".
  std::string PathOf(const GameObject* go) const;
  // A path from `from`: "" or "." itself, ".." its parent, "a/b" children by name, "#2" the
  // child at index 2, a leading "/" starts at the root. Null when it leads nowhere or out of
  // the tree being built.
  GameObject* Resolve(GameObject* from, std::string_view path) const;
  // The path from `from` to `to` by child indices, or empty when `to` is outside the tree.
  std::string IndexPath(const GameObject* from, const GameObject* to) const;

  void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
  void RunDeferred();

  // {"$ext": n} stands for externals()[n].
  json::Json AddExternal(std::any value);
  const std::any* External(const json::Json& j) const;

 private:
  std::string source_;
  std::vector<std::string> errors_;
  GameObject* root_ = nullptr;
  std::vector<std::function<void()>> deferred_;
  std::vector<std::any> externals_;
};

// Typed reads of JSON values; false (and `out` untouched) on a value of the wrong type.
bool ReadValue(const json::Json& j, float& out);
bool ReadValue(const json::Json& j, int& out);
bool ReadValue(const json::Json& j, bool& out);
bool ReadValue(const json::Json& j, std::string& out);
bool ReadValue(const json::Json& j, Vec2& out);
bool ReadValue(const json::Json& j, Vec3& out);
bool ReadValue(const json::Json& j, Color& out);
bool ReadValue(const json::Json& j, Rect& out);
bool ReadValue(const json::Json& j, std::vector<std::string>& out);
bool ReadValue(const json::Json& j, std::vector<float>& out);
json::Json WriteValue(float v);
json::Json WriteValue(int v);
json::Json WriteValue(bool v);
json::Json WriteValue(const std::string& v);
json::Json WriteValue(Vec2 v);
json::Json WriteValue(Vec3 v);
json::Json WriteValue(Color v);
json::Json WriteValue(Rect v);
json::Json WriteValue(const std::vector<std::string>& v);
const char* TypeNameOf(const json::Json& j);

}  // namespace engine::ui::detail
