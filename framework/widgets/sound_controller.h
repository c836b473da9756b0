// The game's one sound service: every sound as a named member, one looping background music
// and any number of overlapping effects, and the player's three switches ("IsSoundOn",
// "IsMusicOn", "IsVibration" in the key-value store, 1 on and 0 off, on by default).
//
// A SoundController is a component of the game scene; it publishes itself as I() when it is
// added, reads the switches and starts the menu music. Adding it runs that at once, so change
// sound volumes before adding it only through a subclass or afterwards by hand.
// The rest of the game plays effects through SoundExt (sound_ext.h).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "framework/widgets/sound_info.h"

namespace ZelkFramework {

class SoundController : public engine::Behaviour {
 public:
  // The live service, or nullptr when the scene has none.
  static SoundController* I() { return sInstance.get(); }

  static bool IsSoundOn() { return isSoundOn; }
  static bool IsMusicOn() { return isMusicOn; }
  static bool IsVibration() { return isVibration; }
  // Each stores the switch and its key-value entry at once. Music on starts the current music,
  // music off stops every music source; then OnBgmVolumeChanged is raised.
  static void SetIsSoundOn(bool on);
  static void SetIsMusicOn(bool on);
  static void SetIsVibration(bool on);
  static engine::Event<>& OnBgmVolumeChanged();

  // The music: `sound` becomes the current music; without it the current music plays again.
  // While music is off it runs at volume 0.
  void PlayBackgroundMusic();
  void PlayBackgroundMusic(const SoundInfo& sound);
  void StopBackgroundMusic();
  // An effect on a free source (the pool grows when all play); nothing while sound is off.
  void PlaySoundEffect(const SoundInfo& sound);
  // Stops every effect source playing `t`'s clip.
  void StopSoundEffect(const SoundInfo& t);
  void StopAllSoundEffect();

  engine::AudioSource* GetAudioSource();
  engine::AudioSource* GetBgAudioSource();
  engine::AudioSource* GetNewAudioSource();
  engine::AudioSource* currentBackgroundSource() const { return currentBackgroundSource_.get(); }
  const SoundInfo& curBackgroundMusic() const { return curBackgroundMusic_; }
  size_t effectSourceCount() const { return audioSources.size(); }
  size_t musicSourceCount() const { return backgroundSource.size(); }

  // Game time at which each clip last played through SoundExt::PlaySoundOne.
  std::map<std::string, float> playOneDict;

  // The game's sounds.
  SoundInfo menu{"Sounds/menu"};
  SoundInfo common_button{"Sounds/common_button"};
  SoundInfo hint{"Sounds/hint"};
  SoundInfo pen{"Sounds/pen"};
  SoundInfo pen_fail{"Sounds/pen_fail"};
  SoundInfo new_level{"Sounds/new_level"};
  SoundInfo level_complete{"Sounds/level_complete"};
  SoundInfo level_complete1{"Sounds/level_complete1"};
  SoundInfo dialog_win_1{"Sounds/dialog_win_1"};
  SoundInfo dialog_win_2{"Sounds/dialog_win_2"};
  SoundInfo dialog_win_3{"Sounds/dialog_win_3"};
  SoundInfo firework1{"Sounds/firework1"};
  SoundInfo getCoin{"Sounds/getCoin"};
  SoundInfo Deco{"Sounds/Deco"};
  SoundInfo Skin{"Sounds/Skin"};

  void Awake() override;
  void OnDestroy() override;

 private:
  static std::shared_ptr<engine::AudioClip> ClipOf(const SoundInfo& sound);
  static void ApplyMusicSwitch();

  static inline engine::Ref<SoundController> sInstance;
  static inline bool isSoundOn = true;
  static inline bool isMusicOn = true;
  static inline bool isVibration = true;

  std::vector<engine::Ref<engine::AudioSource>> backgroundSource;
  engine::Ref<engine::AudioSource> currentBackgroundSource_;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  SoundInfo curBackgroundMusic_;
};

}  // namespace ZelkFramework
