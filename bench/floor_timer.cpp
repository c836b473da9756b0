// The floors' coin timer: one frame's step and a start-up's Restore, for the shipped house
// with everything owned and for 100 floors of 10 characters each, with the allocations each
// makes (the frame's step should make none).
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "game/data/floor_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_time_controller.h"

namespace {
// Counts for the whole process, so the benchmarks use only the difference between two readings.
std::atomic<int64_t> gAllocations{0};
}  // namespace

// Replaces the global operator new, so library and engine code in this program is counted too.
// malloc may return null for size 0, which would look like a failure, so one byte is requested
// instead.
void* operator new(size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

// Ids equal the indices, and incomes rise by 10 within a floor: ten characters earn 360 to 450.
FloorConfigs Tower(int floors, int characters) {
  FloorConfigs configs;
  for (int f = 0; f < floors; ++f) {
    FloorConfig floor;
    floor.id = f;
    floor.maxCoins = 1'000'000;
    floor.levelUnlock = 2 + f;
    for (int c = 0; c < characters; ++c) {
      FloorItemConfig character;
      character.id = c;
      character.isCharacter = true;
      character.inCome = 360 + 10 * c;
      floor.characters.push_back(character);
    }
    configs.floors.push_back(floor);
  }
  return configs;
}

// A house with every floor and character unlocked and an hour of income waiting. The app member is
// constructed before the constructor's body runs, so the game objects are created with an app in
// place.
struct House {
  explicit House(bool shipped, int floors = 0, int characters = 0) {
    spdlog::set_level(spdlog::level::warn);
    // The configs come first: the loop below walks them and uses the same index into the saved
    // floors.
    if (shipped)
      GlobalInfo::LoadConfig();
    else
      GlobalInfo::FloorConfigs = Tower(floors, characters);
    data = engine::GameObject::Create("FloorData")->AddComponent<FloorData>();
    data->SetData("");
    // File time counts in units of 100 ns, 10,000,000 a second. An hour is 36,000,000,000 units,
    // too many for 32 bits, hence the LL.
    const int64_t hourAgo = FloorData::NowFileTime() - 3600LL * 10'000'000;
    for (size_t f = 0; f < GlobalInfo::FloorConfigs.floors.size(); ++f) {
      data->Data.floors[f].isUnlocked = true;
      for (const FloorItemConfig& c : GlobalInfo::FloorConfigs.floors[f].characters) {
        FloorItemUnlockInfo* record = data->GetCharacterUnlockInfo(static_cast<int>(f), c.id);
        record->isUnlocked = true;
        record->lastTime = hourAgo;
      }
    }
    timer = engine::GameObject::Create("FloorTimeController")->AddComponent<FloorTimeController>();
    timer->Init();
    app.Step();  // a frame's time for the step to use
  }
  engine::testing::TestApp app;
  FloorData* data = nullptr;
  FloorTimeController* timer = nullptr;
};

void Report(benchmark::State& state, int64_t allocations) {
  state.counters["allocations/op"] = benchmark::Counter(static_cast<double>(allocations) /
                                                        static_cast<double>(state.iterations()));
}

// Calls Update directly, without stepping the app, so the figure holds the timer's work alone and
// each call sees the same frame time.
void Frame(benchmark::State& state, House& house) {
  const int64_t before = gAllocations.load();
  for (auto _ : state) house.timer->Update();
  Report(state, gAllocations.load() - before);
}

void Restore(benchmark::State& state, House& house) {
  int64_t allocations = 0;
  for (auto _ : state) {
    // Each Restore needs time to catch up on, so every character's lastTime is moved back another
    // hour first. This is kept out of the timing, and out of the count too, because before is read
    // afterwards.
    state.PauseTiming();
    for (auto& floor : house.data->Data.floors)
      for (auto& c : floor.characters) c.lastTime -= 3600LL * 10'000'000;
    state.ResumeTiming();
    const int64_t before = gAllocations.load();
    house.timer->Restore();
    allocations += gAllocations.load() - before;
  }
  Report(state, allocations);
}

void BM_FrameShippedHouse(benchmark::State& state) {
  House house(true);
  Frame(state, house);
}
// 100 floors of 10 characters make 1000 characters for each update.
void BM_FrameHundredFloors(benchmark::State& state) {
  House house(false, 100, 10);
  Frame(state, house);
}
void BM_RestoreShippedHouse(benchmark::State& state) {
  House house(true);
  Restore(state, house);
}
void BM_RestoreHundredFloors(benchmark::State& state) {
  House house(false, 100, 10);
  Restore(state, house);
}

BENCHMARK(BM_FrameShippedHouse);
BENCHMARK(BM_FrameHundredFloors);
BENCHMARK(BM_RestoreShippedHouse);
BENCHMARK(BM_RestoreHundredFloors);

}  // namespace

BENCHMARK_MAIN();
