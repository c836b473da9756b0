/*
 * Checks the command line parser from outside, through its exit code, the options it fills and the
 * text it writes to two streams. Parse gathers all of these in one Parsed value, which every test
 * here inspects. The tests cover accepted flags and defaults, refused input, and the two flags
 * that print and end.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/testing/harness.h"

namespace {

using engine::EngineOptions;
using engine::NetworkReachability;

struct Parsed {
  // None when the arguments were accepted and the run may go on, 0 after help or version, 2 after
  // an error.
  std::optional<int> code;
  EngineOptions options;
  std::string out, err;
};

Parsed Parse(std::vector<std::string> args) {
  // The parser gets a program name first, as main would, so the tests list only the real
  // arguments.
  args.insert(args.begin(), "doodlewit");
  std::vector<const char*> argv;
  // These pointers lead into the strings of args, so they are taken after the insert, which may
  // move the strings, and args must stay unchanged until the parser returns.
  for (auto& a : args) argv.push_back(a.c_str());
  Parsed p;
  std::ostringstream out, err;
  p.code =
      doodlewit::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(CommandLine, FlagsReachTheOptions) {
  engine::testing::TempDir tmp;
  std::string script = (tmp.path() / "s.jsonl").string();
  // The script has to exist, because the parser refuses a path to a missing file, as the error
  // cases below show. The assets folder is a real one for the same reason.
  std::ofstream(script) << "\n";
  auto p = Parse({"--headless",
                  "--tester",
                  "--data-dir",
                  "d",
                  "--assets",
                  tmp.path().string(),
                  "--seconds",
                  "2.5",
                  "--screenshot",
                  (tmp.path() / "out.png").string(),
                  "--size",
                  "720x1280",
                  "--seed",
                  "42",
                  "--input-script",
                  script,
                  "--clock-offset",
                  "-86400",
                  "--lang",
                  "zh_TW",
                  "--region",
                  "tw",
                  "--network",
                  "carrier",
                  "--log-level",
                  "debug",
                  "--safe-area",
                  "0,80,10,40",
                  "--analytics-check",
                  "fail"});
  ASSERT_FALSE(p.code) << p.err;
  const EngineOptions& o = p.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.tester);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.assetsDir, tmp.path());
  EXPECT_EQ(o.seconds, 2.5);
  // Stays unset because --seconds was given; the two limits exclude each other.
  EXPECT_FALSE(o.frames);
  EXPECT_EQ(o.screenshot, tmp.path() / "out.png");
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.inputScript, script);
  // The value begins with a dash and still has to be read as the flag's value, not as another
  // flag. It sets the clock back one day, 24 * 3600 seconds.
  EXPECT_EQ(o.clockOffsetSeconds, -86400);
  EXPECT_EQ(o.language, "zh_TW");
  EXPECT_EQ(o.region, "tw");
  EXPECT_EQ(o.network, NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(o.logLevel, spdlog::level::debug);
  // The flag's four numbers stand for left, top, right and bottom, so "0,80,10,40" gives a top of
  // 80, a right of 10 and a bottom of 40.
  ASSERT_TRUE(o.safeArea);
  EXPECT_EQ(o.safeArea->top, 80);
  EXPECT_EQ(o.safeArea->right, 10);
  EXPECT_EQ(o.safeArea->bottom, 40);
  // Comparing the whole map also proves that no other service setting was written.
  EXPECT_EQ(o.serviceSettings, (std::map<std::string, std::string>{{"AnalyticsCheck", "fail"}}));

  // The largest frame the renderer holds is still accepted.
  auto largest = Parse({"--size", "8192x8192"});
  ASSERT_FALSE(largest.code) << largest.err;
  EXPECT_EQ(largest.options.width, 8192);

  // One harmless flag is given, so the checks after it show what the other options hold when
  // nobody sets them.
  auto defaults = Parse({"--frames", "3"});
  ASSERT_FALSE(defaults.code);
  EXPECT_FALSE(defaults.options.headless);
  EXPECT_FALSE(defaults.options.tester);
  EXPECT_EQ(defaults.options.frames, 3);
  // No seed is different from seed 0: the option stays empty unless the flag is given.
  EXPECT_FALSE(defaults.options.seed);
  EXPECT_EQ(defaults.options.network, NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(defaults.options.logLevel, spdlog::level::info);
  EXPECT_FALSE(defaults.options.safeArea);
  EXPECT_TRUE(defaults.options.serviceSettings.empty()) << "the store or the default decides";
}

TEST(CommandLine, BadInputGetsOneClearErrorAndExitCode2) {
  struct Case {
    std::vector<std::string> args;
    // A text the error must contain somewhere, usually the flag at fault. The oversized frames
    // expect the limit 8192 instead, and are tried with both sides too large and with each side
    // alone.
    std::string message;
  } cases[] = {
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--seconds", "2s"}, "--seconds"},
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--seconds", "1", "--frames", "2"}, "excludes"},
      {{"--size", "540"}, "--size"},
      {{"--size", "0x960"}, "--size"},
      {{"--safe-area", "0,80,0"}, "--safe-area"},
      {{"--safe-area", "0,-80,0,40"}, "--safe-area"},
      {{"--size", "16384x16384"}, "8192"},
      {{"--size", "8193x960"}, "8192"},
      {{"--size", "540x8193"}, "8192"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "99999999999999999999"}, "--seed"},
      {{"--clock-offset", "soon"}, "--clock-offset"},
      {{"--lang", "klingon"}, "--lang"},
      {{"--lang", "en;rm -rf"}, "--lang"},
      {{"--region", "USA"}, "--region"},
      {{"--network", "wifi"}, "--network"},
      {{"--log-level", "loud"}, "--log-level"},
      {{"--analytics-check", "maybe"}, "--analytics-check"},
      // The developer key is never a flag: a command line is visible to other users.
      {{"--attribution-key", "abc"}, "--attribution-key"},
      {{"--input-script", "/no/such/file"}, "--input-script"},
      {{"--assets", "/no/such/folder"}, "--assets"},
      {{"--screenshot", "/no/such/folder/x.png"}, "--screenshot"},
      {{"--data-dir"}, "--data-dir"},
      {{"--bogus"}, "--bogus"},
      {{"stray"}, "stray"},
  };
  for (const auto& c : cases) {
    auto p = Parse(c.args);
    // The code is optional, and an empty one doesn't equal 2, so input that is wrongly accepted
    // fails here as well.
    EXPECT_EQ(p.code, 2) << c.args[0];
    // A search backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(p.err.rfind("doodlewit: error: ", 0), 0u) << p.err;
    EXPECT_NE(p.err.find(c.message), std::string::npos) << p.err;
    EXPECT_TRUE(p.out.empty());
  }
}

TEST(CommandLine, HelpListsEveryFlagAndVersionPrintsIt) {
  auto help = Parse({"--help"});
  EXPECT_EQ(help.code, 0);
  // The list is kept by hand, so a new flag is checked in the help text only once it is added
  // here.
  for (const char* flag :
       {"--headless", "--tester", "--data-dir", "--assets", "--seconds", "--frames", "--screenshot",
        "--size", "--safe-area", "--seed", "--input-script", "--clock-offset", "--lang", "--region",
        "--network", "--log-level", "--analytics-check", "--help", "--version"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
  auto version = Parse({"--version"});
  EXPECT_EQ(version.code, 0);
  // An exact comparison, line end included, so any extra output with the version fails.
  EXPECT_EQ(version.out, std::string("doodlewit ") + DOODLEWIT_VERSION + "\n");
}

}  // namespace
