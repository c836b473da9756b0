/*
 * Plays music and effects from two growing pools of audio sources, under switches shared by the
 * whole program. Each switch is a static flag saved as soon as it is set; the music switch also
 * acts on the live controller through ApplyMusicSwitch. Both pools hand out a source that is not
 * playing and create one on a child object when there is none.
 */
#include "framework/widgets/sound_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/platform/key_value_store.h"

namespace ZelkFramework {

namespace {
constexpr const char* kSoundKey = "IsSoundOn";
constexpr const char* kMusicKey = "IsMusicOn";
constexpr const char* kVibrationKey = "IsVibration";

// A missing entry reads as on; a stored value other than 1 reads as off.
bool ReadSwitch(const char* key) { return engine::KeyValueStore::Default().GetInt(key, 1) == 1; }
void WriteSwitch(const char* key, bool on) {
  engine::KeyValueStore::Default().SetInt(key, on ? 1 : 0);
}
}  // namespace

engine::Event<>& SoundController::OnBgmVolumeChanged() {
  // Created on first use, so listeners can be added before a controller exists.
  static engine::Event<> event;
  return event;
}

void SoundController::SetIsSoundOn(bool on) {
  isSoundOn = on;
  WriteSwitch(kSoundKey, on);
}

void SoundController::SetIsVibration(bool on) {
  isVibration = on;
  WriteSwitch(kVibrationKey, on);
}

void SoundController::SetIsMusicOn(bool on) {
  isMusicOn = on;
  WriteSwitch(kMusicKey, on);
  ApplyMusicSwitch();
  OnBgmVolumeChanged().Invoke();
}

void SoundController::ApplyMusicSwitch() {
  SoundController* self = I();
  // With no live controller the switch is still saved, and the next Awake reads it back.
  if (!self) return;
  if (isMusicOn) {
    self->PlayBackgroundMusic();
  } else {
    self->StopBackgroundMusic();
  }
}

void SoundController::Awake() {
  // Must come before SetIsMusicOn, which finds the controller through I().
  sInstance = this;
  // Music first: setting it starts (or stops) the still empty current music.
  SetIsMusicOn(ReadSwitch(kMusicKey));
  SetIsSoundOn(ReadSwitch(kSoundKey));
  SetIsVibration(ReadSwitch(kVibrationKey));
  // Done even with music off, so that switching it on later has the menu clip to play.
  PlayBackgroundMusic(menu);
}

void SoundController::OnDestroy() {
  // If another controller has taken over as the instance, destroying this one must not clear it.
  if (sInstance.get() == this) sInstance = nullptr;
}

std::shared_ptr<engine::AudioClip> SoundController::ClipOf(const SoundInfo& sound) {
  // A missing or broken file is logged once by the audio module and plays nothing.
  return sound.hasClip() ? engine::AudioClip::Load(sound.Clip) : nullptr;
}

void SoundController::PlayBackgroundMusic(const SoundInfo& sound) {
  curBackgroundMusic_ = sound;
  PlayBackgroundMusic();
}

void SoundController::PlayBackgroundMusic() {
  // Stopping first leaves the old source idle, so GetBgAudioSource can reuse it instead of adding
  // another.
  if (currentBackgroundSource_) currentBackgroundSource_->Stop();
  engine::AudioSource* source = GetBgAudioSource();
  currentBackgroundSource_ = source;
  source->clip = ClipOf(curBackgroundMusic_);
  source->loop = true;
  // With music off the loop keeps running, silent.
  source->SetVolume(isMusicOn ? curBackgroundMusic_.playVolume() : 0.0f);
  source->Play();
}

void SoundController::StopBackgroundMusic() {
  for (auto& s : backgroundSource)
    if (s) s->Stop();
}

void SoundController::PlaySoundEffect(const SoundInfo& sound) {
  if (!isSoundOn) return;
  auto clip = ClipOf(sound);
  // Leaving before a source is fetched keeps a missing clip from growing the pool.
  if (!clip) return;
  engine::AudioSource* source = GetAudioSource();
  source->clip = std::move(clip);
  source->loop = false;
  source->SetVolume(sound.playVolume());
  source->Play();
}

void SoundController::StopSoundEffect(const SoundInfo& t) {
  // Matches by clip path alone, so sounds that differ only in Volume stop together.
  for (auto& s : audioSources)
    if (s && s->clip && s->clip->path() == t.Clip) s->Stop();
}

void SoundController::StopAllSoundEffect() {
  for (auto& s : audioSources)
    if (s) s->Stop();
}

// The source is not reserved: until it plays, another call can return the same one.
engine::AudioSource* SoundController::GetAudioSource() {
  for (auto& s : audioSources)
    if (s && !s->isPlaying()) return s.get();
  engine::AudioSource* source = GetNewAudioSource();
  audioSources.emplace_back(source);
  return source;
}

engine::AudioSource* SoundController::GetBgAudioSource() {
  for (auto& s : backgroundSource)
    if (s && !s->isPlaying()) return s.get();
  auto* go = engine::GameObject::Create("bgSound", gameObject());
  auto* source = go->AddComponent<engine::AudioSource>();
  source->loop = true;
  backgroundSource.emplace_back(source);
  return source;
}

// Does not add the source to a pool; GetAudioSource does that for effects.
engine::AudioSource* SoundController::GetNewAudioSource() {
  auto* go = engine::GameObject::Create("", gameObject());
  return go->AddComponent<engine::AudioSource>();
}

}  // namespace ZelkFramework
