// An Erase level played through the real game: a first run makes the data folder, the editor
// keys of its key-value store pick a level of the Erase list, and the next run starts that
// level at once and replays a rub (tests/e2e/erase_win.jsonl and erase_miss.jsonl, made by
// scripts/make_erase_rubs.py from the level's tutorialPath).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";
const fs::path kScripts = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e";

std::string RunGame(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = popen(("DOODLEWIT_DEVICE_ID=e2e-erase " + command + " 2>&1").c_str(), "r");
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

class EraseEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
    int status = -1;
    std::string out = RunGame(
        Quote(kGame) + " --headless --data-dir " + Quote(data.path()) + " --seconds 1", status);
    ASSERT_EQ(status, 0) << out;
  }
  // The next run starts Erase list level 4 (Erase_05) and replays `script`.
  std::string PlayErase(const char* script) {
    {
      engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
      store.SetInt("EditorLevel", 4);
      store.SetString("EditorMode", "Erase");
    }
    int status = -1;
    std::string out = RunGame(Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                                  " --seconds 4 --input-script " + Quote(kScripts / script),
                              status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  engine::testing::TempDir data{"doodlewit-e2e-erase"};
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
