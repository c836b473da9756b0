// The Word mode's rules: the tiles' layout, the shuffle that never spells the answer, the check
// and the hint's count.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"
#include "game/data/levels/word_letters.h"
#include "game/gameplay/modes/word/word_rules.h"

namespace {

using namespace word_rules;

// Columns are 121 apart and each row is centred on x = 0, so four tiles start at -1.5 * 121 =
// -181.5. A single row sits at y = 1, two rows at 61.5 and -57.5. An odd count puts the shorter
// row on top: 5 splits into 2 + 3, 7 into 3 + 4.
TEST(WordRules, TilesLieInOneRowBelowFiveLettersElseTwo) {
  struct Case {
    int count;
    // Spots are compared by index, so their order matters: top row first, left to right.
    std::vector<engine::Vec2> spots;
  } cases[] = {
      {1, {{0, 1}}},
      {2, {{-60.5f, 1}, {60.5f, 1}}},
      {3, {{-121, 1}, {0, 1}, {121, 1}}},
      {4, {{-181.5f, 1}, {-60.5f, 1}, {60.5f, 1}, {181.5f, 1}}},
      {5, {{-60.5f, 61.5f}, {60.5f, 61.5f}, {-121, -57.5f}, {0, -57.5f}, {121, -57.5f}}},
      {6, {{-121, 61.5f}, {0, 61.5f}, {121, 61.5f}, {-121, -57.5f}, {0, -57.5f}, {121, -57.5f}}},
      {7,
       {{-121, 61.5f},
        {0, 61.5f},
        {121, 61.5f},
        {-181.5f, -57.5f},
        {-60.5f, -57.5f},
        {60.5f, -57.5f},
        {181.5f, -57.5f}}},
      {8,
       {{-181.5f, 61.5f},
        {-60.5f, 61.5f},
        {60.5f, 61.5f},
        {181.5f, 61.5f},
        {-181.5f, -57.5f},
        {-60.5f, -57.5f},
        {60.5f, -57.5f},
        {181.5f, -57.5f}}},
  };
  for (const auto& c : cases) {
    std::vector<engine::Vec2> spots = TileLayout(c.count);
    // The sizes must match before the loop below indexes both lists.
    ASSERT_EQ(spots.size(), c.spots.size()) << c.count;
    for (size_t i = 0; i < spots.size(); ++i) {
      EXPECT_FLOAT_EQ(spots[i].x, c.spots[i].x) << c.count << " letters, tile " << i;
      EXPECT_FLOAT_EQ(spots[i].y, c.spots[i].y) << c.count << " letters, tile " << i;
    }
  }
  EXPECT_TRUE(TileLayout(0).empty());
  EXPECT_FLOAT_EQ(WagDelay(4), 8.4f);
}

// Some words leave few orders to choose from: "Ab" has only one that hides it, and "aAb" still
// reads right to a check that ignores case when its first two tiles swap.
TEST(WordRules, TheShuffleNeverSpellsTheAnswerInAnyCase) {
  for (const char* word : {"APPLE", "CAT", "Ab", "aAb", "BOOK", "ROBOT", "ÄPFEL"}) {
    const std::vector<std::string> letters = SplitLetters(word);
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      // Reseeding for each try lets a failure be replayed from the seed it prints.
      engine::Random::Seed(seed);
      std::vector<int> order = ShuffledOrder(letters, word);
      // Sorts a copy, because the order itself is still needed for the spelling check.
      std::vector<int> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      std::vector<int> all(letters.size());
      std::iota(all.begin(), all.end(), 0);
      ASSERT_EQ(sorted, all) << word << ": every tile once";
      ASSERT_FALSE(Spells(letters, order, word)) << word << " seed " << seed;
    }
  }
}

TEST(WordRules, WordsThatReadTheSameInEveryOrderStillFinish) {
  engine::Random::Seed(7);
  for (const char* word : {"A", "AA", "aA", "AB", "ABAB", ""}) {
    const std::vector<std::string> letters = SplitLetters(word);
    std::vector<int> order = ShuffledOrder(letters, word);
    EXPECT_EQ(order.size(), letters.size()) << word;
    // When all letters are alike no order can hide the word, so only the size is checked.
    if (!AllLettersAlike(word)) {
      EXPECT_FALSE(Spells(letters, order, word)) << word;
    }
  }

  // A shuffle that never moves anything: alike letters take its first go; any other word is
  // tried a bounded number of times and then rotated, which hides it.
  struct Case {
    const char* word;
    int shuffles;
    std::vector<int> order;
  } cases[] = {
      {"aA", 1, {0, 1}},
      {"AAA", 1, {0, 1, 2}},
      {"AB", 1 + kMaxReshuffles, {1, 0}},
      {"ABAB", 1 + kMaxReshuffles, {1, 2, 3, 0}},
      {"KITE", 1 + kMaxReshuffles, {1, 2, 3, 0}},
  };
  for (const auto& c : cases) {
    int calls = 0;
    std::vector<int> order =
        ShuffledOrder(SplitLetters(c.word), c.word, [&calls](std::vector<int>&) { ++calls; });
    EXPECT_EQ(calls, c.shuffles) << c.word;
    EXPECT_EQ(order, c.order) << c.word;
  }
}

TEST(WordRules, TheCheckIgnoresCaseAndTheHintComparesExactly) {
  const std::vector<std::string> word = SplitLetters("aA");
  // The tiles carry the answer's own letters; swapped, they still win...
  EXPECT_TRUE(WordIsRight({"A", "a"}, "aA"));
  EXPECT_FALSE(WordIsRight({"A", "b"}, "aA"));
  // ...but the hint counts none of them as right.
  EXPECT_EQ(RightLeadingLetters({"A", "a"}, word), 0);

  const std::vector<std::string> apple = SplitLetters("APPLE");
  // Only the unbroken run from the first slot counts: A, L, P gives 1 although the third letter
  // fits, and P, A, P, L, E gives 0 despite three later matches.
  struct Case {
    std::vector<std::string> slots;
    int right;
  } cases[] = {
      {{"", "", "", "", ""}, 0},      {{"A", "P", "", "", ""}, 2},
      {{"A", "", "P", "", ""}, 1},  // reading stops at the first empty slot
      {{"A", "L", "P", "", ""}, 1},   {{"P", "A", "P", "L", "E"}, 0},
      {{"A", "P", "P", "L", "E"}, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(RightLeadingLetters(c.slots, apple), c.right);
}

}  // namespace
