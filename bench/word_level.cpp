// Word levels at the phone's reference size (1080 x 1920) in a headless game with the level
// world and the in-level screen: the frame of a 7-letter level while letters fly to and from
// their slots and the tiles wag (the UI layout, the texts, the tweens and the software render),
// and the letter panel's set-up at a level start (the shuffle, the layout and the cached slot
// and tile pairs).
#include "bench/level_run.h"
#include "game/gameplay/game_menu.h"
#include "game/gameplay/modes/word/result_word_item.h"
#include "game/gameplay/modes/word/select_word_item.h"
#include "game/gameplay/modes/word/word_mode_controller.h"
#include "game/gameplay/modes/word/word_mode_ui_helper.h"

namespace {

// Word_06 (SNOWMAN, 7 letters): it does not teach, so only the letters move.
struct WordLevelRun : LevelRun {
  WordModeController* word = nullptr;
  WordModeUIHelper* panel = nullptr;

  WordLevelRun() : LevelRun(GameMode::Word, 1, 2) {
    word = levels->GetModeController<WordModeController>();
    panel = GameMenu::I()->modeWordUI.get();
  }
};

void BM_WordLevelBusyFrame(benchmark::State& state) {
  WordLevelRun run;
  if (!run.panel || run.panel->resultWordList.size() != 7) {
    state.SkipWithError("no 7-letter Word level on the panel");
    return;
  }
  // Six letters go in, never the seventh (it would check the word); then one slot at a time
  // sends its letter home and takes one again, while the tiles wag.
  int64_t frames = 0;
  size_t slot = 0;
  bool filling = true;
  for (auto _ : state) {
    if (frames % 20 == 0 && !run.panel->IsLockClick) {
      if (filling) {
        for (const auto& tile : run.panel->shuffleWordList)
          if (tile && !tile->IsSelected && tile.get() != run.panel->shuffleWordList.back().get()) {
            run.panel->SelectWord(tile.get());
            break;
          }
      } else {
        run.panel->DeselectWord(run.panel->resultWordList[slot].get());
        slot = (slot + 1) % 6;
      }
      filling = !filling;
      run.panel->repeatWagTimeCount = run.panel->timeRunWagAgain;
    }
    run.t.Step();
    ++frames;
  }
  state.counters["frames"] = static_cast<double>(frames);
  if (run.levels->isFinish) state.SkipWithError("the word was checked and won");
}
BENCHMARK(BM_WordLevelBusyFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The panel set up again for the level, as a level start does.
void BM_WordPanelSetUp(benchmark::State& state) {
  WordLevelRun run;
  for (auto _ : state) run.word->InitLevel(run.levels->levelConfig);
  state.counters["pairs"] = static_cast<double>(run.panel ? run.panel->resultWordCache.size() : 0);
}
BENCHMARK(BM_WordPanelSetUp)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
