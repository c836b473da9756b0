/*
 * Turns picks, outcomes and counters into decisions with plain functions that keep no state:
 * whatever should last, the caller must store. A throw is judged by TurnResult, and UnlockAfter
 * turns that outcome into what opens up next. A level won passes through AdvanceAfterWin, which
 * returns a changed copy of the counters.
 */
#include "game/meta/minigame/minigame_rules.h"

#include <algorithm>
#include <limits>

#include "game/data/global_info.h"

namespace minigame {

namespace {
bool Beats(ResultCharMiniGame a, ResultCharMiniGame b) {
  using R = ResultCharMiniGame;
  return (a == R::Rock && b == R::Siscors) || (a == R::Siscors && b == R::Paper) ||
         (a == R::Paper && b == R::Rock);
}

// The product is taken in 64 bits, where two 32-bit factors can't overflow, then clamped:
// 50,000,000 times 50 comes back as 2,147,483,647, and a negative product as 0.
int32_t SaturatingTimes(int32_t n, int32_t each) {
  const int64_t v = static_cast<int64_t>(n) * each;
  return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}
}  // namespace

ResultBoy TurnResult(ResultCharMiniGame boy, ResultCharMiniGame girl) {
  // Equality is tested first, so two sides both still at Think draw.
  if (boy == girl) return ResultBoy::Drawn;
  return Beats(boy, girl) ? ResultBoy::Win : ResultBoy::Lose;
}

ResultCharMiniGame PickThatBeats(ResultCharMiniGame opponent) {
  switch (opponent) {
    case ResultCharMiniGame::Siscors:
      return ResultCharMiniGame::Rock;
    case ResultCharMiniGame::Rock:
      return ResultCharMiniGame::Paper;
    case ResultCharMiniGame::Paper:
      return ResultCharMiniGame::Siscors;
    default:
      return ResultCharMiniGame::Rock;
  }
}

ResultCharMiniGame PickFrom(float unit) {
  // The cast drops the fraction: 0.5 gives 1.5 and so index 1. The clamp holds an input of 1.0,
  // which gives 3, at 2. The cast to a pick relies on the three being numbered 0 to 2.
  const int i = std::clamp(static_cast<int>(unit * 3.0f), 0, 2);
  return static_cast<ResultCharMiniGame>(i);
}

std::optional<LevelOutfits> OutfitsForLevel(int indexLevel) {
  switch (indexLevel) {
    case 0:
      return LevelOutfits{SkinName::TankTopMale, SkinName::CamisoleFemale};
    case 1:
      return LevelOutfits{SkinName::ShirtMale, SkinName::SportsShirtFemale};
    case 2:
      return LevelOutfits{SkinName::TshirtsMale, SkinName::TshirtFemale};
    default:
      return std::nullopt;
  }
}

TurnUnlock UnlockAfter(ResultBoy outcome, bool userHasBoy) {
  TurnUnlock u;
  if (outcome == ResultBoy::Drawn) {
    u.draw = true;
    u.hideLockUI = u.hideLockUIFull = true;
    return u;
  }
  u.loserIsBoy = outcome == ResultBoy::Lose;
  // The player lost when the loser is the character the player has. A Win (the boy's) with
  // userHasBoy false gives false == false, so playerLost is true.
  u.playerLost = u.loserIsBoy == userHasBoy;
  u.hideLockUI = u.playerLost;
  u.hideLockUIFull = !u.playerLost;
  return u;
}

DragStage DragStageAt(float distance, float limitDrag) {
  // The limit is tested before the reveal distance, so it wins where both are reached. With a
  // limit of 1.2, a distance of 0.1 rests, 0.5 reveals and 1.2 is off.
  if (distance >= limitDrag) return DragStage::Off;
  if (distance >= kDragRevealDistance) return DragStage::Reveal;
  return DragStage::Rest;
}

skinCharacter AutoStripPiece(bool hasShirt, bool hasTrousers, bool pickShirt) {
  if (hasShirt && hasTrousers) return pickShirt ? skinCharacter::shirt : skinCharacter::trousers;
  if (hasShirt) return skinCharacter::shirt;
  if (hasTrousers) return skinCharacter::trousers;
  return skinCharacter::underwear;
}

float StripFlightX(skinCharacter piece, bool hasBoy) {
  const bool underwear = piece == skinCharacter::underwear || piece == skinCharacter::underwear2;
  const float away = underwear ? 0.3f : 2.0f;
  return hasBoy ? -away : away;
}

Counters AdvanceAfterWin(Counters c) {
  if (c.indexLevel <= 2) c.indexLevel += 1;
  // The current level wraps while the count of wins stops at 3: a win at indexLevel 2 and
  // indexLevelCurrent 2 gives 3 and 0.
  c.indexLevelCurrent = c.indexLevelCurrent + 1 > 2 ? 0 : c.indexLevelCurrent + 1;
  if (c.numberLevelPlay < std::numeric_limits<int32_t>::max()) c.numberLevelPlay += 1;
  // The amounts are worked out afresh from the win count, not added to, so the count has to be
  // zeroed whenever they are paid out.
  c.amountCoin = SaturatingTimes(c.numberLevelPlay, GlobalInfo::amountCoinMinigame);
  c.amountHint = SaturatingTimes(c.numberLevelPlay, GlobalInfo::amountHintMinigame);
  return c;
}

std::array<DotLook, 3> DotLooks(int32_t indexLevelCurrent) {
  std::array<DotLook, 3> looks{DotLook::Keep, DotLook::Keep, DotLook::Keep};
  // The second modulo brings negative input into 0..2 as well: -1 gives -1, then 2.
  const int k = ((indexLevelCurrent % 3) + 3) % 3;
  // k = 0 gives Selected, ComingSoon, Keep; k = 1 gives Normal, Selected, Keep; k = 2 gives
  // Normal, Normal, Keep.
  for (int i = 0; i < k; ++i) looks[static_cast<size_t>(i)] = DotLook::Normal;
  if (k <= 1) looks[static_cast<size_t>(k)] = DotLook::Selected;
  if (k == 0) looks[1] = DotLook::ComingSoon;
  return looks;
}

LeaveTo LoseTimeUp(int32_t amountCoin, bool pushedFromInGame, bool hasNextChapter) {
  if (amountCoin > 0) return LeaveTo::RewardPopup;
  return AfterMinigame(pushedFromInGame, hasNextChapter);
}

LeaveTo AfterMinigame(bool pushedFromInGame, bool hasNextChapter) {
  return pushedFromInGame && hasNextChapter ? LeaveTo::NextChapterPopup : LeaveTo::Home;
}

}  // namespace minigame
