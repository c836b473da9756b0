// The analytics hub as the main thread pays for it:
//
// - BM_EventThroughHub: one "END" event through a ready hub with 20 forwarding rules on "END"
//   (3 of them match and forward), both file sinks on (the attribution key is set): the rules,
//   the ids, the line of analytics.jsonl and those of attribution.jsonl. Arg 0 without the
//   information log, 1 with it written to a log file, as the game runs.
// - BM_StoreFullQueue / BM_LoadFullQueue: a queue of 50 events (4 parameters each) written to
//   the key-value store as a pause does, and read back as the next start does.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <string>

#include "engine/platform/log.h"
#include "engine/sdk/service_settings.h"
#include "engine/testing/harness.h"
#include "services/analytics/game_tracking.h"

namespace {

using ZelkFramework::TrackingParams;
using ZelkFramework::Analytics::TrackingManager;

// Twenty rules on "END" with every operator; three match level 5.
std::string TwentyRules() {
  struct Rule {
    const char* op;
    const char* values;
  };
  const Rule misses[] = {{"=", "1000"},   {">", "1000"},       {"<", "-1000"},      {">=", "1000"},
                         {"<=", "-1000"}, {"><", "1000;2000"}, {"<>", "-1000;1000"}};
  const Rule hits[] = {{"=", "5"}, {">", "1"}, {"<", "9"}};
  std::string rules = "[";
  for (int i = 0; i < 20; ++i) {
    const Rule& r = i < 3 ? hits[i] : misses[i % 7];
    rules += std::string(i ? "," : "") +
             R"({"eventName":"END","paramName":"level","paramValue":")" + r.values +
             R"(","comparisonMethod":")" + r.op + R"(","appsflyerEventName":"af_rule_)" +
             std::to_string(i) + R"("})";
  }
  return rules + "]";
}

struct Hub {
  engine::testing::TestApp t;
  TrackingManager* hub = nullptr;
  explicit Hub(bool logged) {
    engine::sdk::ServiceSettings::Set(engine::sdk::kAttributionKey, "BenchKey0123456789abc");
    hub = TrackingManager::I();
    for (int i = 0; i < 120 && !hub->IsTrackingReady; ++i) t.Step();
    hub->UpdateCustomRuleData(TwentyRules());
    engine::LogOptions log;
    log.console = false;
    log.level = logged ? spdlog::level::info : spdlog::level::warn;
    if (logged) log.file = t.dataDir() / "bench.log";
    engine::Log::Configure(log);
  }
  ~Hub() { engine::Log::Configure({}); }
};

void BM_EventThroughHub(benchmark::State& state) {
  Hub h(state.range(0) != 0);
  if (!h.hub->IsTrackingReady) {
    state.SkipWithError("the hub did not get ready");
    return;
  }
  for (auto _ : state) {
    TrackingParams p{{"mode", GameMode::Story}, {"level", 5}, {"time", 12}, {"hint", 0}};
    h.hub->TrackEvent("END", p);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_EventThroughHub)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void FillQueue(TrackingManager* hub) {
  hub->offlineEventData.events.clear();
  for (int i = 0; i < 50; ++i) {
    TrackingParams p{{"mode", GameMode::Draw}, {"level", i}, {"time", 12.5f}, {"hint", false}};
    hub->offlineEventData.AddEvent(true, "END", &p);
  }
}

void BM_StoreFullQueue(benchmark::State& state) {
  Hub h(false);
  h.hub->IsTrackingReady = false;
  FillQueue(h.hub);
  for (auto _ : state) {
    h.hub->hasNewOfflineEvent = true;
    h.hub->SaveOfflineEvent();
  }
}
BENCHMARK(BM_StoreFullQueue)->Unit(benchmark::kMicrosecond);

void BM_LoadFullQueue(benchmark::State& state) {
  Hub h(false);
  FillQueue(h.hub);
  h.hub->hasNewOfflineEvent = true;
  h.hub->SaveOfflineEvent();
  for (auto _ : state) {
    h.hub->offlineEventData.events.clear();
    h.hub->LoadOfflineEvent();
    benchmark::DoNotOptimize(h.hub->offlineEventData.events.data());
  }
  if (h.hub->offlineEventData.events.size() != 50) state.SkipWithError("the queue did not load");
}
BENCHMARK(BM_LoadFullQueue)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
