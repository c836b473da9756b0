#include "engine/platform/key_value_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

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
  ASSERT_TRUE(WIFSIGNALED(status));
  KeyValueStore store(file);
  EXPECT_EQ(store.GetInt("ATCHECK_DATE"), 42);
  EXPECT_EQ(store.GetString("zfofflineevent"), "[1,2]");
}

TEST(KeyValueStore, DamagedFileIsSetAsideAndTheStoreWorks) {
  TempDir tmp;
  fs::path file = tmp.path() / "prefs.sqlite";
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database, just some bytes that are long enough to look like a header....";
  }
  LogCapture log;
  {
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("IsSoundOn", 1), 1);
    store.SetInt("IsSoundOn", 0);
  }
  EXPECT_EQ(log.Count(spdlog::level::warn, "moved to"), 1);
  EXPECT_TRUE(fs::exists(tmp.path() / "prefs.sqlite.broken"));
  EXPECT_EQ(KeyValueStore(file).GetInt("IsSoundOn", 1), 0);
}

TEST(KeyValueStore, DefaultStoreLivesInTheDataFolder) {
  engine::testing::TestApp t;
  KeyValueStore::Default().SetString("EditorMode", "Word");
  EXPECT_TRUE(fs::exists(t.dataDir() / KeyValueStore::kFileName));
  KeyValueStore::ResetDefault();
  EXPECT_EQ(KeyValueStore::Default().GetString("EditorMode"), "Word");
}

}  // namespace
