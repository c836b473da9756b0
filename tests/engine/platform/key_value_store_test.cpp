/*
 * Exercises the settings store against real SQLite files in temporary folders: plain reopening, a
 * killed writer, a damaged file, a file locked by another process, a read-only file layer and an
 * integer that is too large. A typical test writes through one store, closes it by leaving a scope
 * and reads through a second one, so the values must have come from disk. The failure tests also
 * watch the log and the notices, since a store that cannot use its file goes on in memory and has
 * to tell the player.
 */
#include "engine/platform/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <fstream>

#include "engine/platform/notice.h"
#include "engine/platform/platform.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::testing::LogCapture;
using engine::testing::TempDir;

TEST(KeyValueStore, ValuesSurviveReopen) {
  TempDir tmp;
  fs::path file = tmp.path() / "prefs.sqlite";
  const std::string tricky = "a'; DROP TABLE prefs; --";
  // The length is given because the const char* constructor would stop at the NUL and keep "x"
  // instead of all three bytes.
  const std::string withNul("x\0y", 3);
  {
    KeyValueStore store(file);
    store.SetInt("IsMusicOn", 1);
    store.SetInt("max_stage", -7);
    store.SetString("EditorMode", "Draw");
    store.SetString(tricky, "\"quoted\" 'text'");
    store.SetString("nul", withNul);
    store.SetString("empty", "");
    store.SetInt("replaced", 1);
    store.SetString("replaced", "now text");
    store.SetInt("gone", 3);
    store.DeleteKey("gone");
  }
  KeyValueStore store(file);
  EXPECT_EQ(store.GetInt("IsMusicOn"), 1);
  EXPECT_EQ(store.GetInt("max_stage"), -7);
  EXPECT_EQ(store.GetString("EditorMode"), "Draw");
  EXPECT_EQ(store.GetString(tricky), "\"quoted\" 'text'");
  EXPECT_EQ(store.GetString("nul"), withNul);
  // An empty string is a stored value, so HasKey sees it and the default does not replace it.
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetInt("gone", 42), 42);
  // A value answers only the getter of its own type.
  EXPECT_EQ(store.GetInt("replaced", -1), -1);
  EXPECT_EQ(store.GetString("replaced"), "now text");
  EXPECT_EQ(store.GetString("IsMusicOn", "d"), "d");
  EXPECT_EQ(store.GetInt("EditorMode", -1), -1);
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("EditorMode"));
}

TEST(KeyValueStore, WriteSurvivesAKill) {
  TempDir tmp;
  fs::path file = tmp.path() / "prefs.sqlite";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    KeyValueStore store(file);
    store.SetInt("ATCHECK_DATE", 42);
    store.SetString("zfofflineevent", "[1,2]");
    kill(getpid(), SIGKILL);  // no close, no destructor
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Ending by signal proves the child never reached _exit, so the values read below were on disk
  // without any closing step.
  ASSERT_TRUE(WIFSIGNALED(status));
  KeyValueStore store(file);
  EXPECT_EQ(store.GetInt("ATCHECK_DATE"), 42);
  EXPECT_EQ(store.GetString("zfofflineevent"), "[1,2]");
}

// A file layer over the system's that behaves like a read-only file system: files open for
// reading only, nothing new is created and nothing is deleted.
sqlite3_vfs* ReadOnlyVfs() {
  // Static because SQLite keeps the pointer it is given at registration. Copying the default layer
  // keeps its szOsFile, so the buffer SQLite passes to xOpen is large enough for the real layer's
  // file object.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
    sqlite3_vfs v = *base;
    v.zName = "doodlewit-test-readonly";
    v.pAppData = base;
    v.xOpen = [](sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags,
                 int* outFlags) -> int {
      auto* real = static_cast<sqlite3_vfs*>(self->pAppData);
      // A missing file, journals included, cannot be opened, because opening it would mean
      // creating it. A null name is a temporary file SQLite wants for itself and passes through
      // unchanged.
      if (name) {
        int exists = 0;
        real->xAccess(real, name, SQLITE_ACCESS_EXISTS, &exists);
        if (!exists) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
      }
      // The real layer gets its own pointer, since its xOpen may rely on its own pAppData, which
      // the copy has overwritten.
      return real->xOpen(real, name, file, flags, outFlags);
    };
    v.xDelete = [](sqlite3_vfs*, const char*, int) -> int { return SQLITE_IOERR_DELETE; };
    return v;
  }();
  // The 0 keeps this layer from becoming the default, so stores that do not name it still use the
  // system's.
  static bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  EXPECT_TRUE(registered);
  return &vfs;
}

// A store with the player's switches and a tester key, closed.
void WriteSettings(const fs::path& file) {
  KeyValueStore store(file);
  store.SetInt("IsSoundOn", 0);
  store.SetString("EditorMode", "Draw");
}

struct NoticeRecorder {
  std::vector<std::string> titles;
  NoticeRecorder() {
    engine::Notice::SetPresenter(
        [this](const std::string& title, const std::string&) { titles.push_back(title); });
  }
  // The presenter holds this object's address, so it has to be removed before the object goes.
  ~NoticeRecorder() { engine::Notice::SetPresenter(nullptr); }
};

TEST(KeyValueStore, DamagedFileIsSetAsideWithItsJournalAndTheStoreWorks) {
  TempDir tmp;
  fs::path file = tmp.path() / "prefs.sqlite";
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database, just some bytes that are long enough to look like a header....";
    std::ofstream wal(tmp.path() / "prefs.sqlite-wal", std::ios::binary);
    wal << "journal";
  }
  LogCapture log;
  {
    KeyValueStore store(file);
    EXPECT_FALSE(store.InMemory());
    EXPECT_EQ(store.GetInt("IsSoundOn", 1), 1);
    store.SetInt("IsSoundOn", 0);
  }
  EXPECT_EQ(log.Count(spdlog::level::warn, "was moved to"), 2);
  EXPECT_TRUE(fs::exists(tmp.path() / "prefs.sqlite.broken"));
  EXPECT_TRUE(fs::exists(tmp.path() / "prefs.sqlite.broken-wal")) << "kept with it";
  EXPECT_EQ(KeyValueStore(file).GetInt("IsSoundOn", 1), 0);
}

TEST(KeyValueStore, ALockHeldByAnotherProgramIsWaitedForOrLeftAlone) {
  // holdMs is how long the child keeps the lock. 800 ms ends well inside the 5000 ms timeout, so
  // the store waits and uses the file; 2500 ms outlasts 200 ms, so it gives up and runs in memory.
  struct Case {
    int holdMs;
    int busyTimeoutMs;
    bool inMemory;
  } cases[] = {{800, 5000, false}, {2500, 200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holdMs);
    TempDir tmp;
    fs::path file = tmp.path() / "prefs.sqlite";
    WriteSettings(file);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Another program: a rollback journal and an exclusive lock keep out readers too.
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      sqlite3_exec(db,
                   "PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                   nullptr, nullptr, nullptr);
      char byte = 1;
      // The byte tells the parent that the lock is held; without it the store might open the file
      // first and meet no lock.
      if (write(ready[1], &byte, 1) != 1) _exit(1);
      usleep(static_cast<useconds_t>(c.holdMs) * 1000);
      sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    NoticeRecorder notices;
    {
      KeyValueStore store(file, {c.busyTimeoutMs, ""});
      EXPECT_EQ(store.InMemory(), c.inMemory);
      store.SetInt("IsVibration", 0);
      EXPECT_EQ(store.GetInt("IsVibration", 1), 0);
      if (!c.inMemory) {
        EXPECT_EQ(store.GetInt("IsSoundOn", 1), 0);
        EXPECT_EQ(store.GetString("EditorMode"), "Draw");
      }
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(notices.titles.size(), c.inMemory ? 1u : 0u);
    EXPECT_FALSE(fs::exists(tmp.path() / "prefs.sqlite.broken")) << "a locked file is not damaged";
    KeyValueStore after(file);
    EXPECT_EQ(after.GetInt("IsSoundOn", 1), 0);
    EXPECT_EQ(after.GetString("EditorMode"), "Draw");
    // The in-memory run never wrote its change to the file, so the default 1 comes back; the run
    // that waited saved 0.
    EXPECT_EQ(after.GetInt("IsVibration", 1), c.inMemory ? 1 : 0);
  }
}

TEST(KeyValueStore, AReadOnlyFolderKeepsTheSettingsItReadAndSaysSoOnce) {
  TempDir tmp;
  fs::path file = tmp.path() / "prefs.sqlite";
  WriteSettings(file);
  auto before = fs::last_write_time(file);
  NoticeRecorder notices;
  LogCapture log;
  {
    KeyValueStore store(file, {200, ReadOnlyVfs()->zName});
    // In memory here does not mean empty: the values are read from the file first, and only later
    // changes stay out of it.
    EXPECT_TRUE(store.InMemory());
    EXPECT_EQ(store.GetInt("IsSoundOn", 1), 0);
    EXPECT_EQ(store.GetString("EditorMode"), "Draw");
    store.SetInt("IsSoundOn", 1);
    store.SetInt("EditorLevel", -1);
    EXPECT_EQ(store.GetInt("IsSoundOn", 0), 1) << "changes last for the run";
  }
  EXPECT_EQ(notices.titles, std::vector<std::string>{"Settings cannot be saved"});
  EXPECT_EQ(log.Count(spdlog::level::warn, "moved"), 0);
  EXPECT_EQ(fs::last_write_time(file), before);
  EXPECT_EQ(KeyValueStore(file).GetInt("IsSoundOn", 1), 0);
}

TEST(KeyValueStore, IntegersBeyondThirtyTwoBitsAnswerTheDefault) {
  TempDir tmp;
  fs::path file = tmp.path() / "prefs.sqlite";
  KeyValueStore(file).SetInt("EditorLevel", 1);
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "UPDATE prefs SET value = 99999999999 WHERE key = 'EditorLevel';", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  LogCapture log;
  EXPECT_EQ(KeyValueStore(file).GetInt("EditorLevel", -1), -1);
  EXPECT_EQ(log.Count(spdlog::level::warn, "beyond a 32-bit number"), 1);
}

TEST(KeyValueStore, DefaultStoreLivesInTheDataFolder) {
  engine::testing::TestApp t;
  KeyValueStore::Default().SetString("EditorMode", "Word");
  EXPECT_TRUE(fs::exists(t.dataDir() / KeyValueStore::kFileName));
  // Dropping the shared store makes the next Default() open the file again, so the value is read
  // from disk.
  KeyValueStore::ResetDefault();
  EXPECT_EQ(KeyValueStore::Default().GetString("EditorMode"), "Word");
}

}  // namespace
