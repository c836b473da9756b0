#include "engine/platform/key_value_store.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <mutex>

#include "engine/platform/platform.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::mutex gDefaultMutex;
std::unique_ptr<KeyValueStore> gDefault;
}  // namespace

// Values keep their SQLite type: an integer written with SetInt reads back only through
// GetInt, a text only through GetString; the other getter answers its default.
struct KeyValueStore::Impl {
  mutable std::mutex mutex;
  sqlite3* db = nullptr;
  fs::path file;

  ~Impl() { Close(); }

  void Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
  }

  bool Exec(const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
      spdlog::error("key-value store {}: {}", file.string(), err ? err : sqlite3_errstr(rc));
      sqlite3_free(err);
      return false;
    }
    return true;
  }

  bool OpenFile(const fs::path& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
      spdlog::error("key-value store {} cannot be opened: {}", path.string(),
                    db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
      Close();
      return false;
    }
    sqlite3_busy_timeout(db, 2000);
    // WAL with normal sync keeps every committed write through a crash or kill of the process.
    return Exec("PRAGMA journal_mode=WAL;") && Exec("PRAGMA synchronous=NORMAL;") &&
           Exec(
               "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);");
  }

  void Open(const fs::path& path) {
    file = path;
    if (OpenFile(path)) return;
    Close();
    // A damaged file is kept aside for inspection and the store starts empty.
    std::error_code ec;
    if (fs::exists(path, ec)) {
      fs::path aside = path;
      aside += ".broken";
      fs::rename(path, aside, ec);
      fs::path wal = path;
      wal += "-wal";
      fs::remove(wal, ec);
      fs::path shm = path;
      shm += "-shm";
      fs::remove(shm, ec);
      spdlog::warn("key-value store {} was unreadable and was moved to {}", path.string(),
                   aside.string());
      if (OpenFile(path)) return;
      Close();
    }
    spdlog::error("key-value store {} is not usable; values are kept in memory for this run",
                  path.string());
    if (sqlite3_open(":memory:", &db) != SQLITE_OK ||
        !Exec(
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);")) {
      Close();
    }
  }

  // Runs `sql` with the key (and a value) bound; `row` sees the first result row.
  template <class Bind, class Row>
  bool Run(const char* sql, Bind bind, Row row) const {
    if (!db) return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
      spdlog::error("key-value store {}: {}", file.string(), sqlite3_errmsg(db));
      return false;
    }
    bind(st);
    int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) row(st);
    bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    if (!ok) spdlog::error("key-value store {}: {}", file.string(), sqlite3_errmsg(db));
    sqlite3_finalize(st);
    return ok;
  }
};

namespace {
void BindText(sqlite3_stmt* st, int index, const std::string& text) {
  sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
}  // namespace

KeyValueStore& KeyValueStore::Default() {
  fs::path file = Platform::DataFolder() /
                  KeyValueStore::kFileName;  // outside the lock: it may configure, which resets
  std::lock_guard<std::mutex> lock(gDefaultMutex);
  if (!gDefault) gDefault = std::make_unique<KeyValueStore>(file);
  return *gDefault;
}

void KeyValueStore::ResetDefault() {
  std::lock_guard<std::mutex> lock(gDefaultMutex);
  gDefault.reset();
}

KeyValueStore::KeyValueStore(const fs::path& file) : impl_(std::make_unique<Impl>()) {
  impl_->Open(file);
}

KeyValueStore::~KeyValueStore() = default;

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  int result = defaultValue;
  impl_->Run(
      "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'integer';",
      [&](sqlite3_stmt* st) { BindText(st, 1, key); },
      [&](sqlite3_stmt* st) { result = static_cast<int>(sqlite3_column_int64(st, 0)); });
  return result;
}

void KeyValueStore::SetInt(const std::string& key, int value) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->Run(
      "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2);",
      [&](sqlite3_stmt* st) {
        BindText(st, 1, key);
        sqlite3_bind_int64(st, 2, value);
      },
      [](sqlite3_stmt*) {});
}

std::string KeyValueStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::string result = defaultValue;
  impl_->Run(
      "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'text';",
      [&](sqlite3_stmt* st) { BindText(st, 1, key); },
      [&](sqlite3_stmt* st) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        int n = sqlite3_column_bytes(st, 0);
        result = p ? std::string(p, static_cast<size_t>(n)) : std::string();
      });
  return result;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->Run(
      "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2);",
      [&](sqlite3_stmt* st) {
        BindText(st, 1, key);
        BindText(st, 2, value);
      },
      [](sqlite3_stmt*) {});
}

bool KeyValueStore::HasKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  bool found = false;
  impl_->Run(
      "SELECT 1 FROM prefs WHERE key = ?1;", [&](sqlite3_stmt* st) { BindText(st, 1, key); },
      [&](sqlite3_stmt*) { found = true; });
  return found;
}

void KeyValueStore::DeleteKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->Run(
      "DELETE FROM prefs WHERE key = ?1;", [&](sqlite3_stmt* st) { BindText(st, 1, key); },
      [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteAll() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->Run(
      "DELETE FROM prefs;", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {});
}

}  // namespace engine
