// JSON for plain records, as the save file and the data assets need it:
// - fields by name in declaration order, compact output, enums as integers;
// - reading: absent fields keep their defaults, a wrongly typed field keeps its default while
//   the others load; nested records as objects, vectors as arrays;
// - SerializableDictionary as the parallel arrays "_keys" and "_values";
// - Dump never throws (bad UTF-8 is replaced), Parse never throws and refuses texts nested
//   more than kMaxDepth deep.
//
//   struct Item { int id = 0; std::string name; std::vector<float> xs; };
//   ENGINE_RECORD(Item, id, name, xs)
//   std::string text = engine::json::ToText(item);
//   engine::json::FromText(text, item);   // false when the text does not parse
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// An insertion-ordered dictionary saved as "_keys"/"_values".
template <class K, class V>
class SerializableDictionary {
 public:
  using value_type = std::pair<K, V>;
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  bool Contains(const K& k) const { return Find(k) != nullptr; }
  const V* Find(const K& k) const {
    for (auto& kv : items_)
      if (kv.first == k) return &kv.second;
    return nullptr;
  }
  V* Find(const K& k) {
    for (auto& kv : items_)
      if (kv.first == k) return &kv.second;
    return nullptr;
  }
  // Inserts a default value when missing (keeps the position of an existing key).
  V& operator[](const K& k) {
    if (V* v = Find(k)) return *v;
    items_.emplace_back(k, V{});
    return items_.back().second;
  }
  void Set(const K& k, V v) { (*this)[k] = std::move(v); }
  bool Erase(const K& k) {
    for (auto it = items_.begin(); it != items_.end(); ++it)
      if (it->first == k) {
        items_.erase(it);
        return true;
      }
    return false;
  }
  void Clear() { items_.clear(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  bool operator==(const SerializableDictionary&) const = default;

 private:
  std::vector<value_type> items_;
};

namespace json {

using Json = nlohmann::ordered_json;

// Compact text; never throws.
inline std::string Dump(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}
inline std::string DumpPretty(const Json& j) {
  return j.dump(2, ' ', false, Json::error_handler_t::replace);
}

// Deeper nesting than any of our files has; copying, comparing and writing a value recurse
// once per level, so a text nested far deeper would run the game out of stack.
inline constexpr int kMaxDepth = 512;

// True when arrays and objects in `text` nest deeper than `limit` (strings skipped).
inline bool NestsDeeperThan(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

// Parses without throwing; on failure returns nullopt and, when asked, the reason.
inline std::optional<Json> Parse(std::string_view text, std::string* error = nullptr) {
  if (NestsDeeperThan(text, kMaxDepth)) {
    if (error)
      *error = "arrays and objects nested more than " + std::to_string(kMaxDepth) + " deep";
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

// Floats are written with the shortest text that reads back the same float, so 0.1f is
// written 0.1 and not 0.10000000149011612.
inline double FloatForJson(float f) {
  if (!std::isfinite(f)) return 0.0;
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<SerializableDictionary<K, V>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept Record = requires(const Json& j, T& v, const T& cv) {
  EngineRecordRead(j, v);
  EngineRecordWrite(cv);
};

template <class T>
Json Write(const T& v);
template <class T>
bool Read(const Json& j, T& out);

template <class T>
Json Write(const T& v) {
  if constexpr (std::is_same_v<T, Json>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatForJson(v));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(std::isfinite(v) ? static_cast<double>(v) : 0.0);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Json(std::string(std::string_view(v)));
  } else if constexpr (IsVector<T>::value || IsStdArray<T>::value) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Write(e));
    return a;
  } else if constexpr (IsDictionary<T>::value) {
    Json keys = Json::array(), values = Json::array();
    for (const auto& kv : v) {
      keys.push_back(Write(kv.first));
      values.push_back(Write(kv.second));
    }
    Json o = Json::object();
    o["_keys"] = std::move(keys);
    o["_values"] = std::move(values);
    return o;
  } else if constexpr (IsOptional<T>::value) {
    return v ? Write(*v) : Json(nullptr);
  } else if constexpr (Record<T>) {
    return EngineRecordWrite(v);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type");
  }
}

// Reads `j` into `out`. On a wrong type `out` keeps its value and the result is false.
template <class T>
bool Read(const Json& j, T& out) {
  if constexpr (std::is_same_v<T, Json>) {
    out = j;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!Read(j, raw)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number()) return false;
    // Out-of-range values are clamped rather than wrapped.
    if (j.is_number_float()) {
      double d = j.get<double>();
      if (!std::isfinite(d)) return false;
      // Compared against 2^digits, which a double holds exactly: the type's maximum itself may
      // round up to it (2^63 for int64), and converting that back is undefined.
      const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
      if (d >= limit) {
        out = std::numeric_limits<T>::max();
      } else if (d <= (std::is_signed_v<T> ? -limit : -1.0)) {
        out = std::numeric_limits<T>::min();
      } else {
        out = std::is_signed_v<T> || d >= 0 ? static_cast<T>(d) : T(0);
      }
    } else if (j.is_number_unsigned()) {
      uint64_t u = j.get<uint64_t>();
      out = u > static_cast<uint64_t>(std::numeric_limits<T>::max()) ? std::numeric_limits<T>::max()
                                                                     : static_cast<T>(u);
    } else {
      int64_t s = j.get<int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        out = s < 0
                  ? T(0)
                  : (static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max())
                         ? std::numeric_limits<T>::max()
                         : static_cast<T>(s));
      } else {
        out = static_cast<T>(
            std::clamp<int64_t>(s, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
      }
    }
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    out = static_cast<T>(j.get<double>());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) return false;
    T result;
    result.reserve(j.size());
    for (const auto& e : j) {
      typename T::value_type item{};
      Read(e, item);
      result.push_back(std::move(item));
    }
    out = std::move(result);
    return true;
  } else if constexpr (IsStdArray<T>::value) {
    if (!j.is_array()) return false;
    for (size_t i = 0; i < out.size() && i < j.size(); ++i) Read(j[i], out[i]);
    return true;
  } else if constexpr (IsDictionary<T>::value) {
    if (!j.is_object()) return false;
    T result;
    auto keys = j.find("_keys");
    auto values = j.find("_values");
    if (keys != j.end() && values != j.end() && keys->is_array() && values->is_array()) {
      for (size_t i = 0; i < keys->size(); ++i) {
        std::decay_t<decltype(result.begin()->first)> k{};
        if (!Read((*keys)[i], k)) continue;
        std::decay_t<decltype(result.begin()->second)> v{};
        if (i < values->size()) Read((*values)[i], v);
        result.Set(k, std::move(v));
      }
    }
    out = std::move(result);
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    typename T::value_type v{};
    if (!Read(j, v)) return false;
    out = std::move(v);
    return true;
  } else if constexpr (Record<T>) {
    if (!j.is_object()) return false;
    EngineRecordRead(j, out);
    return true;
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type");
  }
}

// Reads member `name` of object `j` into `out` when present (absent keeps the default).
template <class T>
void ReadField(const Json& j, const char* name, T& out) {
  auto it = j.find(name);
  if (it != j.end()) Read(*it, out);
}

template <class T>
std::string ToText(const T& v) {
  return Dump(Write(v));
}

// Fills `out` from `text`; false (and `out` unchanged) when the text does not parse or is not
// of the record's shape.
template <class T>
bool FromText(std::string_view text, T& out, std::string* error = nullptr) {
  auto j = Parse(text, error);
  if (!j) return false;
  T tmp = out;
  if (!Read(*j, tmp)) {
    if (error) *error = "unexpected JSON type";
    return false;
  }
  out = std::move(tmp);
  return true;
}

}  // namespace json
}  // namespace engine

#define ENGINE_JSON_DETAIL_WRITE(field) j_[#field] = ::engine::json::Write(v_.field);
#define ENGINE_JSON_DETAIL_READ(field) ::engine::json::ReadField(j_, #field, v_.field);
#define ENGINE_JSON_DETAIL_MEMBER(field) f_(#field, &RecordType_::field);

// Declares the JSON form of a record: its fields, in declaration order. Place it in the
// record's namespace, after the record. It also lists the fields by name and member pointer
// (`EngineRecordMembers`), for code that describes records at run time.
#define ENGINE_RECORD(Type, ...)                                                            \
  [[maybe_unused]] inline ::engine::json::Json EngineRecordWrite(const Type& v_) {          \
    ::engine::json::Json j_ = ::engine::json::Json::object();                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_WRITE, __VA_ARGS__))        \
    return j_;                                                                              \
  }                                                                                         \
  [[maybe_unused]] inline void EngineRecordRead(const ::engine::json::Json& j_, Type& v_) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_READ, __VA_ARGS__))         \
  }                                                                                         \
  template <class F_>                                                                       \
  [[maybe_unused]] inline void EngineRecordMembers(const Type*, F_&& f_) {                  \
    using RecordType_ = Type;                                                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_DETAIL_MEMBER, __VA_ARGS__))       \
  }

#include "engine/core/math.h"

namespace engine {
ENGINE_RECORD(Vec2, x, y)
ENGINE_RECORD(Vec3, x, y, z)
ENGINE_RECORD(Color, r, g, b, a)
}  // namespace engine
