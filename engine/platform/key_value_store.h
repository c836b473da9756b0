// The key-value store of strings and integers, kept in SQLite in the data folder. Every write
// is committed at once, so a killed process keeps what was written.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class KeyValueStore {
 public:
  // The store of the configured data folder, opened on first use.
  static KeyValueStore& Default();
  // Closes the default store (tests, and the app before it changes folders).
  static void ResetDefault();
  // The default store's file name in the data folder.
  static constexpr const char* kFileName = "prefs.sqlite";

  explicit KeyValueStore(const std::filesystem::path& file);
  ~KeyValueStore();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
