// The saved state of one level of a chapter. There is no value 3: the values are bit-like and
// saved as integers.
#pragma once

#include <cstdint>

enum class LevelState : uint8_t {
  Lock = 0,
  Unlock = 1,
  Finish = 2,
  FinishTry = 4,
};

// Won, in normal or trial play.
constexpr bool IsLevelDone(LevelState s) {
  return s == LevelState::Finish || s == LevelState::FinishTry;
}
