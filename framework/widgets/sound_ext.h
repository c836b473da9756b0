// How the game plays its sounds: through the scene's SoundController, and nothing when the
// scene has none.
//
// Every button of every screen plays the click first. Wire buttons with AddClickListener
// instead of onClick.AddListener, and the click comes with it:
//
//   SoundExt::AddClickListener(ButtonNext, [this] { OnNext(); }, this);
#pragma once

#include <functional>

#include "framework/widgets/sound_info.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
}  // namespace engine

namespace ZelkFramework {

class SoundExt {
 public:
  static void PlaySound(const SoundInfo& t);
  // Plays `t` unless this helper played it less than `delay` seconds of game time ago.
  static void PlaySoundOne(const SoundInfo& t, float delay);
  static void StopSoundOne(const SoundInfo& t);
  static void PlayMusicLoop(const SoundInfo& t);

  // The common click sound (common_button).
  static void PlayClick();
  // Adds a listener to the button's click that plays the click sound and then runs `action`.
  // With an owner, the listener falls silent once the owner is destroyed. The listener's id.
  static int AddClickListener(engine::ui::Button* button, std::function<void()> action,
                              const engine::Object* owner = nullptr);
};

}  // namespace ZelkFramework
