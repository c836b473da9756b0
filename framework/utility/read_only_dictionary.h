// A read-only view of another dictionary: reads pass through, every change fails with the
// error "This dictionary is read-only" (a std::logic_error), as callers of a shared table
// expect.
#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ZelkFramework {

// Wraps a map by reference and copies nothing, so later changes made by the map's owner show
// through this view. The changing methods do exist: a call to one compiles and fails only when it
// runs.
template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
 public:
  // The map must outlive this object, which is why a temporary must not be passed here.
  explicit ReadOnlyDictionary(const Map& dictionary) : dictionary_(dictionary) {}

  static constexpr const char* kReadOnlyError = "This dictionary is read-only";
  bool IsReadOnly() const { return true; }

  size_t Count() const { return dictionary_.size(); }
  bool ContainsKey(const TKey& key) const { return dictionary_.find(key) != dictionary_.end(); }
  bool Contains(const std::pair<const TKey, TValue>& item) const {
    auto it = dictionary_.find(item.first);
    return it != dictionary_.end() && it->second == item.second;
  }
  // `value` is left untouched when the key is missing.
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = dictionary_.find(key);
    if (it == dictionary_.end()) return false;
    value = it->second;
    return true;
  }
  // std::out_of_range for a missing key.
  const TValue& operator[](const TKey& key) const { return dictionary_.at(key); }
  // A fresh copy in the map's own order. Values() walks the same order, so entry i of both lists
  // belongs together while the map is unchanged.
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const auto& kv : dictionary_) keys.push_back(kv.first);
    return keys;
  }
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& kv : dictionary_) values.push_back(kv.second);
    return values;
  }
  // Appends to `array`; what it already holds stays in front.
  void CopyTo(std::vector<std::pair<TKey, TValue>>& array) const {
    for (const auto& kv : dictionary_) array.emplace_back(kv.first, kv.second);
  }
  auto begin() const { return dictionary_.begin(); }
  auto end() const { return dictionary_.end(); }

  [[noreturn]] void Add(const TKey&, const TValue&) { Refuse(); }
  [[noreturn]] void Add(const std::pair<const TKey, TValue>&) { Refuse(); }
  // Refuse() throws, so no bool is ever returned.
  [[noreturn]] bool Remove(const TKey&) { Refuse(); }
  [[noreturn]] void Set(const TKey&, const TValue&) { Refuse(); }
  [[noreturn]] void Clear() { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error(kReadOnlyError); }
  const Map& dictionary_;
};

}  // namespace ZelkFramework
