/*
 * Checks that a notice goes to the error log and, when a presenter is set, to that presenter as
 * well, and that the text for message boxes is broken into lines of limited width.
 */
#include "engine/platform/notice.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/testing/harness.h"

namespace {

using engine::Notice;

TEST(Notice, IsLoggedAndHandedToThePresenter) {
  engine::testing::LogCapture log;
  std::vector<std::string> shown;
  Notice::SetPresenter([&](const std::string& title, const std::string& text) {
    shown.push_back(title + "|" + text);
  });
  Notice::Show("Progress cannot be saved", "the disk is full");
  // The presenter refers to the local vector, so it must be gone before the test ends.
  Notice::SetPresenter(nullptr);
  Notice::Show("Headless", "only logged");
  EXPECT_EQ(shown, std::vector<std::string>{"Progress cannot be saved|the disk is full"});
  EXPECT_EQ(log.Count(spdlog::level::err, "Progress cannot be saved: the disk is full"), 1);
  EXPECT_EQ(log.Count(spdlog::level::err, "Headless: only logged"), 1);
}

TEST(Notice, MessageBoxTextIsWrappedToItsWidth) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {"short text", "short text"},
      {"one two three four", "one two\nthree four"},
      {"in /home/player/.local/x", "in /home/\nplayer/\n.local/x"},
      {"abcdefghijklmnop", "abcdefghij\nklmnop"},
      {"kept\nbreak here and there", "kept\nbreak here\nand there"},
  };
  // With width 10, "one two" plus " three" would be 13, so the line breaks there, while "three
  // four" is exactly 10 and fits. A path breaks after a slash, and a word with neither space nor
  // slash is cut at 10.
  for (const auto& c : cases) EXPECT_EQ(Notice::Wrap(c.text, 10), c.want) << c.text;
  // Whatever the text, no line is longer than the width.
  std::string long_text =
      "Doodlewit cannot save your progress in /tmp/saves/D/ (/tmp/saves/D/mwovjtpamcjaytifnhyql"
      "bprths is not a file: something else is in its place: Is a directory).";
  std::istringstream lines(Notice::Wrap(long_text, 64));
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 64u) << line;
}

}  // namespace
