// The arguments a screen is pushed with: an ordered list of values of any type, read by
// position in the screen's Init.
//
//   CanvasManager::Push("Popup/NotEnoughCoinPopup", {100});
//   CanvasManager::Push("Popup/FloorInfoPopup", {floorIndex, std::function<void()>(onClose)});
//
//   void NotEnoughCoinPopup::Init(const InitParams& args) {
//     needAmount = ArgAt<int>(args, 0, 100);                     // the fallback when absent
//     if (auto* done = ArgPtr<std::function<void()>>(args, 1)) onClose = *done;
//   }
//
// A value is read back as the type it was pushed as. Two conveniences: text may be pushed as
// a literal and read as std::string, and numbers (int, int64_t, float, double) read as any
// other of these. An absent argument gives the fallback quietly (many screens take optional
// ones); a present one of another type gives the fallback and a warning naming the position.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ZelkFramework {

using InitParams = std::vector<std::any>;

namespace detail {
void WarnArgType(size_t index, const char* wanted, const char* got);

template <class T>
bool ReadNumber(const std::any& a, T& out) {
  if (auto* v = std::any_cast<int>(&a)) return out = static_cast<T>(*v), true;
  if (auto* v = std::any_cast<int64_t>(&a)) return out = static_cast<T>(*v), true;
  if (auto* v = std::any_cast<float>(&a)) return out = static_cast<T>(*v), true;
  if (auto* v = std::any_cast<double>(&a)) return out = static_cast<T>(*v), true;
  return false;
}
}  // namespace detail

// The argument at `index` when it holds exactly a T; null otherwise.
template <class T>
const T* ArgPtr(const InitParams& args, size_t index) {
  if (index >= args.size()) return nullptr;
  return std::any_cast<T>(&args[index]);
}

template <class T>
T ArgAt(const InitParams& args, size_t index, T fallback = T{}) {
  if (index >= args.size() || !args[index].has_value()) return fallback;
  const std::any& a = args[index];
  if (auto* v = std::any_cast<T>(&a)) return *v;
  if constexpr (std::is_same_v<T, std::string>) {
    if (auto* v = std::any_cast<const char*>(&a)) return *v ? std::string(*v) : fallback;
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    T out{};
    if (detail::ReadNumber(a, out)) return out;
  }
  detail::WarnArgType(index, typeid(T).name(), a.type().name());
  return fallback;
}

inline bool HasArg(const InitParams& args, size_t index) {
  return index < args.size() && args[index].has_value();
}

}  // namespace ZelkFramework
