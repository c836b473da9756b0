// Plays one of the sound service's sounds by member, when the scene has the service.
//
//   PlayGameSound(&ZelkFramework::SoundController::new_level);
#pragma once

#include "framework/widgets/sound_controller.h"
#include "framework/widgets/sound_ext.h"

inline void PlayGameSound(ZelkFramework::SoundInfo ZelkFramework::SoundController::*sound) {
  if (auto* service = ZelkFramework::SoundController::I())
    ZelkFramework::SoundExt::PlaySound(service->*sound);
}
