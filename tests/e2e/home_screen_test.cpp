// The home screen through the real executable: a first launch wins Story level 0
// (tests/e2e/story0_draw.jsonl); the second goes from loading to the home screen and follows
// tests/e2e/home_tour.jsonl: it closes the daily reward, then the offer to continue Story1,
// visits every tab, opens the recommended row's full list and comes back, and presses the
// Story1 card's play button.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";
const fs::path kE2e = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e";

struct Result {
  int status = -1;
  std::string output;
};

Result RunGame(const std::string& args) {
  std::string full =
      "DOODLEWIT_DEVICE_ID=e2e-device '" + kGame.string() + "' --headless " + args + " 2>&1";
  Result r;
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
  r.status = pclose(pipe);
  return r;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HomeScreen, SecondLaunchTourOfTheHomeScreen) {
  ASSERT_TRUE(fs::exists(kGame)) << "./test builds doodlewit";
  engine::testing::TempDir data("doodlewit-home");
  const std::string dir = " --data-dir '" + data.path().string() + "'";
  Result first =
      RunGame(dir + " --seconds 12 --input-script '" + (kE2e / "story0_draw.jsonl").string() + "'");
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(Count(first.output, "level won: Story chapter Story1 level 0"), 1) << first.output;

  Result second =
      RunGame(dir + " --seconds 12 --input-script '" + (kE2e / "home_tour.jsonl").string() + "'");
  ASSERT_EQ(second.status, 0) << second.output;
  const std::string& log = second.output;
  EXPECT_GE(Count(log, "screen pushed: HomeMenuV2"), 1) << log;
  EXPECT_EQ(Count(log, "screen pushed: Popup/DailyRewardPopupV2"), 1) << log;
  EXPECT_EQ(Count(log, "screen pushed: Popup/ContinueLastModePopupV2"), 1) << log;
  for (const char* page :
       {"home page: 0 games", "home page: 1 gallery", "home page: 2 missions", "home page: 3 shop"})
    EXPECT_GE(Count(log, page), 1) << page << "\n" << log;
  EXPECT_EQ(Count(log, "screen pushed: Popup/ModeInfoPopup"), 1) << log;
}

}  // namespace
