// The home screen of a returning player (Story1 begun, so the in-progress row shows too), with
// every row and card built, headless at 540 x 960:
//
// - BM_HomeFrame: one whole frame (the screen's logic, the layout and the drawing).
// - BM_HomeLogic: the home screen's own per-frame work alone: every card's flip-book step and
//   the badges.
// - BM_HomeShow: one show of the screen: its Init (every page's Refresh, the badges, the
//   post-level step) as every push runs it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "engine/core/json.h"
#include "engine/core/scene.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utility/utility.h"
#include "game/data/chapter_hash.h"
#include "game/data/game_data_save.h"
#include "game/data/global_info.h"
#include "game/shell/game_manager.h"
#include "game/shell/home/home_chapter_card.h"
#include "game/shell/home/home_menu_v2.h"

namespace {

using ZelkFramework::CanvasManager;
using ZelkFramework::SaveGameManager;

// A returning player whose first Story chapter is begun, written as the game writes its save.
void WriteReturningPlayer(const std::filesystem::path& dataDir) {
  GameDataSave d;
  d.IsFirstPlay = false;
  d.First_Open_Game = false;
  LevelUnlockHolder story1;
  story1.LevelUnlockData.assign(10, LevelState::Lock);
  story1.LevelUnlockData[0] = LevelState::Finish;
  d.CustomChapterData[ChapterHash("A busy morning")] = story1;
  ZelkFramework::LoadGameDictionary records;
  records.Set("GameDataSave", engine::json::ToText(d));
  std::string text = SaveGameManager::BuildSaveText(records);
  std::vector<uint8_t> bytes(text.begin(), text.end());
  SaveGameManager::Scramble(bytes, ZelkFramework::Utility::GetUDID());
  std::ofstream(dataDir / SaveGameManager::MANDATORY_SAVE_NAME, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void CloseAllPopups() {
  GameManager::ListPopup.clear();
  CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
}

struct Home {
  std::unique_ptr<engine::testing::TestApp> t;
  HomeMenuV2* home = nullptr;
  std::vector<HomeMenuV2_GameChapterInfo*> cards;

  Home() {
    engine::testing::TestAppOptions o;
    o.width = 540;
    o.height = 960;
    o.logLevel = spdlog::level::err;
    t = std::make_unique<engine::testing::TestApp>(o);
    WriteReturningPlayer(t->dataDir());
    doodlewit::RegisterGameScenes(t->app());
    t->app().scenes().LoadScene(1);
    for (int i = 0; i < 600 && !GameManager::IsStarted; ++i) t->Step();
    t->StepFrames(10);  // the daily reward and the continue offer open
    CloseAllPopups();
    t->StepFrames(2);
    home = dynamic_cast<HomeMenuV2*>(CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu));
    if (home)
      for (auto* c : home->gameObject()->GetComponentsInChildren<HomeMenuV2_GameChapterInfo>())
        cards.push_back(c);
  }
  ~Home() {
    t.reset();
    GlobalInfo::ClearChapterData();
  }
};

void BM_HomeFrame(benchmark::State& state) {
  Home h;
  if (!h.home) return state.SkipWithError("no home screen");
  for (auto _ : state) h.t->Step();
  state.counters["cards"] = static_cast<double>(h.cards.size());
}
BENCHMARK(BM_HomeFrame)->Unit(benchmark::kMillisecond);

void BM_HomeLogic(benchmark::State& state) {
  Home h;
  if (!h.home) return state.SkipWithError("no home screen");
  for (auto _ : state) {
    for (auto* card : h.cards) card->Update();
    h.home->Update();
  }
  state.counters["cards"] = static_cast<double>(h.cards.size());
}
BENCHMARK(BM_HomeLogic)->Unit(benchmark::kMicrosecond);

void BM_HomeShow(benchmark::State& state) {
  Home h;
  if (!h.home) return state.SkipWithError("no home screen");
  for (auto _ : state) {
    h.home->Init({});
    state.PauseTiming();
    h.t->Step();  // the routines the show started run out
    CloseAllPopups();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HomeShow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
