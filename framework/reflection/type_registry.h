// Run-time descriptions of the game's record types. C++ has no reflection, so a record type is
// registered once: its fields come from the list its JSON macro already names, and an enum is
// registered with its enumerator names. Authoring tools read and fill records by field name
// through these descriptions.
//
//   auto& info = TypeRegistry::Instance().RegisterRecord<ChapterConfigItem>("ChapterConfigItem");
//   info.SetKind("SmallIconArray", FieldKind::SpriteArray);  // a text list of sprite names
//   info.FindField("LevelCount")->SetValue(&item, FieldValue{int64_t{4}});
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace ZelkFramework {

// How a field's value is written as text. Sprite kinds hold resource paths, as text fields do;
// they differ only in how a sheet names them.
enum class FieldKind {
  Bool,
  Integer,
  Real,
  Text,
  Enum,
  Vector3,
  TextArray,
  Sprite,
  SpriteArray,
  Other
};

// A field's value in one of the forms a kind uses (integers and enums as int64, reals as
// double); monostate for a field of kind Other.
using FieldValue = std::variant<std::monostate, bool, int64_t, double, std::string,
                                std::vector<std::string>, engine::Vec3>;

struct FieldInfo {
  std::string Name;
  FieldKind Kind = FieldKind::Other;
  std::type_index FieldType = typeid(void);
  // The range an Integer field holds.
  int64_t MinValue = 0;
  int64_t MaxValue = 0;
  std::function<FieldValue(const void* record)> GetValue;
  // False (and the field unchanged) when the value has the wrong form or does not fit.
  std::function<bool(void* record, const FieldValue& value)> SetValue;
};

struct EnumValue {
  std::string Name;
  int64_t Value = 0;
};

struct TypeInfo {
  std::string Name;
  std::type_index Id = typeid(void);
  bool IsClass = false;
  bool IsEnum = false;
  bool IsValueType = false;
  const TypeInfo* BaseType = nullptr;
  std::vector<FieldInfo> Fields;
  std::vector<EnumValue> EnumValues;

  const FieldInfo* FindField(std::string_view name) const;
  const EnumValue* FindEnum(std::string_view name) const;
  const EnumValue* FindEnum(int64_t value) const;
  // Changes how a field is written (Text <-> Sprite, TextArray <-> SpriteArray); false for an
  // unknown field or a kind of another storage.
  bool SetKind(std::string_view field, FieldKind kind);
};

namespace detail {

template <class M>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<M, bool>)
    return FieldKind::Bool;
  else if constexpr (std::is_enum_v<M>)
    return FieldKind::Enum;
  else if constexpr (std::is_integral_v<M>)
    return FieldKind::Integer;
  else if constexpr (std::is_floating_point_v<M>)
    return FieldKind::Real;
  else if constexpr (std::is_same_v<M, std::string>)
    return FieldKind::Text;
  else if constexpr (std::is_same_v<M, std::vector<std::string>>)
    return FieldKind::TextArray;
  else if constexpr (std::is_same_v<M, engine::Vec3>)
    return FieldKind::Vector3;
  else
    return FieldKind::Other;
}

template <class M>
FieldValue ToFieldValue(const M& v) {
  if constexpr (std::is_same_v<M, bool>)
    return v;
  else if constexpr (std::is_enum_v<M>)
    return static_cast<int64_t>(v);
  else if constexpr (std::is_integral_v<M>)
    return static_cast<int64_t>(v);
  else if constexpr (std::is_floating_point_v<M>)
    return static_cast<double>(v);
  else if constexpr (std::is_same_v<M, std::string> ||
                     std::is_same_v<M, std::vector<std::string>> || std::is_same_v<M, engine::Vec3>)
    return v;
  else
    return std::monostate{};
}

template <class M>
bool FromFieldValue(const FieldValue& value, M& out) {
  if constexpr (std::is_same_v<M, bool>) {
    if (auto* b = std::get_if<bool>(&value)) return out = *b, true;
    return false;
  } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
    using Raw =
        std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>;
    using R = typename Raw::type;
    auto* i = std::get_if<int64_t>(&value);
    if (!i || !std::in_range<R>(*i)) return false;
    out = static_cast<M>(static_cast<R>(*i));
    return true;
  } else if constexpr (std::is_floating_point_v<M>) {
    if (auto* d = std::get_if<double>(&value)) return out = static_cast<M>(*d), true;
    if (auto* i = std::get_if<int64_t>(&value)) return out = static_cast<M>(*i), true;
    return false;
  } else if constexpr (std::is_same_v<M, std::string> ||
                       std::is_same_v<M, std::vector<std::string>> ||
                       std::is_same_v<M, engine::Vec3>) {
    if (auto* v = std::get_if<M>(&value)) return out = *v, true;
    return false;
  } else {
    return false;
  }
}

template <class T, class M>
FieldInfo MakeField(const char* name, M T::*member) {
  FieldInfo f;
  f.Name = name;
  f.Kind = KindOf<M>();
  f.FieldType = typeid(M);
  if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
    f.MinValue = static_cast<int64_t>(std::numeric_limits<M>::min());
    f.MaxValue = std::numeric_limits<M>::max() > std::numeric_limits<int64_t>::max()
                     ? std::numeric_limits<int64_t>::max()
                     : static_cast<int64_t>(std::numeric_limits<M>::max());
  }
  f.GetValue = [member](const void* record) {
    return ToFieldValue(static_cast<const T*>(record)->*member);
  };
  f.SetValue = [member](void* record, const FieldValue& value) {
    return FromFieldValue(value, static_cast<T*>(record)->*member);
  };
  return f;
}

}  // namespace detail

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Registers (or returns the registration of) a record type; its fields are the ones its
  // ENGINE_RECORD lists, in that order.
  template <class T>
  TypeInfo& RegisterRecord(std::string name, const TypeInfo* baseType = nullptr) {
    if (TypeInfo* known = FindMutable(typeid(T))) return *known;
    auto info = std::make_unique<TypeInfo>();
    info->Name = std::move(name);
    info->Id = typeid(T);
    info->IsClass = true;
    info->BaseType = baseType;
    EngineRecordMembers(static_cast<const T*>(nullptr), [&](const char* field, auto member) {
      info->Fields.push_back(detail::MakeField(field, member));
    });
    return Add(std::move(info));
  }

  template <class E>
  TypeInfo& RegisterEnum(std::string name, std::vector<EnumValue> values) {
    static_assert(std::is_enum_v<E>);
    if (TypeInfo* known = FindMutable(typeid(E))) return *known;
    auto info = std::make_unique<TypeInfo>();
    info->Name = std::move(name);
    info->Id = typeid(E);
    info->IsEnum = true;
    info->IsValueType = true;
    info->EnumValues = std::move(values);
    return Add(std::move(info));
  }

  // A type that is not a record: a number, text or plain value type.
  TypeInfo& RegisterValueType(std::string name, std::type_index id);

  const TypeInfo* Find(std::type_index id) const;
  const TypeInfo* Find(std::string_view name) const;
  template <class T>
  const TypeInfo* Of() const {
    return Find(typeid(T));
  }

 private:
  TypeInfo* FindMutable(std::type_index id);
  TypeInfo& Add(std::unique_ptr<TypeInfo> info);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::type_index, TypeInfo*> byId_;
};

}  // namespace ZelkFramework
