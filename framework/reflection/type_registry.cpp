/*
 * Stores the registered type descriptions and finds them again by type or by name. Add gives
 * ownership to types_ and puts a bare pointer in byId_, so the two must be filled together.
 * RegisterValueType looks in byId_ first, so registering a type again returns the existing
 * description and drops the new name.
 */
#include "framework/reflection/type_registry.h"

namespace ZelkFramework {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const auto& f : Fields)
    if (f.Name == name) return &f;
  return nullptr;
}

const EnumValue* TypeInfo::FindEnum(std::string_view name) const {
  for (const auto& v : EnumValues)
    if (v.Name == name) return &v;
  return nullptr;
}

const EnumValue* TypeInfo::FindEnum(int64_t value) const {
  for (const auto& v : EnumValues)
    if (v.Value == value) return &v;
  return nullptr;
}

bool TypeInfo::SetKind(std::string_view field, FieldKind kind) {
  for (auto& f : Fields) {
    if (f.Name != field) continue;
    // Kinds are compared by storage: Text to Sprite passes because both map to Text, while Text to
    // SpriteArray compares Text with TextArray and is refused.
    auto storage = [](FieldKind k) {
      if (k == FieldKind::Sprite) return FieldKind::Text;
      if (k == FieldKind::SpriteArray) return FieldKind::TextArray;
      return k;
    };
    if (storage(f.Kind) != storage(kind)) return false;
    f.Kind = kind;
    return true;
  }
  return false;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::RegisterValueType(std::string name, std::type_index id) {
  if (TypeInfo* known = FindMutable(id)) return *known;
  auto info = std::make_unique<TypeInfo>();
  info->Name = std::move(name);
  info->Id = id;
  info->IsValueType = true;
  return Add(std::move(info));
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  // Scans in registration order, so the earliest of several types sharing a name wins.
  for (const auto& t : types_)
    if (t->Name == name) return t.get();
  return nullptr;
}

TypeInfo* TypeRegistry::FindMutable(std::type_index id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
  // Taken before the move empties info; the heap object stays put when types_ grows.
  TypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  byId_[raw->Id] = raw;
  return *raw;
}

}  // namespace ZelkFramework
