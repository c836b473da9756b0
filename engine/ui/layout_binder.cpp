/*
 * Gives a behaviour the objects and property values of the layout it was built from. Objects are
 * found by the shared LayoutContext, which resolves each path from self_; values are looked up in
 * props_ and converted by detail::ReadValue. Failures do not throw: they go into the context's
 * error list with this node's path, so one pass over the bindings can report several of them.
 */
#include "engine/ui/layout_binder.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/ui/layout_context.h"

namespace engine::ui {

namespace detail {
std::string ReadableTypeName(const std::type_info& t) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the name is copied into a std::string
  // before std::free releases it. If demangling fails, the raw name is used.
  char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : t.name();
  std::free(name);
  // Drop the namespaces: "engine::ui::Button" reads as "Button".
  size_t colon = out.rfind("::");
  return colon == std::string::npos ? out : out.substr(colon + 2);
}
}  // namespace detail

const json::Json& LayoutBound::layoutProperties() const {
  // A static, so the returned reference stays valid when the behaviour has no properties of its
  // own.
  static const json::Json kEmpty = json::Json::object();
  return props_ ? *props_ : kEmpty;
}

// The binder copies neither the context nor the properties; both must outlive it.
LayoutBinder::LayoutBinder(detail::LayoutContext& ctx, GameObject* self,
                           const json::Json& properties)
    : ctx_(ctx), self_(self), props_(properties) {}

GameObject* LayoutBinder::Find(std::string_view path) const { return ctx_.Resolve(self_, path); }

void LayoutBinder::Error(const std::string& message) { ctx_.Error(ctx_.PathOf(self_), message); }

GameObject* LayoutBinder::Locate(std::string_view path, bool required, const std::type_info& type) {
  GameObject* go = Find(path);
  // An optional binding stays silent here and just gets null. A required one also gets null, after
  // the error is recorded, so the caller's field is never left with an old pointer.
  if (!go && required)
    Error("binding '" + std::string(path) + "' (" + detail::ReadableTypeName(type) +
          "): no such object");
  return go;
}

void LayoutBinder::MissingComponent(std::string_view path, const std::type_info& type) {
  Error("binding '" + std::string(path) + "': the object has no " + detail::ReadableTypeName(type));
}

// Properties that are not a JSON object count as having no keys. The result points into props_, so
// it is valid only as long as they are.
const json::Json* LayoutBinder::Lookup(std::string_view key) const {
  if (!props_.is_object()) return nullptr;
  auto it = props_.find(std::string(key));
  return it == props_.end() ? nullptr : &*it;
}

void LayoutBinder::WrongType(std::string_view key, const char* expected) {
  const json::Json* j = Lookup(key);
  Error("property '" + std::string(key) + "' should be " + expected + ", not " +
        (j ? detail::TypeNameOf(*j) : "absent"));
}

// False has two meanings: an absent key, which is silent, and an unreadable value, which also
// records an error and so fails the layout. Callers that must tell them apart cannot do so by the
// result alone.
#define DOODLEWIT_BINDER_VALUE(Type, Expected)                \
  bool LayoutBinder::Value(std::string_view key, Type& out) { \
    const json::Json* j = Lookup(key);                        \
    if (!j) return false;                                     \
    if (detail::ReadValue(*j, out)) return true;              \
    WrongType(key, Expected);                                 \
    return false;                                             \
  }
DOODLEWIT_BINDER_VALUE(float, "a number")
DOODLEWIT_BINDER_VALUE(int, "an integer")
DOODLEWIT_BINDER_VALUE(bool, "true or false")
DOODLEWIT_BINDER_VALUE(std::string, "a text")
DOODLEWIT_BINDER_VALUE(Vec2, "[x, y]")
DOODLEWIT_BINDER_VALUE(Vec3, "[x, y, z]")
DOODLEWIT_BINDER_VALUE(Color, "a colour")
DOODLEWIT_BINDER_VALUE(std::vector<std::string>, "an array of texts")
DOODLEWIT_BINDER_VALUE(std::vector<float>, "an array of numbers")
#undef DOODLEWIT_BINDER_VALUE

bool LayoutBinder::Value(std::string_view key, std::vector<Color>& out) {
  const json::Json* j = Lookup(key);
  if (!j) return false;
  // Colours are gathered aside so that one bad element leaves `out` whole. The loop stops at the
  // first failure; an empty array is valid and empties `out`.
  std::vector<Color> v;
  bool ok = j->is_array();
  for (size_t i = 0; ok && i < j->size(); ++i) {
    Color c;
    ok = detail::ReadValue((*j)[i], c);
    v.push_back(c);
  }
  if (!ok) {
    WrongType(key, "an array of colours");
    return false;
  }
  out = std::move(v);
  return true;
}

namespace {
bool LoadSprite(const std::string& path, Sprite& out) {
  Sprite s = Sprite::Load(path);
  if (!s.valid()) return false;
  out = std::move(s);
  return true;
}
}  // namespace

bool LayoutBinder::Value(std::string_view key, Sprite& out) {
  const json::Json* j = Lookup(key);
  if (!j) return false;
  // This comes before the string read because an external value is an object, {"$ext": n}, which
  // would be refused as a path. One that holds something other than a Sprite falls through to that
  // error.
  if (const std::any* ext = ctx_.External(*j))
    if (auto* s = std::any_cast<Sprite>(ext)) {
      out = *s;
      return true;
    }
  std::string path;
  if (!detail::ReadValue(*j, path)) {
    WrongType(key, "a sprite's resource path");
    return false;
  }
  // An empty path is a valid way to ask for no sprite; it clears `out` without trying to load.
  if (path.empty()) {
    out = Sprite{};
    return true;
  }
  if (!LoadSprite(path, out)) {
    Error("property '" + std::string(key) + "': sprite '" + path + "' not found");
    return false;
  }
  return true;
}

bool LayoutBinder::Value(std::string_view key, std::vector<Sprite>& out) {
  std::vector<std::string> paths;
  const json::Json* j = Lookup(key);
  if (!j) return false;
  if (!detail::ReadValue(*j, paths)) {
    WrongType(key, "an array of sprite paths");
    return false;
  }
  // One sprite that fails to load fails the whole list, and `out` keeps its former contents.
  std::vector<Sprite> v;
  for (auto& p : paths) {
    Sprite s;
    if (!LoadSprite(p, s)) {
      Error("property '" + std::string(key) + "': sprite '" + p + "' not found");
      return false;
    }
    v.push_back(std::move(s));
  }
  out = std::move(v);
  return true;
}

}  // namespace engine::ui
