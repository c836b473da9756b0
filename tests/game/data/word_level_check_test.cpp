// The Word level record: how it reads, the content rules on it, and the letters it is made of.
#include <gtest/gtest.h>

#include <functional>

#include "data_test_support.h"
#include "engine/core/json.h"
#include "game/data/content_report.h"
#include "game/data/levels/word_letters.h"
#include "game/data/levels/word_level_config.h"

namespace {

using datatest::DataTest;

// A sound level on a shipped picture.
WordLevelConfig GoodLevel() {
  // A record that breaks none of the content rules. Each case below spoils one field of a fresh
  // copy, so a broken rule can be put down to that one edit.
  WordLevelConfig level;
  level.name = "Word_90";
  level.asset = "Pictures/Cup/cup";
  level.anim1 = "Draw_01_01";
  level.anim2 = "Draw_01_02";
  level.correctWord = "APPLE";
  return level;
}

TEST_F(DataTest, WordRulesNameWhatIsBroken) {
  ContentReport clean;
  // The untouched record has to pass first. If it broke a rule by itself, the case for that rule
  // would succeed without its edit doing anything.
  CheckWordLevelRecord(GoodLevel(), clean);
  ASSERT_FALSE(clean.HasErrors());

  // AB is refused with two letters and BALLOONS with eight. In aAa the letters differ only in
  // case, so no shuffle can change the word.
  struct Case {
    const char* rule;
    std::function<void(WordLevelConfig&)> breakIt;
  } cases[] = {
      {"word-picture", [](WordLevelConfig& l) { l.asset = "Pictures/Nothing/nothing"; }},
      {"word-picture", [](WordLevelConfig& l) { l.asset.clear(); }},
      {"word-animation", [](WordLevelConfig& l) { l.anim1 = "Word_01_01"; }},
      {"word-animation", [](WordLevelConfig& l) { l.anim2.clear(); }},
      {"word-length", [](WordLevelConfig& l) { l.correctWord = "AB"; }},
      {"word-length", [](WordLevelConfig& l) { l.correctWord = "BALLOONS"; }},
      {"word-letters", [](WordLevelConfig& l) { l.correctWord = "ICE-CREAM"; }},
      {"word-letters", [](WordLevelConfig& l) { l.correctWord = "CAT 2"; }},
      // A broken UTF-8 sequence is no letter.
      {"word-letters", [](WordLevelConfig& l) { l.correctWord = "CA\xC3T"; }},
      {"word-shuffle", [](WordLevelConfig& l) { l.correctWord = "aAa"; }},
  };
  for (const auto& c : cases) {
    WordLevelConfig level = GoodLevel();
    c.breakIt(level);
    ContentReport report;
    CheckWordLevelRecord(level, report);
    // Asks only that the named rule is among the findings; one edit may break others as well.
    EXPECT_TRUE(report.Broke(c.rule)) << c.rule << " for \"" << level.correctWord << "\"";
  }

  // Counted in characters, not bytes: seven accented letters are seven.
  WordLevelConfig accented = GoodLevel();
  // É takes two bytes in UTF-8, so these seven letters are nine bytes. A byte count would put the
  // word above BALLOONS, which is refused at eight.
  accented.correctWord = "ÉCLAIRÉ";
  ContentReport report;
  CheckWordLevelRecord(accented, report);
  EXPECT_FALSE(report.HasErrors());
}

TEST_F(DataTest, WordRecordReadsInItsFieldOrderAndRefusesAnEmptyAnswer) {
  auto j = engine::json::Parse(R"({"type": "WordLevelConfig",
      "skeletonPosition": {"x": 0, "y": 0.5, "z": 0}, "asset": "Pictures/Cup/cup",
      "anim1": "a", "anim2": "b", "id": 4, "correctWord": "PEAR", "description": "d"})");
  ASSERT_TRUE(j);
  auto asset = ParseWordLevel(*j);
  ASSERT_NE(asset, nullptr);
  // The cast is not checked at run time, and the reference points into asset, so asset must stay
  // alive while level is used.
  const auto& level = static_cast<const WordLevelConfig&>(*asset);
  EXPECT_EQ(level.correctWord, "PEAR");
  EXPECT_EQ(level.id, 4);
  EXPECT_EQ(level.asset, "Pictures/Cup/cup");
  EXPECT_FLOAT_EQ(level.skeletonPosition.y, 0.5f);

  (*j)["correctWord"] = "";
  // The parsed object is edited in place, so the answer is the only difference from the text
  // accepted above.
  EXPECT_EQ(ParseWordLevel(*j), nullptr);
  j->erase("correctWord");
  EXPECT_EQ(ParseWordLevel(*j), nullptr);
}

TEST_F(DataTest, AWordAssetWithoutAnAnswerIsRefusedWhenItLoads) {
  UsePack(datatest::Fixture("content_bad"));
  // A refusal is a null asset together with an error text that names the path asked for.
  LevelAssetLoad load = LoadLevelAsset("NewLevels/Word/Word_25");
  EXPECT_EQ(load.asset, nullptr);
  EXPECT_NE(load.error.find("NewLevels/Word/Word_25"), std::string::npos) << load.error;
  EXPECT_NE(LoadLevelAsset("NewLevels/Word/Word_22").asset, nullptr)
      << "a word that breaks the content rules still plays";
}

TEST(WordLetters, LettersAreCharactersComparedBySimpleCaseFolding) {
  EXPECT_EQ(SplitLetters("KÄSE"), (std::vector<std::string>{"K", "Ä", "S", "E"}));
  EXPECT_EQ(SplitLetters("😀a"), (std::vector<std::string>{"😀", "a"}));
  EXPECT_TRUE(SplitLetters("").empty());

  // × and ÷ lie 32 code points apart, the same distance as À and à, so a fold that merely adds 32
  // would take them for one letter.
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"apple", "APPLE", true}, {"käse", "KÄSE", true}, {"ŁÓDŹ", "łódź", true},
      {"ΣΟΦΑ", "σοφα", true},   {"КОТ", "кот", true},   {"Ёж", "ёЖ", true},
      {"apple", "appl", false}, {"ab", "ba", false},    {"×", "÷", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " " << c.b;

  // A word without letters counts as alike, since no two of its letters differ.
  for (const char* alike : {"", "A", "AA", "aA", "ßß"})
    EXPECT_TRUE(AllLettersAlike(alike)) << alike;
  for (const char* differ : {"AB", "ABAB", "aAb"}) EXPECT_FALSE(AllLettersAlike(differ)) << differ;
}

}  // namespace
