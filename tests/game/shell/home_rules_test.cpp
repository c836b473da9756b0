// The home screen's decisions over short, odd or typical saved states.
#include "game/shell/home/home_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LS = LevelState;

// The page is clamped to the range from 0 to count - 1, so 7 of 4 becomes 3 and -1 becomes 0. With
// no pages the answer is still 0, which is then not a valid index, so a caller has to check the
// count itself.
TEST(HomeRules, StartPageKeepsThePageShownBeforeInsideThePagesThereAre) {
  struct Case {
    int current, count, expected;
  } cases[] = {{-1, 4, 0}, {0, 4, 0}, {2, 4, 2}, {7, 4, 3}, {3, 2, 1}, {2, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(home::StartPageIndex(c.current, c.count), c.expected)
        << c.current << " of " << c.count;
}

TEST(HomeRules, TheSelectedTabIsBlueAndCannotBePressedTheOthersGrey) {
  const engine::Color blue(1 / 255.0f, 121 / 255.0f, 1.0f, 1.0f);
  const engine::Color grey(149 / 255.0f, 149 / 255.0f, 149 / 255.0f, 1.0f);
  // The -1 stands for no tab selected: it equals none of the four, so they must all be grey and
  // open to a press.
  for (int current : {0, 2, -1}) {
    for (int tab = 0; tab < 4; ++tab) {
      const home::TabLook look = home::TabLookFor(tab, current);
      EXPECT_EQ(look.color, tab == current ? blue : grey) << tab << " with " << current;
      EXPECT_EQ(look.interactable, tab != current) << tab << " with " << current;
    }
  }
}

// Finish and FinishTry both count as won. Only states inside the chapter's level count are looked
// at, so a save that is too short, too long or empty is harmless, and a negative count gives 0.
TEST(HomeRules, ProgressCountsOnlyTheWonStatesThatExist) {
  struct Case {
    std::vector<LS> states;
    int levelCount, expected;
  } cases[] = {
      {{LS::Finish, LS::FinishTry, LS::Unlock, LS::Lock}, 4, 2},
      {{LS::Finish, LS::Finish}, 12, 2},             // a short save
      {{LS::Finish, LS::Finish, LS::Finish}, 2, 2},  // states past the chapter do not count
      {{}, 12, 0},
      {{LS::Finish}, -1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(home::CompletedLevels(c.states, c.levelCount), c.expected);
}

// The first level tells whether the chapter was begun and the last whether it is done; the levels
// between do not matter. Finish, Unlock, Finish is therefore not in progress although its middle
// level is unwon. An empty list is not in progress either, and a Hidden chapter never is.
TEST(HomeRules, InProgressNeedsAnOpenFirstLevelAndAnUnwonLastOne) {
  ChapterConfigItem draw;
  draw.Mode = GameMode::Draw;
  ChapterConfigItem hidden;
  hidden.Mode = GameMode::Hidden;  // coming soon
  struct Case {
    const ChapterConfigItem* chapter;
    std::vector<LS> states;
    bool expected;
  } cases[] = {
      {&draw, {LS::Finish, LS::Lock, LS::Lock}, true},
      {&draw, {LS::Lock, LS::Lock, LS::Lock}, false},        // not begun
      {&draw, {LS::Finish, LS::Unlock, LS::Finish}, false},  // last level won
      {&draw, {LS::Finish, LS::Lock, LS::FinishTry}, false},
      {&draw, {}, false},
      {&hidden, {LS::Finish, LS::Lock}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(home::IsInProgress(*c.chapter, c.states), c.expected);
}

TEST(HomeRules, GamesBadgeWantsAnUnbegunChapterOfAnOpenModeInTheCatalogue) {
  ChapterConfigItem draw, hidden;
  draw.Mode = GameMode::Draw;
  draw.ChapterHash = 11;
  hidden.Mode = GameMode::Hidden;
  hidden.ChapterHash = 22;
  const std::vector<ChapterConfigItem*> catalogue = {&draw, &hidden};
  // Builds saved progress keyed by chapter hash, the same key that ties an entry to the catalogue.
  auto saved = [](std::vector<std::pair<int32_t, std::vector<LS>>> entries) {
    CustomChapterLevelUnlock d;
    for (auto& [hash, states] : entries) d[hash].LevelUnlockData = states;
    return d;
  };
  // Hash 11 is an open chapter whose levels are all locked, so it is still to be begun. The cases
  // below each break one condition: begun, hidden mode, unknown hash, no states, no entries.
  EXPECT_TRUE(home::GamesBadge(saved({{11, {LS::Lock, LS::Lock}}}), catalogue));
  EXPECT_FALSE(home::GamesBadge(saved({{11, {LS::Finish, LS::Lock}}}), catalogue));
  EXPECT_FALSE(home::GamesBadge(saved({{22, {LS::Lock}}}), catalogue));  // coming soon
  EXPECT_FALSE(home::GamesBadge(saved({{99, {LS::Lock}}}), catalogue));  // not in the catalogue
  EXPECT_FALSE(home::GamesBadge(saved({{11, {}}}), catalogue));          // no level states
  EXPECT_FALSE(home::GamesBadge(saved({}), catalogue));
}

TEST(HomeRules, FloorBadgeWantsOneWholeCoin) {
  // The three floors hold 2.97 coins together, yet no single one has a whole coin, so amounts are
  // not added up across floors.
  EXPECT_FALSE(home::FloorBadge({0.99, 0.99, 0.99}));
  EXPECT_TRUE(home::FloorBadge({0.99, 1.0, 0.0}));
  EXPECT_FALSE(home::FloorBadge({}));
}

// The frame is the time multiplied by five, rounded to the nearest whole number, then wrapped by
// the number of frames. So 0.29 s (1.45) is frame 1 while 0.31 s (1.55) is already 2, and 7.4 s
// over six frames is 37, which wraps to 1. A negative time wraps from the end, and no frames gives
// -1.
TEST(HomeRules, IconFramesRunAtFiveASecondForEveryCard) {
  struct Case {
    double time;
    int frames, expected;
  } cases[] = {{0.0, 5, 0}, {0.2, 5, 1}, {0.29, 5, 1}, {0.31, 5, 2}, {1.0, 5, 0},
               {1.0, 4, 1}, {7.4, 6, 1}, {-0.2, 5, 4}, {3.0, 0, -1}, {3.0, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(home::IconFrame(c.time, c.frames), c.expected) << c.time << " s, " << c.frames;
}

TEST(HomeRules, EnsureVisibilityMovesTheListOnlyAsFarAsNeeded) {
  // A viewport 1000 tall over content scrolled 500 down: it shows content from -500 to -1500.
  struct Case {
    const char* what;
    float childTop, childHeight, padding, expected;
  } cases[] = {
      {"inside", -600, 300, 0, 0},
      {"above", -400, 300, 0, -100},
      {"below", -1400, 300, 0, 200},
      {"inside but within the padding", -520, 300, 40, -20},
      {"below with padding", -1300, 300, 50, 150},
  };
  // A negative result scrolls up and a positive one down. In "below with padding" the child ends
  // at -1300 - 300 = -1600, the padding takes that to -1650, and the view ends at -1500, so the
  // list moves by 150. For a child above, the padding is added to its top instead: -520 + 40 is 20
  // over the view's top at -500, giving -20.
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(home::EnsureVisibilityDelta(1000, 500, c.childTop, c.childHeight, c.padding),
                    c.expected)
        << c.what;
}

TEST(HomeRules, PromotedCardOnOddDaysOncePickingAnUnbegunChapterAndAFreshBackground) {
  // The card needs an odd day other than the one it was last shown on: day 3 after day 1 shows it,
  // day 3 after day 3 does not.
  struct Day {
    int day, last;
    bool shows;
  } days[] = {{0, 0, false}, {1, 0, true}, {1, 1, false},
              {2, 1, false}, {3, 1, true}, {3, 3, false}};
  for (const Day& d : days)
    EXPECT_EQ(home::ShowsPromo(d.day, d.last), d.shows) << "day " << d.day << " last " << d.last;

  // The input holds one number for each chapter, with 0 for one not begun, and the result holds
  // their positions, not their values.
  EXPECT_EQ(home::PromoCandidates({3, 0, 5, 0}), (std::vector<int>{1, 3}));
  EXPECT_EQ(home::PromoCandidates({3, 2}), (std::vector<int>{0, 1}));  // all begun: any
  EXPECT_TRUE(home::PromoCandidates({}).empty());

  struct Pick {
    int count, last;
  } picks[] = {{3, 0}, {3, 1}, {3, 2}, {2, 1}, {3, -1}, {3, 9}};
  // A last index outside the range, such as -1 or 9, excludes nothing, and the roll may be far
  // larger than the count. The result must still be a valid position other than the last one
  // shown.
  for (const Pick& p : picks)
    for (int roll : {0, 1, 2, 7, 1 << 29}) {
      const int i = home::OtherIndex(p.count, p.last, roll);
      EXPECT_GE(i, 0);
      EXPECT_LT(i, p.count);
      EXPECT_NE(i, p.last) << p.count << " " << p.last << " roll " << roll;
    }
  EXPECT_EQ(home::OtherIndex(1, 0, 5), 0);  // the only one, even if shown last
  // With nothing to choose from the answer is -1, so it has to be checked before it is used as an
  // index.
  EXPECT_EQ(home::OtherIndex(0, 0, 5), -1);
  EXPECT_EQ(home::OtherIndex(3, 1, -4), 0);  // a negative roll counts as 0
}

}  // namespace
