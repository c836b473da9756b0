// Save and load of a save file with five records of a few KB each, as the 5-second autosave
// and the start-up do them: what a save costs the main thread (serialising; the durable write
// with backup rotation and checksums runs on the save worker), on an idle disk and on one
// that takes 20 ms per flush; the whole write; and the load (read, check, unscramble, parse).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <spdlog/spdlog.h>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/save/save_game_manager.h"

namespace {

using ZelkFramework::SaveGameManager;
using ZelkFramework::SaveGameOptions;

// About 4 KB of JSON: progress entries like the chapter record's.
struct Level {
  int hash = 0;
  int state = 0;
  std::string name;
};
ENGINE_RECORD(Level, hash, state, name)
struct Sample {
  int coins = 0;
  std::vector<Level> levels;
  engine::SerializableDictionary<std::string, int> marks;
};
ENGINE_RECORD(Sample, coins, levels, marks)

class SampleRecord : public ZelkFramework::ISaveData {
 public:
  explicit SampleRecord(int seed) {
    for (int i = 0; i < 60; ++i)
      state.levels.push_back({seed * 1000 + i, i % 3, "Level_" + std::to_string(i)});
    for (int i = 0; i < 20; ++i) state.marks["mark_" + std::to_string(i)] = i;
  }
  Sample state;
  engine::json::Json GetData() override { return engine::json::Write(state); }
  void SetData(const std::string& data) override {
    if (!data.empty()) engine::json::FromText(data, state);
  }
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override {}
  void Change() {
    state.coins++;
    dataChanged_ = true;
  }
};

// A disk shared with busy programs: every flush to disk waits 20 ms.
class BusyDisk : public ZelkFramework::SaveFileSystem {
 protected:
  void Sync(int fd) override {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    SaveFileSystem::Sync(fd);
  }
};

struct Fixture {
  std::filesystem::path folder;
  std::vector<std::unique_ptr<SampleRecord>> records;
  SaveGameManager manager;
  explicit Fixture(std::shared_ptr<ZelkFramework::SaveFileSystem> files = nullptr)
      : folder(std::filesystem::temp_directory_path() /
               ("doodlewit-bench-" + std::to_string(std::random_device{}()))),
        manager(SaveGameOptions{folder, "bench-device-id-0123456789", std::move(files)}) {
    std::filesystem::create_directories(folder);
    const char* names[] = {"GameDataSave", "ads", "FloorDataSave", "remoteconfig",
                           "MissionManager"};
    for (int i = 0; i < 5; ++i) {
      records.push_back(std::make_unique<SampleRecord>(i));
      records.back()->Change();
      manager.RegisterMandatoryData(names[i], records.back().get());
    }
    manager.Save(true, true, true);
    manager.Flush();
  }
  ~Fixture() {
    manager.Flush();
    std::filesystem::remove_all(folder);
  }
  size_t FileSize() const {
    return std::filesystem::file_size(folder / SaveGameManager::MANDATORY_SAVE_NAME);
  }
};

// The autosave as the frame sees it: serialise every record and hand the text to the worker.
// The worker keeps at most one write waiting, so a slow disk never backs the frame up.
void SaveOnMainThread(benchmark::State& state,
                      std::shared_ptr<ZelkFramework::SaveFileSystem> disk) {
  Fixture f(std::move(disk));
  for (auto _ : state) {
    f.records[0]->Change();
    f.manager.Save(true, true, true);
  }
  state.counters["file_bytes"] = static_cast<double>(f.FileSize());
}
void BM_SaveMainThread(benchmark::State& state) { SaveOnMainThread(state, nullptr); }
BENCHMARK(BM_SaveMainThread)->Unit(benchmark::kMicrosecond);
void BM_SaveMainThreadBusyDisk(benchmark::State& state) {
  SaveOnMainThread(state, std::make_shared<BusyDisk>());
}
BENCHMARK(BM_SaveMainThreadBusyDisk)->Unit(benchmark::kMicrosecond);

// The whole durable write with backup rotation, waited for (the quit save).
void BM_SaveWithBackup(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.records[0]->Change();
    f.manager.Save(true, true, true);
    f.manager.Flush();
  }
  state.counters["file_bytes"] = static_cast<double>(f.FileSize());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.FileSize()));
}
BENCHMARK(BM_SaveWithBackup)->Unit(benchmark::kMicrosecond);

void BM_SaveUnchanged(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.manager.Save(true, true, true);
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kNanosecond);

void BM_Load(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) f.manager.Load(true, true, true);
  state.counters["file_bytes"] = static_cast<double>(f.FileSize());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.FileSize()));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  spdlog::set_level(spdlog::level::warn);  // the load's "loaded from" line on every iteration
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
