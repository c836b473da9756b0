/*
 * Passes sound requests to the live SoundController. The times PlaySoundOne checks are kept in
 * that controller, so a new controller starts with none.
 */
#include "framework/widgets/sound_ext.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "framework/widgets/sound_controller.h"

namespace ZelkFramework {

void SoundExt::PlaySound(const SoundInfo& t) {
  if (SoundController* sc = SoundController::I()) sc->PlaySoundEffect(t);
}

void SoundExt::PlaySoundOne(const SoundInfo& t, float delay) {
  SoundController* sc = SoundController::I();
  if (!sc) return;
  const float now = engine::Time::time();
  auto it = sc->playOneDict.find(t.Clip);
  // With a delay of 0.2 and a last play at 5.0, a call at 5.1 is dropped without moving the stored
  // time, and one at 5.25 plays.
  if (it != sc->playOneDict.end() && now - it->second < delay) return;
  sc->playOneDict[t.Clip] = now;
  sc->PlaySoundEffect(t);
}

void SoundExt::StopSoundOne(const SoundInfo& t) {
  if (SoundController* sc = SoundController::I()) sc->StopSoundEffect(t);
}

void SoundExt::PlayMusicLoop(const SoundInfo& t) {
  if (SoundController* sc = SoundController::I()) sc->PlayBackgroundMusic(t);
}

void SoundExt::PlayClick() {
  if (SoundController* sc = SoundController::I()) sc->PlaySoundEffect(sc->common_button);
}

int SoundExt::AddClickListener(engine::ui::Button* button, std::function<void()> action,
                               const engine::Object* owner) {
  if (!button) return 0;
  return button->onClick.AddListener(
      [action = std::move(action)] {
        PlayClick();
        // Calling an empty std::function would throw; without an action the button just clicks.
        if (action) action();
      },
      owner);
}

}  // namespace ZelkFramework
