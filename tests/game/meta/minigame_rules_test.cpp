/*
 * Pins down the duel's rules as plain functions: each test passes values straight to a function
 * from minigame_rules.h and checks what comes back, so no world, screen or save is needed. Turn
 * results are told from the boy's side, and the unlock rules combine such a result with which
 * character the player has. The level counters are the one piece of state carried from call to
 * call, passed in and returned by value. Most tests walk a table of cases and stream the inputs
 * into the failure message, so a failing row can be recognised.
 */
#include "game/meta/minigame/minigame_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace {

using minigame::Counters;
using minigame::DotLook;
using minigame::DragStage;
using minigame::LeaveTo;
using R = ResultCharMiniGame;

// The result is the boy's, so swapping the two hands swaps Win and Lose while equal hands stay
// Drawn. Rock against Siscors is Win, for example, and Siscors against Rock is Lose.
TEST(MinigameRules, TurnRuleAllNineCases) {
  const struct {
    R boy, girl;
    ResultBoy want;
  } cases[] = {
      {R::Rock, R::Rock, ResultBoy::Drawn},       {R::Rock, R::Paper, ResultBoy::Lose},
      {R::Rock, R::Siscors, ResultBoy::Win},      {R::Paper, R::Rock, ResultBoy::Win},
      {R::Paper, R::Paper, ResultBoy::Drawn},     {R::Paper, R::Siscors, ResultBoy::Lose},
      {R::Siscors, R::Rock, ResultBoy::Lose},     {R::Siscors, R::Paper, ResultBoy::Win},
      {R::Siscors, R::Siscors, ResultBoy::Drawn},
  };
  for (const auto& c : cases)
    EXPECT_EQ(minigame::TurnResult(c.boy, c.girl), c.want)
        << static_cast<int>(c.boy) << " vs " << static_cast<int>(c.girl);
}

// The picked hand must win from both seats. As the turn result speaks for the boy, a player who is
// the girl has won when it says Lose, which is why the second check expects Lose with the
// arguments swapped.
TEST(MinigameRules, HintPickBeatsTheOpponentFromEitherSide) {
  for (R opponent : {R::Rock, R::Paper, R::Siscors}) {
    const R pick = minigame::PickThatBeats(opponent);
    EXPECT_EQ(minigame::TurnResult(pick, opponent), ResultBoy::Win) << "player is the boy";
    EXPECT_EQ(minigame::TurnResult(opponent, pick), ResultBoy::Lose) << "player is the girl";
  }
}

// The range from 0 to 1 falls into three equal parts: 0.34 is just past one third and gives Paper.
// The upper end, 1.0, is a legal input too and must stay on the last hand; scaled by three it
// would be index 3, one past the end.
TEST(MinigameRules, UniformPickCoversTheThreeAndNeverThinks) {
  EXPECT_EQ(minigame::PickFrom(0.0f), R::Rock);
  EXPECT_EQ(minigame::PickFrom(0.34f), R::Paper);
  EXPECT_EQ(minigame::PickFrom(0.9999f), R::Siscors);
  EXPECT_EQ(minigame::PickFrom(1.0f), R::Siscors);
}

TEST(MinigameRules, OutfitsByLevelAndNoneOutside) {
  const struct {
    int level;
    SkinName boy, girl;
  } cases[] = {{0, SkinName::TankTopMale, SkinName::CamisoleFemale},
               {1, SkinName::ShirtMale, SkinName::SportsShirtFemale},
               {2, SkinName::TshirtsMale, SkinName::TshirtFemale}};
  for (const auto& c : cases) {
    auto o = minigame::OutfitsForLevel(c.level);
    // An assert, not an expect: the lines below dereference the result, which is empty when the
    // level has no outfits.
    ASSERT_TRUE(o) << c.level;
    EXPECT_EQ(o->boy, c.boy) << c.level;
    EXPECT_EQ(o->girl, c.girl) << c.level;
  }
  // No outfits means no change of clothes, so a level index just past the last one must come back
  // empty and not wrap round or clamp to level 2.
  EXPECT_FALSE(minigame::OutfitsForLevel(3)) << "index 3 keeps the last outfits";
  EXPECT_FALSE(minigame::OutfitsForLevel(-1));
}

TEST(MinigameRules, WhatEachOutcomeUnlocks) {
  // {outcome, player is the boy} -> {draw, loser is the boy, player lost, hide lockUI, hide full}
  const struct {
    ResultBoy outcome;
    bool userHasBoy;
    bool draw, loserIsBoy, playerLost, hideLockUI, hideLockUIFull;
  } cases[] = {
      {ResultBoy::Drawn, true, true, false, false, true, true},
      {ResultBoy::Drawn, false, true, false, false, true, true},
      // The girl lost: the boy (player) drags; the control blocker stays until a piece is off.
      {ResultBoy::Win, true, false, false, false, false, true},
      // The girl (player) lost: stripped automatically; the full blocker stays.
      {ResultBoy::Win, false, false, false, true, true, false},
      {ResultBoy::Lose, true, false, true, true, true, false},
      {ResultBoy::Lose, false, false, true, false, false, true},
  };
  for (const auto& c : cases) {
    // In a turn that isn't drawn, the player has lost when the loser's side equals the player's:
    // Lose with the boy as player gives loserIsBoy and playerLost both true. The blockers then
    // follow playerLost alone, so both ways of winning free the same one and both ways of losing
    // free the other.
    const auto u = minigame::UnlockAfter(c.outcome, c.userHasBoy);
    EXPECT_EQ(std::make_tuple(u.draw, u.loserIsBoy, u.playerLost, u.hideLockUI, u.hideLockUIFull),
              std::make_tuple(c.draw, c.loserIsBoy, c.playerLost, c.hideLockUI, c.hideLockUIFull))
        << static_cast<int>(c.outcome) << " boy " << c.userHasBoy;
  }
}

TEST(MinigameRules, DragStagesByDistance) {
  // With this limit both bounds belong to the stage above them: 0.199 is still Rest but 0.2 is
  // Reveal, and 1.19 is still Reveal but 1.2 is Off.
  const float limit = 1.2f;
  const struct {
    float d;
    DragStage want;
  } cases[] = {{0.0f, DragStage::Rest},   {0.1f, DragStage::Rest},   {0.199f, DragStage::Rest},
               {0.2f, DragStage::Reveal}, {0.5f, DragStage::Reveal}, {1.19f, DragStage::Reveal},
               {1.2f, DragStage::Off},    {4.0f, DragStage::Off}};
  for (const auto& c : cases) EXPECT_EQ(minigame::DragStageAt(c.d, limit), c.want) << c.d;
}

TEST(MinigameRules, AutoStripTakesWhatIsLeftAndFliesOutward) {
  using S = skinCharacter;
  // The first two flags say whether shirt and trousers are still on, and the third chooses between
  // them when both are. With one left the third has no say: the next cases give the shirt with it
  // false and the trousers with it true. With neither left, the underwear goes.
  EXPECT_EQ(minigame::AutoStripPiece(true, true, true), S::shirt);
  EXPECT_EQ(minigame::AutoStripPiece(true, true, false), S::trousers);
  EXPECT_EQ(minigame::AutoStripPiece(true, false, false), S::shirt);
  EXPECT_EQ(minigame::AutoStripPiece(false, true, true), S::trousers);
  EXPECT_EQ(minigame::AutoStripPiece(false, false, true), S::underwear);
  // The second argument sets the direction, true towards negative x and false towards positive,
  // and the piece sets the distance: 2 for outer clothes, 0.3 for both kinds of underwear.
  EXPECT_FLOAT_EQ(minigame::StripFlightX(S::shirt, true), -2.0f);
  EXPECT_FLOAT_EQ(minigame::StripFlightX(S::trousers, false), 2.0f);
  EXPECT_FLOAT_EQ(minigame::StripFlightX(S::underwear, true), -0.3f);
  EXPECT_FLOAT_EQ(minigame::StripFlightX(S::underwear2, false), 0.3f);
}

TEST(MinigameRules, CountersAdvanceOncePerLevelWon) {
  Counters c;  // a fresh event: level 0, nothing pending
  c = minigame::AdvanceAfterWin(c);
  EXPECT_EQ(std::make_tuple(c.indexLevel, c.indexLevelCurrent, c.numberLevelPlay, c.amountCoin,
                            c.amountHint),
            std::make_tuple(1, 1, 1, 50, 1));
  c = minigame::AdvanceAfterWin(c);  // two wins unclaimed
  EXPECT_EQ(std::make_tuple(c.amountCoin, c.amountHint), std::make_tuple(100, 2));
  // The two level indexes part here: indexLevel counts the levels won and reaches 3, while
  // indexLevelCurrent wraps to 0 so that there is a level to play next.
  c = minigame::AdvanceAfterWin(c);  // the third level returns to level 0
  EXPECT_EQ(std::make_tuple(c.indexLevel, c.indexLevelCurrent, c.amountCoin),
            std::make_tuple(3, 0, 150));
  // Only the win count is cleared, yet the next win yields 50 coins and 1 hint, not 200 and 4. The
  // amounts are worked out afresh from numberLevelPlay, at 50 coins and one hint a win, and not
  // added to what was there.
  c.numberLevelPlay = 0;  // claimed
  c = minigame::AdvanceAfterWin(c);
  EXPECT_EQ(std::make_tuple(c.indexLevel, c.indexLevelCurrent, c.amountCoin, c.amountHint),
            std::make_tuple(3, 1, 50, 1))
      << "levels won stops at 3";

  // One more win would overflow the count, and fifty coins for each would overflow far sooner.
  // Both amounts must stop at the largest int32 value; a wrapped negative amount would be a debt.
  Counters huge;
  huge.numberLevelPlay = std::numeric_limits<int32_t>::max();
  huge = minigame::AdvanceAfterWin(huge);
  EXPECT_EQ(huge.amountCoin, std::numeric_limits<int32_t>::max()) << "saturates";
  EXPECT_EQ(huge.amountHint, std::numeric_limits<int32_t>::max());
}

TEST(MinigameRules, LevelDots) {
  using D = DotLook;
  // The third dot is left as it is in each case. Index 3, past the last level, looks the same as
  // index 0.
  const struct {
    int current;
    std::array<DotLook, 3> want;
  } cases[] = {{0, {D::Selected, D::ComingSoon, D::Keep}},
               {1, {D::Normal, D::Selected, D::Keep}},
               {2, {D::Normal, D::Normal, D::Keep}},
               {3, {D::Selected, D::ComingSoon, D::Keep}}};
  for (const auto& c : cases) EXPECT_EQ(minigame::DotLooks(c.current), c.want) << c.current;
}

TEST(MinigameRules, WhereTheMinigameIsLeftTo) {
  // {pending coins, pushed from a level's win popup, a next chapter} -> lose popup's time up
  const struct {
    int32_t coins;
    bool fromLevel, next;
    LeaveTo lose, claim;
  } cases[] = {
      {100, false, false, LeaveTo::RewardPopup, LeaveTo::Home},
      {100, true, true, LeaveTo::RewardPopup, LeaveTo::NextChapterPopup},
      {0, false, false, LeaveTo::Home, LeaveTo::Home},
      {0, true, false, LeaveTo::Home, LeaveTo::Home},
      {0, false, true, LeaveTo::Home, LeaveTo::Home},
      {0, true, true, LeaveTo::NextChapterPopup, LeaveTo::NextChapterPopup},
  };
  // Pending coins decide only the lose popup's way out, where they come before anything else.
  // AfterMinigame takes no coins at all, and it needs both a level behind it and a next chapter to
  // offer that chapter; a next chapter alone still leads home.
  for (const auto& c : cases) {
    EXPECT_EQ(minigame::LoseTimeUp(c.coins, c.fromLevel, c.next), c.lose)
        << c.coins << c.fromLevel << c.next;
    EXPECT_EQ(minigame::AfterMinigame(c.fromLevel, c.next), c.claim)
        << c.coins << c.fromLevel << c.next;
  }
}

}  // namespace
