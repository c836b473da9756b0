// The names layout files use for components, and the prefabs built in code.
//
// Screen and widget behaviours are registered under their type name at start-up (call it from
// a registration function the app runs; a static initialiser in a static library may be
// dropped by the linker):
//
//   engine::ui::UiRegistry::RegisterBehaviour<WinPopup>("WinPopup");
//   engine::ui::UiRegistry::RegisterPrefab("CoinIcon", [](engine::GameObject* parent) { ... });
//
// The toolkit's own widgets (Image, Text, Button, ScrollRect, ...) are registered already.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {

namespace detail {
class LayoutContext;
}

// One property of a widget as the layout format spells it.
struct PropertyIo {
  std::string name;
  // Applies the JSON value; returns an empty text, or what is wrong with the value.
  std::function<std::string(Component&, const json::Json&, detail::LayoutContext&,
                            GameObject* owner)>
      read;
  // The current value as JSON (for copies of live objects).
  std::function<json::Json(const Component&, detail::LayoutContext&, GameObject* owner)> write;
};

struct ComponentType {
  std::string name;
  const std::type_info* type = nullptr;
  std::function<Component*(GameObject*)> create;
  std::vector<PropertyIo> properties;
  // Behaviours that bind to their layout.
  std::function<void(Component&, LayoutBinder&)> bind;
};

class LayoutAccess;

class UiRegistry {
 public:
  template <class T>
  static void RegisterBehaviour(std::string typeName) {
    static_assert(std::is_base_of_v<Component, T>,
                  "a layout component must be an engine::Component");
    ComponentType t;
    t.name = std::move(typeName);
    t.type = &typeid(T);
    t.create = [](GameObject* go) -> Component* { return go->AddComponent<T>(); };
    if constexpr (std::is_base_of_v<LayoutBound, T>)
      t.bind = [](Component& c, LayoutBinder& b) { dynamic_cast<T&>(c).BindLayout(b); };
    RegisterType(std::move(t));
  }
  // A behaviour that extends one of the toolkit's widgets (a paged scroll view on ScrollRect):
  // the layout sets the widget's own properties as for Base, and binds the rest.
  template <class T, class Base>
  static void RegisterWidgetBehaviour(std::string typeName) {
    static_assert(std::is_base_of_v<Base, T>, "the behaviour must derive from the widget");
    RegisterBehaviour<T>(std::move(typeName));
    InheritProperties(typeid(T), typeid(Base));
  }
  // Adds a type, replacing one of the same name.
  static void RegisterType(ComponentType type);
  static const ComponentType* Find(std::string_view name);
  // The registered type of a live component (its exact class), or null.
  static const ComponentType* FindFor(const Component& c);
  static const ComponentType* FindByType(const std::type_info& type);

  using PrefabBuilder = std::function<GameObject*(GameObject* parent)>;
  // A null builder takes the prefab away again.
  static void RegisterPrefab(std::string name, PrefabBuilder build);
  static const PrefabBuilder* FindPrefab(std::string_view name);

 private:
  static void InheritProperties(const std::type_info& derived, const std::type_info& base);
};

}  // namespace engine::ui
