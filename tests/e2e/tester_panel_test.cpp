// A tester's run of the real game: from a data folder past its first launch, F1 opens the
// tester panel, the chapter "Make its through" is picked, "7" is typed as the level and Play
// starts the chapter's last level; Win then wins it (tests/e2e/tester_panel.jsonl, touches in
// 1080 x 1920 frame pixels). With DOODLEWIT_WRITE_SCREENSHOTS=1 it also writes the panel over
// the level and the open console to docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";
const fs::path kScript = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "tester_panel.jsonl";

engine::testing::CommandResult RunGame(const std::string& args) {
  return engine::testing::RunCommand("DOODLEWIT_DEVICE_ID=e2e-tester '" + kGame.string() + "' " +
                                     args + " 2>&1");
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(TesterPanel, F1PicksAChapterTypesALevelPlaysItAndWinsIt) {
  ASSERT_TRUE(fs::exists(kGame)) << kGame;
  engine::testing::TempDir data("doodlewit-e2e-tester");
  const std::string dataArg = " --headless --data-dir " + Quote(data.path());
  auto first = RunGame(dataArg + " --seconds 5");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  const fs::path shot = data.path() / "tester.png";
  auto run = RunGame(dataArg + " --tester --seconds 12 --input-script " + Quote(kScript) +
                     " --screenshot " + Quote(shot));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Contains(run.output, "screen pushed: HomeMenuV2")) << run.output;
  EXPECT_TRUE(Contains(run.output, "screen pushed: CheatPopup")) << run.output;
  EXPECT_TRUE(Contains(run.output, "tester: play Make its through level 1")) << run.output;
  EXPECT_TRUE(Contains(run.output, "level start: Draw chapter Draw2 level 1 (real 3)"))
      << run.output;
  EXPECT_TRUE(Contains(run.output, "level won: Draw chapter Draw2 level 1 (real 3)")) << run.output;
  EXPECT_TRUE(fs::exists(shot));

  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  if (!write || std::string(write) != "1") return;
  const fs::path docs = fs::path(DOODLEWIT_SOURCE_DIR) / "docs" / "screenshots";
  // The panel over the level, with its info text, before Win is pressed.
  RunGame(dataArg + " --tester --seconds 9.5 --input-script " + Quote(kScript) + " --screenshot " +
          Quote(docs / "tester_panel.png"));
  // The same with the console opened.
  const fs::path console = data.path() / "console.jsonl";
  std::ifstream in(kScript);
  std::string script((std::istreambuf_iterator<char>(in)), {});
  std::ofstream(console) << script.substr(0, script.find("{\"t\": 10.0"))
                         << "{\"t\": 9.0, \"touch\": \"down\", \"x\": 290, \"y\": 480}\n"
                         << "{\"t\": 9.05, \"touch\": \"up\", \"x\": 290, \"y\": 480}\n";
  RunGame(dataArg + " --tester --seconds 9.5 --input-script " + Quote(console) + " --screenshot " +
          Quote(docs / "tester_console.png"));
}

}  // namespace
