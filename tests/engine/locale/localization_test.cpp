/*
 * Checks language choice, fallback to English, parameter filling, upper case and missing terms,
 * using small string files written to a temporary folder. The fixture writes the files, points
 * Platform at them and resets the static Localization state, so each test starts in the configured
 * language, French. Log output is captured where a warning is part of the behaviour.
 */
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>

#include "engine/locale/localization.h"
#include "engine/platform/platform.h"

namespace {

namespace fs = std::filesystem;
using engine::Localization;

// Counts log lines that contain a text.
struct LogCapture {
  // Keeps the last 256 lines. The sink is attached to the shared default logger, so the destructor
  // has to take it off again.
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink =
      std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256);
  LogCapture() { spdlog::default_logger()->sinks().push_back(sink); }
  ~LogCapture() { std::erase(spdlog::default_logger()->sinks(), sink); }
  int Count(const std::string& text) const {
    int n = 0;
    for (auto& line : sink->last_formatted())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
};

struct LocalizationTest : ::testing::Test {
  fs::path root;
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root = fs::temp_directory_path() / ("locale_test_" + std::to_string(::getpid()));
    fs::create_directories(root / "assets/Strings");
    Write("en",
          R"({"Title":"Level {LEVEL}","Hello":"Hello","Count":"{[N]} of {MAX}, {N}!","Bad":5})");
    Write("fr", R"({"Hello":"Bonjour","Cafe":"café ÿ ß"})");
    Write("xx", R"(["not", "an", "object"])");
    Configure("fr");
    // Comes after Configure, so that the language is chosen anew from this configuration and not
    // left from an earlier test.
    Localization::Reset();
  }
  void TearDown() override {
    Localization::Reset();
    fs::remove_all(root);
  }
  void Write(const std::string& lang, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it.
    std::ofstream(root / "assets/Strings" / (lang + ".json")) << text;
  }
  void Configure(const std::string& language) {
    engine::PlatformConfig c;
    c.dataDir = root / "data";
    c.assetsDir = root / "assets";
    c.language = language;
    engine::Platform::Configure(c);
  }
};

TEST_F(LocalizationTest, SystemLanguageFirstThenChosenOnesWithEnglishFallback) {
  EXPECT_EQ(Localization::CurrentLanguage(), "fr");
  EXPECT_EQ(Localization::Get("Hello"), "Bonjour");
  int changes = 0;
  auto sub = Localization::LanguageChanged().Connect([&] { ++changes; });
  struct Case {
    const char* asked;
    const char* current;
    const char* hello;
  };
  // Codes match in any letter case. A language with no file (de) and one whose file is not an
  // object (xx) both end up as English.
  for (Case c : {Case{"EN", "en", "Hello"}, Case{"de", "en", "Hello"}, Case{"xx", "en", "Hello"},
                 Case{"fr", "fr", "Bonjour"}}) {
    Localization::SetLanguage(c.asked);
    EXPECT_EQ(Localization::CurrentLanguage(), c.current) << c.asked;
    EXPECT_EQ(Localization::Get("Hello"), c.hello) << c.asked;
  }
  // Every SetLanguage call notifies, even de and xx, which leave the language at en.
  EXPECT_EQ(changes, 4);
}

TEST_F(LocalizationTest, ParametersAndUpperCase) {
  Localization::SetLanguage("en");
  EXPECT_EQ(Localization::Get("Title", {{"LEVEL", "7"}}), "Level 7");
  // Both {[N]} and {N} are placeholders for N.
  EXPECT_EQ(Localization::Get("Count", {{"N", "{N}"}, {"MAX", "9"}}),
            "{N} of 9, {N}!");  // values are not rescanned
  EXPECT_EQ(Localization::GetUpper("Title", {{"LEVEL", "x2"}}), "LEVEL X2");
  EXPECT_FALSE(Localization::HasTerm("Bad"));  // not a text: skipped
  Localization::SetLanguage("fr");
  // é is raised, but ÿ and ß stay, as neither has a single capital within Latin-1.
  EXPECT_EQ(Localization::GetUpper("Cafe"), "CAFÉ ÿ ß");
  EXPECT_EQ(Localization::ToUpper("\xE4\xB8\xAD a"), "\xE4\xB8\xAD A");
}

TEST_F(LocalizationTest, MissingTermShowsItsKeyAndLogsOnce) {
  LogCapture log;
  Localization::SetLanguage("en");
  EXPECT_EQ(Localization::Get("Nope"), "Nope");
  EXPECT_EQ(Localization::Get("Nope", {{"A", "b"}}), "Nope");
  EXPECT_EQ(Localization::Get("Other"), "Other");
  // Two lookups of Nope, with and without parameters, log one line; the limit is per key, so Other
  // still gets its own.
  EXPECT_EQ(log.Count("missing term Nope"), 1);
  EXPECT_EQ(log.Count("missing term Other"), 1);
}

}  // namespace
