// An X-ray level played through the real game: a first run makes the data folder, the editor
// keys of its key-value store pick a level of the X-ray list, and the next run starts that
// level at once and replays scans (tests/e2e/xray_win.jsonl and xray_miss.jsonl, made by
// scripts/make_xray_scans.py from the level's scanners, items and handOffset).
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
  FILE* pipe = popen(("DOODLEWIT_DEVICE_ID=e2e-xray " + command + " 2>&1").c_str(), "r");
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

class XrayEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
    int status = -1;
    std::string out = RunGame(
        Quote(kGame) + " --headless --data-dir " + Quote(data.path()) + " --seconds 1", status);
    ASSERT_EQ(status, 0) << out;
  }
  // The next run starts X-ray list level 5 (Xray_06) and replays `script`.
  std::string PlayXray(const char* script) {
    {
      engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
      store.SetInt("EditorLevel", 5);
      store.SetString("EditorMode", "Xray");
    }
    int status = -1;
    std::string out = RunGame(Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                                  " --seconds 9 --input-script " + Quote(kScripts / script),
                              status);
    EXPECT_EQ(status, 0) << out;
    return out;
  }
  engine::testing::TempDir data{"doodlewit-e2e-xray"};
};

TEST_F(XrayEndToEnd, EachScannerHeldOverItsItemFindsItAndTheLevelIsWon) {
  std::string out = PlayXray("xray_win.jsonl");
  EXPECT_TRUE(Contains(out, "level start: Xray chapter Xray3 level 1 (real 5)")) << out;
  for (const char* find :
       {"item 1, 1 found out of 3, scanner id 1", "item 2, 2 found out of 3, scanner id 2",
        "item 3, 3 found out of 3, scanner id 3"})
    EXPECT_TRUE(Contains(out, std::string("x-ray find: Xray_06 ") + find)) << out;
  EXPECT_TRUE(Contains(out, "level won: Xray chapter Xray3 level 1 (real 5)")) << out;
}

TEST_F(XrayEndToEnd, WrongScannerOrOneDroppedShortFindsNothing) {
  std::string out = PlayXray("xray_miss.jsonl");
  EXPECT_TRUE(Contains(out, "level start: Xray chapter Xray3 level 1 (real 5)")) << out;
  EXPECT_FALSE(Contains(out, "x-ray find:")) << out;
  EXPECT_FALSE(Contains(out, "level won:")) << out;
}

}  // namespace
