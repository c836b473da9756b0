// Helpers that describe a widget's layout properties once, for reading layout files and for
// writing a live widget's state when its object is copied.
#pragma once

#include <spdlog/fmt/fmt.h>

#include <any>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/ui/layout_context.h"
#include "engine/ui/ui_registry.h"

namespace engine::ui::detail {

// The words for a type V in an error message. A type without a branch still compiles and reads "a
// value".
template <class V>
const char* Expected() {
  if constexpr (std::is_same_v<V, float>)
    return "a number";
  else if constexpr (std::is_same_v<V, int>)
    return "an integer";
  else if constexpr (std::is_same_v<V, bool>)
    return "true or false";
  else if constexpr (std::is_same_v<V, std::string>)
    return "a text";
  else if constexpr (std::is_same_v<V, Vec2>)
    return "[x, y]";
  else if constexpr (std::is_same_v<V, Vec3>)
    return "[x, y, z]";
  else if constexpr (std::is_same_v<V, Color>)
    return "a colour (\"#rrggbb[aa]\" or [r, g, b, a])";
  else if constexpr (std::is_same_v<V, Rect>)
    return "[x, y, width, height]";
  else if constexpr (std::is_same_v<V, std::vector<std::string>>)
    return "an array of texts";
  else
    return "a value";
}

inline std::string WrongValue(const char* expected, const json::Json& j) {
  return fmt::format("should be {}, not {}", expected, TypeNameOf(j));
}

// A value read with ReadValue and written with WriteValue, through a getter and a setter.
template <class T, class V, class Get, class Set>
PropertyIo Property(std::string name, Get get, Set set) {
  PropertyIo p;
  p.name = std::move(name);
  // The setter is captured by value because the PropertyIo outlives this call. Reading into a
  // local first means a failed read leaves the component as it was. The cast to T is unchecked, so
  // list the property only for component types that are a T.
  p.read = [set](Component& c, const json::Json& j, LayoutContext&, GameObject*) -> std::string {
    V v{};
    if (!ReadValue(j, v)) return WrongValue(Expected<V>(), j);
    set(static_cast<T&>(c), v);
    return {};
  };
  // The cast to V makes the written form the one that reading expects, even when the getter
  // returns another type.
  p.write = [get](const Component& c, LayoutContext&, GameObject*) -> json::Json {
    return WriteValue(static_cast<V>(get(static_cast<const T&>(c))));
  };
  return p;
}

// An enumeration written by name.
template <class T, class E, class Get, class Set>
PropertyIo EnumProperty(std::string name, std::vector<const char*> names, Get get, Set set) {
  PropertyIo p;
  p.name = std::move(name);
  p.read = [names, set](Component& c, const json::Json& j, LayoutContext&,
                        GameObject*) -> std::string {
    if (j.is_string()) {
      std::string s = j.get<std::string>();
      // The index is the enumerator's value, so `names` must follow the enumeration from 0 without
      // gaps: for GridCorner, "LowerLeft" as the third name has index 2, which is
      // GridCorner::LowerLeft.
      for (size_t i = 0; i < names.size(); ++i)
        if (s == names[i]) {
          set(static_cast<T&>(c), static_cast<E>(i));
          return {};
        }
    }
    std::string list;
    for (auto* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    return "should be one of " + list;
  };
  p.write = [names, get](const Component& c, LayoutContext&, GameObject*) -> json::Json {
    // A value outside the names, including a negative one that wraps to a huge index, is written
    // as null, which WriteNode leaves out.
    auto i = static_cast<size_t>(get(static_cast<const T&>(c)));
    return i < names.size() ? json::Json(names[i]) : json::Json();
  };
  return p;
}

// A reference to a component (or the object) at a path from the owner; resolved once the whole
// tree exists.
template <class T, class R, class Get, class Set>
PropertyIo RefProperty(std::string name, Get get, Set set) {
  PropertyIo p;
  p.name = name;
  p.read = [name, set](Component& c, const json::Json& j, LayoutContext& ctx,
                       GameObject* owner) -> std::string {
    if (j.is_null()) return {};
    Ref<Component> self(&c);
    // A reference that leaves a copied tree arrives as the value from AddExternal and is set at
    // once, as it needs no path lookup.
    if (const std::any* ext = ctx.External(j)) {
      if (auto* r = std::any_cast<Ref<R>>(ext)) set(static_cast<T&>(c), r->get());
      return {};
    }
    if (!j.is_string()) return WrongValue("a path to an object", j);
    std::string path = j.get<std::string>();
    // The path may lead to a node that is not built yet. The context is captured by reference, so
    // the deferred work must run while it lives, as Build does. The component is held by Ref and
    // skipped if it has gone.
    ctx.Defer([&ctx, self, owner, path, name, set]() {
      if (!self) return;
      GameObject* go = ctx.Resolve(owner, path);
      R* r = nullptr;
      if constexpr (std::is_base_of_v<Transform, R>) {
        r = go ? dynamic_cast<R*>(go->transform()) : nullptr;
      } else {
        r = go ? go->GetComponent<R>() : nullptr;
      }
      if (!r) {
        // The reader has already returned success, so the failure goes straight to the context,
        // where Build finds it.
        ctx.Error(ctx.PathOf(owner),
                  fmt::format("{}: {} at '{}'", name,
                              go ? "no " + ReadableTypeName(typeid(R)) : "no object", path));
        return;
      }
      set(static_cast<T&>(*self.get()), r);
    });
    return {};
  };
  p.write = [get](const Component& c, LayoutContext& ctx, GameObject* owner) -> json::Json {
    R* r = get(static_cast<const T&>(c));
    if (!r) return nullptr;
    // An empty path means the target lies outside the tree; the context then keeps the reference
    // and gives a value that External recognises when the copy is read.
    std::string path = ctx.IndexPath(owner, r->gameObject());
    if (path.empty()) return ctx.AddExternal(Ref<R>(r));
    return path;
  };
  return p;
}

// Anything else: a reader and a writer written out.
template <class T>
PropertyIo CustomProperty(std::string name,
                          std::function<std::string(T&, const json::Json&, LayoutContext&)> read,
                          std::function<json::Json(const T&, LayoutContext&)> write) {
  PropertyIo p;
  p.name = std::move(name);
  // The reader must return an empty text on success, since Add takes anything else as an error.
  p.read = [read](Component& c, const json::Json& j, LayoutContext& ctx, GameObject*) {
    return read(static_cast<T&>(c), j, ctx);
  };
  p.write = [write](const Component& c, LayoutContext& ctx, GameObject*) {
    return write(static_cast<const T&>(c), ctx);
  };
  return p;
}

// Does not touch `bind`; a type that needs a bind step must get it afterwards.
template <class T>
ComponentType Widget(std::string name, std::vector<PropertyIo> props) {
  ComponentType t;
  t.name = std::move(name);
  t.type = &typeid(T);
  t.create = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
  t.properties = std::move(props);
  return t;
}

}  // namespace engine::ui::detail
