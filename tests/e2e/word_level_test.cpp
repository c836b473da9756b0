// A Word level played through the real game: a first run makes the data folder, the editor
// keys of its key-value store pick a Word level that does not teach, and the next runs start
// it at once. The tiles' arrangement follows the run's seed; a run at debug level writes where
// each tile lies, and the taps are made from it in frame pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "level_replay.h"

namespace {

namespace fs = std::filesystem;

struct Spot {
  std::string letter;
  int x = 0, y = 0;
};

class WordEndToEnd : public e2e::LevelReplay {
 protected:
  WordEndToEnd() : LevelReplay("e2e-word", "doodlewit-e2e-word") {}
  // A run of Word list level 2 (Word_03, KITE) with seed 7, replaying `script` when given.
  std::string Play(const fs::path& script, int seconds) {
    return LevelReplay::Play("Word", 2, seconds, script, " --seed 7 --log-level debug");
  }
  // The tiles in display order, from the run's debug line.
  static std::vector<Spot> Tiles(const std::string& out) {
    std::vector<Spot> spots;
    std::smatch line;
    if (!std::regex_search(out, line, std::regex("Word tiles for \"KITE\":([^\\n]*)")))
      return spots;
    const std::string rest = line[1];
    std::regex one(" (\\S+)@(-?\\d+),(-?\\d+)");
    for (auto it = std::sregex_iterator(rest.begin(), rest.end(), one);
         it != std::sregex_iterator(); ++it)
      spots.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3])});
    return spots;
  }
  // Taps the tiles carrying `letters`, in that order, 0.6 s apart.
  fs::path Taps(const std::vector<Spot>& tiles, const std::string& letters) {
    fs::path script = data.path() / "taps.jsonl";
    std::ofstream out(script);
    std::vector<bool> used(tiles.size(), false);
    double t = 1.0;
    for (char c : letters) {
      for (size_t i = 0; i < tiles.size(); ++i) {
        if (used[i] || tiles[i].letter != std::string(1, c)) continue;
        used[i] = true;
        out << "{\"t\": " << t << ", \"touch\": \"down\", \"x\": " << tiles[i].x
            << ", \"y\": " << tiles[i].y << "}\n";
        out << "{\"t\": " << t + 0.05 << ", \"touch\": \"up\", \"x\": " << tiles[i].x
            << ", \"y\": " << tiles[i].y << "}\n";
        break;
      }
      t += 0.6;
    }
    return script;
  }
};

TEST_F(WordEndToEnd, TappingTheLettersInWordOrderWins) {
  std::vector<Spot> tiles = Tiles(Play({}, 1));
  ASSERT_EQ(tiles.size(), 4u);
  std::string out = Play(Taps(tiles, "KITE"), 7);
  EXPECT_TRUE(e2e::Contains(out, "level start: Word chapter Word1 level 2 (real 2)")) << out;
  EXPECT_TRUE(e2e::Contains(out, "Word check: \"KITE\" is right")) << out;
  EXPECT_TRUE(e2e::Contains(out, "level won: Word chapter Word1 level 2 (real 2)")) << out;
}

TEST_F(WordEndToEnd, TappingThemInReverseIsWrong) {
  std::vector<Spot> tiles = Tiles(Play({}, 1));
  ASSERT_EQ(tiles.size(), 4u);
  std::string out = Play(Taps(tiles, "ETIK"), 7);
  EXPECT_TRUE(e2e::Contains(out, "Word check: \"ETIK\" is wrong")) << out;
  EXPECT_FALSE(e2e::Contains(out, "level won:")) << out;
}

}  // namespace
