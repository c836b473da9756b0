// What the level flow knows of the rock-paper-scissors minigame: its value types, and the small
// interface through which LevelManager reaches the duel's controller, which lives in the
// meta-game layer and registers itself here when it is created.
#pragma once

#include <cstdint>

enum class ResultCharMiniGame : int32_t { Think = -1, Rock = 0, Paper = 1, Siscors = 2 };
// A turn seen from the boy's side.
enum class ResultBoy : int32_t { Win = 0, Lose = 1, Drawn = 2 };
// A clothing piece.
enum class skinCharacter : int32_t { shirt = 0, trousers = 1, underwear = 2, underwear2 = 3 };
// An outfit.
enum class SkinName : int32_t {
  TankTopMale = 0,
  TshirtsMale = 1,
  ShirtMale = 2,
  SportsShirtFemale = 3,
  TshirtFemale = 4,
  CamisoleFemale = 5,
};
inline constexpr int kSkinNameCount = 6;

class MinigameHost {
 public:
  virtual ~MinigameHost() = default;
  virtual void StartGame(int indexLevel) = 0;
  virtual void ClickItem(ResultCharMiniGame resultUser) = 0;
  virtual void UseHint() = 0;
  virtual void ResetGame() = 0;
  virtual bool UserHasBoy() const = 0;
  virtual bool HasShowHand() const = 0;
  // The shirt or trousers flag of one character (other pieces: nothing).
  virtual void SetSkinHas(skinCharacter piece, bool hasBoy, bool hasSkin) = 0;
};

// The duel's controller while it exists (it registers itself when created), else none.
MinigameHost* RegisteredMinigame();
void RegisterMinigame(MinigameHost* host);
