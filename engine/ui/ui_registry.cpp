/*
 * Keeps process-wide tables of component types and prefab builders. Lookup by C++ type goes
 * through two maps, type to name and then name to entry, so both routes end at the same
 * ComponentType. The finders return pointers into map nodes, which stay valid while other names
 * are added.
 */
#include "engine/ui/ui_registry.h"

#include <map>
#include <typeindex>

namespace engine::ui {

namespace detail {
void RegisterBuiltinWidgets();
}

namespace {
struct Registry {
  std::map<std::string, ComponentType, std::less<>> types;
  std::map<std::type_index, std::string> byType;
  std::map<std::string, UiRegistry::PrefabBuilder, std::less<>> prefabs;
  bool builtins = false;
};
Registry& R() {
  static Registry r;
  if (!r.builtins) {
    // Set before the call: a registration made inside it comes back through R() and would
    // otherwise start the built-ins again without end.
    r.builtins = true;
    detail::RegisterBuiltinWidgets();
  }
  return r;
}
}  // namespace

void UiRegistry::RegisterType(ComponentType type) {
  Registry& r = R();
  if (type.type) r.byType[std::type_index(*type.type)] = type.name;
  std::string name = type.name;
  r.types[name] = std::move(type);
}

const ComponentType* UiRegistry::Find(std::string_view name) {
  Registry& r = R();
  auto it = r.types.find(name);
  return it == r.types.end() ? nullptr : &it->second;
}

const ComponentType* UiRegistry::FindFor(const Component& c) { return FindByType(typeid(c)); }

const ComponentType* UiRegistry::FindByType(const std::type_info& type) {
  Registry& r = R();
  auto it = r.byType.find(std::type_index(type));
  return it == r.byType.end() ? nullptr : Find(it->second);
}

void UiRegistry::InheritProperties(const std::type_info& derived, const std::type_info& base) {
  const ComponentType* b = FindByType(base);
  const ComponentType* d = FindByType(derived);
  if (!b || !d) return;
  // Copies the list as it is now, replacing the derived type's own; properties given to the base
  // later do not follow.
  const_cast<ComponentType*>(d)->properties = b->properties;
}

void UiRegistry::RegisterPrefab(std::string name, PrefabBuilder build) {
  if (!build) {
    R().prefabs.erase(name);
    return;
  }
  R().prefabs[std::move(name)] = std::move(build);
}

const UiRegistry::PrefabBuilder* UiRegistry::FindPrefab(std::string_view name) {
  Registry& r = R();
  auto it = r.prefabs.find(name);
  return it == r.prefabs.end() ? nullptr : &it->second;
}

}  // namespace engine::ui
