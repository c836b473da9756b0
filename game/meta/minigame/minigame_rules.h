// The duel's rules, free of scene objects: the turn, the hint's pick, the outfits of a level,
// what each outcome unlocks, the clothing pieces' drag and strip steps, the counters a won
// level advances, the level dots and where the lose popup leads when its time is up.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/gameplay/minigame_link.h"

namespace minigame {

// Rock beats scissors, scissors beat paper, paper beats rock; equal picks draw; anything else
// (a side still thinking) is the boy's loss.
ResultBoy TurnResult(ResultCharMiniGame boy, ResultCharMiniGame girl);
// The pick that beats `opponent` (the hint's pick); Rock against Think.
ResultCharMiniGame PickThatBeats(ResultCharMiniGame opponent);
// A uniform pick of the three from a value in [0, 1).
ResultCharMiniGame PickFrom(float unit);

struct LevelOutfits {
  SkinName boy;
  SkinName girl;
};
// The outfits of level 0 to 2; none outside (the caller keeps the previous ones).
std::optional<LevelOutfits> OutfitsForLevel(int indexLevel);

// What the unlock step after a throw does.
struct TurnUnlock {
  bool draw = false;        // a new turn: both blockers go
  bool loserIsBoy = false;  // whose clothing layer shows
  bool playerLost = false;  // the player's character is stripped automatically
  // The blocker that goes: lockUI when the player lost (the full blocker stays until the strip
  // ends), lockUIFull when the player won (the controls stay blocked until a piece comes off).
  bool hideLockUI = false;
  bool hideLockUIFull = false;
};
TurnUnlock UnlockAfter(ResultBoy outcome, bool userHasBoy);

// A dragged piece, by its distance from its resting position.
enum class DragStage { Rest, Reveal, Off };
inline constexpr float kDragRevealDistance = 0.2f;
DragStage DragStageAt(float distance, float limitDrag);

// The piece the automatic strip takes: one of shirt and trousers (`pickShirt` decides) while
// both are on, the one left, else the underwear.
skinCharacter AutoStripPiece(bool hasShirt, bool hasTrousers, bool pickShirt);
// How far along x a stripped piece flies: to the character's outer side (the boy stands left).
float StripFlightX(skinCharacter piece, bool hasBoy);

// The saved counters and the run's count of levels won since the last claim.
struct Counters {
  int32_t indexLevel = 0;         // levels won, 0..3
  int32_t indexLevelCurrent = 0;  // the next level, 0..2
  int32_t numberLevelPlay = 0;    // won since the last claim
  int32_t amountCoin = 0;
  int32_t amountHint = 0;
};
// One level won: the counters move on and the pending amounts are n x 50 coins and n hints.
Counters AdvanceAfterWin(Counters c);

// The level dots: k = current level mod 3; dots before k are normal, dot k selected when it is
// 0 or 1, dot 1 coming soon when k is 0; dot 2 keeps the look set on the screen.
enum class DotLook { Keep, Normal, Selected, ComingSoon };
std::array<DotLook, 3> DotLooks(int32_t indexLevelCurrent);

// Where the minigame is left to.
enum class LeaveTo { RewardPopup, NextChapterPopup, Home };
// The lose popup's time up: the reward while coins are pending, the next chapter when a level's
// win popup offered the minigame and there is one, else home.
LeaveTo LoseTimeUp(int32_t amountCoin, bool pushedFromInGame, bool hasNextChapter);
// After the reward popup's claim.
LeaveTo AfterMinigame(bool pushedFromInGame, bool hasNextChapter);

}  // namespace minigame
