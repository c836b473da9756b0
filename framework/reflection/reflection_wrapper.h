// Type queries over the registered types (type_registry.h): fields, members, kinds, bases.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/reflection/type_registry.h"

namespace ZelkFramework {

enum class MemberKind { Field, Method };

struct MemberInfo {
  std::string Name;
  MemberKind Kind = MemberKind::Field;
};

class ReflectionWrapper {
 public:
  // Null for no type or no such field.
  static const FieldInfo* GetField(const TypeInfo* type, std::string_view name);
  static std::vector<const FieldInfo*> GetFields(const TypeInfo* type);
  static bool IsClass(const TypeInfo* type) { return type && type->IsClass; }
  static bool IsEnum(const TypeInfo* type) { return type && type->IsEnum; }
  static bool IsValueType(const TypeInfo* type) { return type && type->IsValueType; }
  static const TypeInfo* GetBaseType(const TypeInfo* type) {
    return type ? type->BaseType : nullptr;
  }
  // The fields, then the static methods registered under the type's name.
  static std::vector<MemberInfo> GetMembers(const TypeInfo* type);
  // True when a value of `toCompare` can stand where `current` is asked for: the same type or
  // one derived from it.
  static bool IsAssignableFrom(const TypeInfo* current, const TypeInfo* toCompare);
};

}  // namespace ZelkFramework
