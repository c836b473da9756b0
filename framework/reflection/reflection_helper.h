// Calling static methods by name. C++ cannot list a program's classes, so methods are
// registered under their namespace and class with their parameter types:
//
//   ReflectionHelper::RegisterStaticMethod("Game.Cheats", "Coins", "Add", &AddCoins);
//   auto results = ReflectionHelper::_InvokeNamespaceClassStaticMethod(
//       "Game.Cheats", "Add", false, {std::any(1000)});
//
// The call goes to every registered method of that name in the namespace whose parameter
// types are the arguments' run-time types, in registration order.
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace ZelkFramework {

struct InvokeNamespaceClassStaticMethodResult {
  std::string Namespace;
  std::string Class;
  std::string Method;
  std::any Return;  // empty for a method without a result
  bool Void = false;
  std::exception_ptr Exception;  // the failure, when failures are not passed on
};

struct StaticMethodInfo {
  std::string Namespace;
  std::string Class;
  std::string Method;
  std::vector<std::type_index> ParameterTypes;
  bool ReturnsVoid = false;
  std::function<std::any(const std::vector<std::any>&)> Call;
};

class ReflectionHelper {
 public:
  template <class R, class... Args>
  static void RegisterStaticMethod(std::string ns, std::string cls, std::string method,
                                   R (*fn)(Args...)) {
    StaticMethodInfo info{std::move(ns),     std::move(cls),
                          std::move(method), {std::type_index(typeid(std::decay_t<Args>))...},
                          std::is_void_v<R>, nullptr};
    info.Call = [fn](const std::vector<std::any>& args) -> std::any {
      return CallWith(fn, args, std::index_sequence_for<Args...>{});
    };
    Methods().push_back(std::move(info));
  }

  static const std::vector<StaticMethodInfo>& RegisteredMethods() { return Methods(); }

  // One result per method called. With `throwExceptions`, a method's failure leaves this call
  // (the methods after it are not called); without, it is kept in that method's result.
  static std::vector<InvokeNamespaceClassStaticMethodResult> _InvokeNamespaceClassStaticMethod(
      std::string_view namespaceName, std::string_view methodName, bool throwExceptions,
      const std::vector<std::any>& parameters);

 private:
  static std::vector<StaticMethodInfo>& Methods();

  template <class R, class... Args, size_t... I>
  static std::any CallWith(R (*fn)(Args...), const std::vector<std::any>& args,
                           std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      fn(std::any_cast<std::decay_t<Args>>(args[I])...);
      return {};
    } else {
      return std::any(fn(std::any_cast<std::decay_t<Args>>(args[I])...));
    }
  }
};

}  // namespace ZelkFramework
