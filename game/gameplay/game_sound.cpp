/*
 * Ignores the sound it is given and reports sound and vibration as on.
 */
#include "game/gameplay/game_sound.h"

void PlayGameSound(GameSound sound) { (void)sound; }
bool IsSoundOn() { return true; }
bool IsVibrationOn() { return true; }
