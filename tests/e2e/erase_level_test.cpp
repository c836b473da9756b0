// An Erase level played through the real game: a first run makes the data folder, the editor
// keys of its key-value store pick a level of the Erase list, and the next run starts that
// level at once and replays a rub (tests/e2e/erase_win.jsonl and erase_miss.jsonl, made by
// scripts/make_erase_rubs.py from the level's tutorialPath).
#include "level_replay.h"

namespace {

using e2e::Contains;

class EraseEndToEnd : public e2e::LevelReplay {
 protected:
  EraseEndToEnd() : LevelReplay("e2e-erase", "doodlewit-e2e-erase") {}
  // Erase list level 4 (Erase_05).
  std::string PlayErase(const char* script) { return Play("Erase", 4, 4, script); }
};

TEST_F(EraseEndToEnd, RubAlongTheTutorialPathWins) {
  std::string out = PlayErase("erase_win.jsonl");
  EXPECT_TRUE(Contains(out, "level start: Erase chapter Erase2 level 1 (real 4)")) << out;
  EXPECT_TRUE(Contains(out, "Erase attempt 1: inside yes, circles touched 3 of 3 needed")) << out;
  EXPECT_TRUE(Contains(out, "level won: Erase chapter Erase2 level 1 (real 4)")) << out;
}

TEST_F(EraseEndToEnd, RubBegunOutsideTheRegionFails) {
  std::string out = PlayErase("erase_miss.jsonl");
  EXPECT_TRUE(Contains(out, "level start: Erase chapter Erase2 level 1 (real 4)")) << out;
  EXPECT_TRUE(Contains(out, "Erase attempt 1: inside no")) << out;
  EXPECT_TRUE(Contains(out, ", failed")) << out;
  EXPECT_FALSE(Contains(out, "level won:")) << out;
}

}  // namespace
