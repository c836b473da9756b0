// The sounds of the level flow and its modes, played through the game's sound service, and the
// player's sound and vibration switches.
#pragma once

enum class GameSound {
  common_button,
  hint,
  pen_fail,
  new_level,
  level_complete,
  dialog_win_1,
  dialog_win_2,
  dialog_win_3,
  firework1,
};

void PlayGameSound(GameSound sound);
bool IsSoundOn();
bool IsVibrationOn();
