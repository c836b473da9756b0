// The key-value store of strings and integers, kept in SQLite in the data folder. Every write
// is committed at once, so a killed process keeps what was written.
//
// A store that cannot be opened for writing (another program holds it past the busy time-out,
// a full disk, a read-only folder) runs in memory with the values it could read, and says once
// that settings cannot be saved. Only a file SQLite reports as corrupt or not a database is set
// aside (with its -wal and -shm files), and the store starts empty.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct KeyValueStoreOptions {
  int busyTimeoutMs = 5000;  // how long a lock held by another program is waited for
  std::string vfs;           // the SQLite file layer; empty: the system's (tests pass others)
};

class KeyValueStore {
 public:
  // The store of the configured data folder, opened on first use.
  static KeyValueStore& Default();
  // Closes the default store (tests, and the app before it changes folders).
  static void ResetDefault();
  // The default store's file name in the data folder.
  static constexpr const char* kFileName = "prefs.sqlite";

  explicit KeyValueStore(const std::filesystem::path& file, KeyValueStoreOptions options = {});
  ~KeyValueStore();

  // An integer outside the 32-bit range answers the default (logged).
  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // True once writes go to memory only, for the rest of this store's life.
  bool InMemory() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
