// A process killed at any moment of a save leaves a file the next start reads completely.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include <spdlog/spdlog.h>

#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"
#include "save_test_support.h"

namespace {

using ZelkFramework::SaveFileSource;
using ZelkFramework::SaveGameManager;
using ZelkFramework::SaveGameOptions;

constexpr const char* kKey = "crash-device";

struct Snapshot {
  int n = 0;
  std::string payload;
};
ENGINE_RECORD(Snapshot, n, payload)

// A few KB that depend on n, so a torn or mixed record cannot pass for a whole one.
std::string PayloadFor(int n) {
  std::string out;
  while (out.size() < 4000) out += std::to_string(n) + "-";
  return out;
}

class SnapshotRecord : public ZelkFramework::ISaveData {
 public:
  Snapshot state;
  std::string lastText;
  bool changed = false;
  engine::json::Json GetData() override { return engine::json::Write(state); }
  void SetData(const std::string& data) override {
    lastText = data;
    state = Snapshot{};
    if (!data.empty()) engine::json::FromText(data, state);
  }
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override {}
  bool DataChanged() const override { return changed; }
  void SetDataChanged(bool value) override { changed = value; }
  void Advance() {
    ++state.n;
    state.payload = PayloadFor(state.n);
    changed = true;
  }
};

// Tells the parent through `ready` once it has loaded, then saves until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int ready) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  spdlog::set_level(spdlog::level::off);
  SnapshotRecord record;
  SaveGameManager manager(SaveGameOptions{folder, kKey, nullptr});
  manager.RegisterMandatoryData("GameDataSave", &record);
  manager.Load(true, true, true);
  char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(1);
  auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < stop) {
    record.Advance();
    manager.Save(true, true, true);
  }
  _exit(0);
}

TEST(SaveCrash, KillDuringSaveNeverLosesTheRecord) {
  engine::testing::TempDir folder;
  // Kill moments are spread over a few saves' time, whatever this machine's disk costs.
  int64_t saveUs = 0;
  {
    SnapshotRecord first;
    SaveGameManager manager(SaveGameOptions{folder.path(), kKey, nullptr});
    manager.RegisterMandatoryData("GameDataSave", &first);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) {
      first.Advance();
      manager.Save(true, true, true);
    }
    saveUs = std::chrono::duration_cast<std::chrono::microseconds>(
                 std::chrono::steady_clock::now() - start)
                 .count() /
             10;
  }

  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int64_t> delayUs(0, std::max<int64_t>(3 * saveUs, 200));
  const int kKills = 300;
  int fromBackup = 0;
  int lastN = 10;
  for (int i = 0; i < kKills; ++i) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(folder.path(), pipeFds[1]);
    close(pipeFds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the saving process did not start";
    close(pipeFds[0]);
    usleep(static_cast<useconds_t>(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    SnapshotRecord loaded;
    SaveGameManager manager(SaveGameOptions{folder.path(), kKey, nullptr});
    manager.RegisterMandatoryData("GameDataSave", &loaded);
    manager.Load(true, true, true);
    ASSERT_NE(manager.LastMandatorySource(), SaveFileSource::None) << "kill " << i;
    ASSERT_FALSE(loaded.lastText.empty()) << "kill " << i;
    ASSERT_EQ(loaded.state.payload, PayloadFor(loaded.state.n)) << "kill " << i;
    // The backup is never older than what the previous start saw.
    ASSERT_GE(loaded.state.n, lastN) << "kill " << i;
    lastN = loaded.state.n;
    if (manager.LastMandatorySource() == SaveFileSource::Backup) ++fromBackup;
  }
  std::printf(
      "[ crash    ] %d kills at random moments (one save takes ~%lld us), every load complete "
      "(%d from the backup), %d saves in all\n",
      kKills, static_cast<long long>(saveUs), fromBackup, lastN);
}

}  // namespace
