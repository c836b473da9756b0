// A Word level played through the real game: a first run makes the data folder, the editor
// keys of its key-value store pick a Word level that does not teach, and the next runs start
// it at once. The tiles' arrangement follows the run's seed; a run at debug level writes where
// each tile lies, and the taps are made from it in frame pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";

std::string RunGame(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(("DOODLEWIT_DEVICE_ID=e2e-word " + command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  status = pclose(pipe);
  return out;
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct Spot {
  std::string letter;
  int x = 0, y = 0;
};

class WordEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
    int status = -1;
    std::string out = RunGame(
        Quote(kGame) + " --headless --data-dir " + Quote(data.path()) + " --seconds 1", status);
    ASSERT_EQ(status, 0) << out;
  }
  // A run of Word list level 2 (Word_03, KITE) with seed 7, replaying `script` when given.
  std::string Play(const fs::path& script, double seconds) {
    {
      engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
      store.SetInt("EditorLevel", 2);
      store.SetString("EditorMode", "Word");
    }
    std::string command = Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                          " --seed 7 --log-level debug --seconds " + std::to_string(seconds);
    if (!script.empty()) command += " --input-script " + Quote(script);
    int status = -1;
    std::string out = RunGame(command, status);
    EXPECT_EQ(status, 0) << out;
    return out;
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
  engine::testing::TempDir data{"doodlewit-e2e-word"};
};

TEST_F(WordEndToEnd, TappingTheLettersInWordOrderWins) {
  std::vector<Spot> tiles = Tiles(Play({}, 1));
  ASSERT_EQ(tiles.size(), 4u);
  std::string out = Play(Taps(tiles, "KITE"), 7);
  EXPECT_TRUE(Contains(out, "level start: Word chapter Word1 level 2 (real 2)")) << out;
  EXPECT_TRUE(Contains(out, "Word check: \"KITE\" is right")) << out;
  EXPECT_TRUE(Contains(out, "level won: Word chapter Word1 level 2 (real 2)")) << out;
}

TEST_F(WordEndToEnd, TappingThemInReverseIsWrong) {
  std::vector<Spot> tiles = Tiles(Play({}, 1));
  ASSERT_EQ(tiles.size(), 4u);
  std::string out = Play(Taps(tiles, "ETIK"), 7);
  EXPECT_TRUE(Contains(out, "Word check: \"ETIK\" is wrong")) << out;
  EXPECT_FALSE(Contains(out, "level won:")) << out;
}

}  // namespace
