// A sound of the game: its clip by resource path ("Sounds/common_button") and its volume. Every
// sound plays at Volume x 0.5.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace ZelkFramework {

struct SoundInfo {
  std::string Clip;  // resource path; empty: no clip
  float Volume = 1;

  bool hasClip() const { return !Clip.empty(); }
  float playVolume() const { return Volume * 0.5f; }
  bool operator==(const SoundInfo&) const = default;
};
ENGINE_RECORD(SoundInfo, Clip, Volume)

}  // namespace ZelkFramework
