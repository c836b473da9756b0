/*
 * Answers questions about a type's members and ancestry, and calls registered static methods by
 * name. ReflectionWrapper reads a TypeInfo and treats a null one as having no members.
 * ReflectionHelper holds one shared list of methods, which registration fills and which both
 * GetMembers and the invocation read, so a method must be registered before the call that is to
 * find it.
 */
#include "framework/reflection/reflection_helper.h"
#include "framework/reflection/reflection_wrapper.h"

namespace ZelkFramework {

const FieldInfo* ReflectionWrapper::GetField(const TypeInfo* type, std::string_view name) {
  return type ? type->FindField(name) : nullptr;
}

// The pointers lead into the type's own Fields, so they hold only while that container stays
// unchanged.
std::vector<const FieldInfo*> ReflectionWrapper::GetFields(const TypeInfo* type) {
  std::vector<const FieldInfo*> fields;
  if (type)
    for (const auto& f : type->Fields) fields.push_back(&f);
  return fields;
}

std::vector<MemberInfo> ReflectionWrapper::GetMembers(const TypeInfo* type) {
  std::vector<MemberInfo> members;
  if (!type) return members;
  for (const auto& f : type->Fields) members.push_back({f.Name, MemberKind::Field});
  for (const auto& m : ReflectionHelper::RegisteredMethods())
    if (m.Class == type->Name) members.push_back({m.Method, MemberKind::Method});
  return members;
}

// Climbs the base types from toCompare, so a type is assignable from itself and from its
// descendants; a null toCompare gives false.
bool ReflectionWrapper::IsAssignableFrom(const TypeInfo* current, const TypeInfo* toCompare) {
  if (!current) return false;
  for (const TypeInfo* t = toCompare; t; t = t->BaseType)
    if (t == current) return true;
  return false;
}

std::vector<StaticMethodInfo>& ReflectionHelper::Methods() {
  // Built on the first call, so registrations made during static initialisation in other source
  // files find it ready.
  static std::vector<StaticMethodInfo> methods;
  return methods;
}

std::vector<InvokeNamespaceClassStaticMethodResult>
ReflectionHelper::_InvokeNamespaceClassStaticMethod(std::string_view namespaceName,
                                                    std::string_view methodName,
                                                    bool throwExceptions,
                                                    const std::vector<std::any>& parameters) {
  std::vector<InvokeNamespaceClassStaticMethodResult> results;
  // A copy, so a method that registers another does not disturb the walk.
  const std::vector<StaticMethodInfo> methods = Methods();
  for (const auto& m : methods) {
    if (m.Namespace != namespaceName || m.Method != methodName) continue;
    // Equal counts keep the index into ParameterTypes below in range.
    if (m.ParameterTypes.size() != parameters.size()) continue;
    bool match = true;
    // Types must be identical, with no conversion: an int argument does not match a long
    // parameter. CallWith's any_cast relies on this.
    for (size_t i = 0; i < parameters.size() && match; ++i)
      match = std::type_index(parameters[i].type()) == m.ParameterTypes[i];
    if (!match) continue;
    InvokeNamespaceClassStaticMethodResult r{m.Namespace, m.Class, m.Method, {}, m.ReturnsVoid, {}};
    try {
      r.Return = m.Call(parameters);
    } catch (...) {
      // Leaving here also drops the results gathered from the methods already called.
      if (throwExceptions) throw;
      r.Exception = std::current_exception();
    }
    results.push_back(std::move(r));
  }
  return results;
}

}  // namespace ZelkFramework
