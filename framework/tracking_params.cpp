/*
 * Keeps event parameters in insertion order and renders their values as text, using std::to_chars
 * for numbers because it ignores the locale.
 */
#include "framework/tracking_params.h"

#include <charconv>

namespace ZelkFramework {

namespace {
template <class T>
std::string ToChars(T v) {
  // A double's shortest form takes at most 24 characters and an int64_t 20, so 64 cannot overflow.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}
}  // namespace

std::string InvariantText(float v) { return ToChars(v); }
std::string InvariantText(double v) { return ToChars(v); }

std::string TrackingValue::Text() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else {
          return ToChars(v);
        }
      },
      value_);
}

TrackingParams::TrackingParams(std::initializer_list<Entry> entries) {
  // A repeated name keeps its first place and takes the last value: {a,1}, {b,2}, {a,3} gives a=3,
  // b=2.
  for (const auto& e : entries) Set(e.first, e.second);
}

void TrackingParams::Set(std::string name, TrackingValue value) {
  for (auto& e : entries_)
    if (e.first == name) {
      e.second = std::move(value);
      return;
    }
  entries_.emplace_back(std::move(name), std::move(value));
}

// The result points into the vector, so a later Set that appends may leave it dangling.
const TrackingValue* TrackingParams::Find(std::string_view name) const {
  for (const auto& e : entries_)
    if (e.first == name) return &e.second;
  return nullptr;
}

}  // namespace ZelkFramework
