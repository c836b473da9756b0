// Analytics event parameters: an ordered dictionary from name to value. A value is text, a
// 32-bit float, a double, a 32- or 64-bit integer or a bool, never null; an enumeration is sent
// by its name (any enumeration with a TrackingName(E) function found by lookup).
//
//   ZelkFramework::TrackingParams p{{"mode", GameMode::Story}, {"level", 13}};
//   p.Set("time", 12.5f);
//   p.Find("level")->Text();   // "13", in the invariant form whatever the process locale
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ZelkFramework {

class TrackingValue {
 public:
  using Storage = std::variant<std::string, float, double, int32_t, int64_t, bool>;

  TrackingValue() = default;
  TrackingValue(std::string v) : value_(std::move(v)) {}
  TrackingValue(std::string_view v) : value_(std::string(v)) {}
  TrackingValue(const char* v) : value_(std::string(v)) {}
  TrackingValue(float v) : value_(v) {}
  TrackingValue(double v) : value_(v) {}
  TrackingValue(int32_t v) : value_(v) {}
  TrackingValue(int64_t v) : value_(v) {}
  TrackingValue(bool v) : value_(v) {}
  template <class E>
  requires std::is_enum_v<E> && requires(E e) { TrackingName(e); }
  TrackingValue(E e) : value_(std::string(TrackingName(e))) {}

  const Storage& get() const { return value_; }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(value_);
  }
  // The value as text in the invariant form ('.' decimal point; floats and doubles in their
  // shortest form that reads back the same; a bool as "True" or "False").
  std::string Text() const;

  bool operator==(const TrackingValue&) const = default;

 private:
  Storage value_;
};

class TrackingParams {
 public:
  using Entry = std::pair<std::string, TrackingValue>;

  TrackingParams() = default;
  TrackingParams(std::initializer_list<Entry> entries);

  // Replaces the value of an existing entry in its place, else appends.
  void Set(std::string name, TrackingValue value);
  const TrackingValue* Find(std::string_view name) const;
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const TrackingParams&) const = default;

 private:
  std::vector<Entry> entries_;
};

// Invariant number texts, whatever the process locale.
std::string InvariantText(float v);
std::string InvariantText(double v);

}  // namespace ZelkFramework
