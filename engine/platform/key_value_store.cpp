#include "engine/platform/key_value_store.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>

#include "engine/platform/notice.h"
#include "engine/platform/platform.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::mutex gDefaultMutex;
std::unique_ptr<KeyValueStore> gDefault;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";

bool IsDamage(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Failures that say the file cannot take writes now, rather than that it is damaged.
bool CannotWrite(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

}  // namespace

// Values keep their SQLite type: an integer written with SetInt reads back only through
// GetInt, a text only through GetString; the other getter answers its default.
struct KeyValueStore::Impl {
  mutable std::mutex mutex;
  sqlite3* db = nullptr;
  fs::path file;
  KeyValueStoreOptions options;
  bool inMemory = false;

  ~Impl() { Close(db); }

  static void Close(sqlite3*& handle) {
    if (handle) sqlite3_close_v2(handle);
    handle = nullptr;
  }

  const char* Vfs() const { return options.vfs.empty() ? nullptr : options.vfs.c_str(); }

  // The result code of `sql` on `handle`; errors are logged unless `quiet`.
  int Exec(sqlite3* handle, const char* sql, bool quiet = false) const {
    char* err = nullptr;
    int rc = sqlite3_exec(handle, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK && !quiet)
      spdlog::warn("key-value store {}: {}", file.string(), err ? err : sqlite3_errstr(rc));
    sqlite3_free(err);
    return rc;
  }

  // Opens `path` for reading and writing; the SQLite result of the first step that failed.
  int OpenFile(const fs::path& path, sqlite3*& handle) {
    int rc =
        sqlite3_open_v2(path.c_str(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, Vfs());
    if (rc != SQLITE_OK) {
      Close(handle);
      return rc;
    }
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, options.busyTimeoutMs);
    // WAL with normal sync keeps every committed write through a crash or kill of the process.
    for (const char* sql :
         {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=NORMAL;", kCreateTable}) {
      rc = Exec(handle, sql, true);
      if (rc != SQLITE_OK) {
        Close(handle);
        return rc;
      }
    }
    return SQLITE_OK;
  }

  // An in-memory store holding whatever could be read from the file.
  bool OpenInMemoryCopy() {
    sqlite3* memory = nullptr;
    if (sqlite3_open(":memory:", &memory) != SQLITE_OK) {
      Close(memory);
      return false;
    }
    bool copied = false;
    std::error_code ec;
    if (fs::exists(file, ec)) {
      // Read-only first; a folder where even the shared-memory file cannot be made still lets
      // the database file itself be read as it lies.
      for (const std::string& uri :
           {"file:" + file.string(), "file:" + file.string() + "?immutable=1"}) {
        sqlite3* source = nullptr;
        int rc =
            sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, Vfs());
        if (rc == SQLITE_OK) {
          sqlite3_busy_timeout(source, options.busyTimeoutMs);
          if (sqlite3_backup* copy = sqlite3_backup_init(memory, "main", source, "main")) {
            rc = sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
            copied = rc == SQLITE_DONE;
          }
        }
        Close(source);
        if (copied) break;
      }
    }
    if (Exec(memory, kCreateTable) != SQLITE_OK) {
      Close(memory);
      return false;
    }
    Close(db);
    db = memory;
    inMemory = true;
    if (!copied && fs::exists(file, ec))
      spdlog::warn("key-value store {}: nothing could be read from it; defaults are used",
                   file.string());
    return true;
  }

  // From now on writes stay in memory; the player is told once.
  void FallBackToMemory(int rc) {
    std::string why = sqlite3_errstr(rc);
    if (!OpenInMemoryCopy()) {
      spdlog::error("key-value store {}: no store at all ({})", file.string(), why);
      return;
    }
    Notice::Show("Settings cannot be saved",
                 "Doodlewit cannot write its settings to " + file.string() + " (" + why +
                     "). It goes on with the settings it read; changes last until it ends.");
  }

  // Moves the damaged file and its companions aside; says exactly what moved.
  void MoveAside() {
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::path from = WithSuffix(file, suffix);
      std::error_code ec;
      if (!fs::exists(from, ec)) continue;
      fs::path to = WithSuffix(WithSuffix(file, ".broken"), suffix);
      fs::rename(from, to, ec);
      if (ec) {
        spdlog::error("key-value store: {} is damaged and could not be moved aside: {}",
                      from.string(), ec.message());
      } else {
        spdlog::warn("key-value store: {} is damaged and was moved to {}", from.string(),
                     to.string());
      }
    }
  }

  // A file that does not begin as every SQLite database does. Found before SQLite opens it,
  // because SQLite drops the journal of a file it cannot read as a database.
  static bool NotADatabase(const fs::path& path) {
    static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                         'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char head[16] = {};
    in.read(head, sizeof head);
    std::streamsize n = in.gcount();
    return n > 0 && (n < 16 || std::memcmp(head, kHeader, sizeof head) != 0);
  }

  void Open(const fs::path& path, KeyValueStoreOptions opts) {
    file = path;
    options = std::move(opts);
    if (NotADatabase(path)) {
      spdlog::warn("key-value store {} is not a database", path.string());
      MoveAside();
    }
    int rc = OpenFile(path, db);
    if (rc == SQLITE_OK) return;
    if (IsDamage(rc)) {
      spdlog::warn("key-value store {} is not a database or is damaged ({})", path.string(),
                   sqlite3_errstr(rc));
      MoveAside();
      rc = OpenFile(path, db);
      if (rc == SQLITE_OK) return;
    }
    spdlog::warn("key-value store {} cannot be opened for writing: {}", path.string(),
                 sqlite3_errstr(rc));
    FallBackToMemory(rc);
  }

  // Runs `sql` with the key (and a value) bound; `row` sees the first result row. A write
  // that the file cannot take moves the store to memory and is made there.
  template <class Bind, class Row>
  bool Run(const char* sql, Bind bind, Row row, bool write) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!db) return false;
      sqlite3_stmt* st = nullptr;
      int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
      if (rc == SQLITE_OK) {
        bind(st);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) row(st);
        sqlite3_finalize(st);
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
      }
      spdlog::warn("key-value store {}: {}", file.string(), sqlite3_errmsg(db));
      if (!write || inMemory || !CannotWrite(rc)) return false;
      FallBackToMemory(rc);
    }
    return false;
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

KeyValueStore::KeyValueStore(const fs::path& file, KeyValueStoreOptions options)
    : impl_(std::make_unique<Impl>()) {
  impl_->Open(file, std::move(options));
}

KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::InMemory() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->inMemory;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  int result = defaultValue;
  impl_->Run(
      "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'integer';",
      [&](sqlite3_stmt* st) { BindText(st, 1, key); },
      [&](sqlite3_stmt* st) {
        sqlite3_int64 v = sqlite3_column_int64(st, 0);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          spdlog::warn("key-value store: '{}' holds {}, beyond a 32-bit number; {} is used", key, v,
                       defaultValue);
          return;
        }
        result = static_cast<int>(v);
      },
      false);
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
      [](sqlite3_stmt*) {}, true);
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
      },
      false);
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
      [](sqlite3_stmt*) {}, true);
}

bool KeyValueStore::HasKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  bool found = false;
  impl_->Run(
      "SELECT 1 FROM prefs WHERE key = ?1;", [&](sqlite3_stmt* st) { BindText(st, 1, key); },
      [&](sqlite3_stmt*) { found = true; }, false);
  return found;
}

void KeyValueStore::DeleteKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->Run(
      "DELETE FROM prefs WHERE key = ?1;", [&](sqlite3_stmt* st) { BindText(st, 1, key); },
      [](sqlite3_stmt*) {}, true);
}

void KeyValueStore::DeleteAll() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->Run(
      "DELETE FROM prefs;", [](sqlite3_stmt*) {}, [](sqlite3_stmt*) {}, true);
}

}  // namespace engine
