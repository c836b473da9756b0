/*
 * Gives a game object one sound at a time by remembering the channel and id of its last play and
 * passing them to the audio module with each request. The module ignores a pair that has lost its
 * channel, so nothing here tracks when a sound ends.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_module.h"

namespace engine {

namespace {
AudioModule::Voice VoiceOf(int channel, uint64_t id) { return {channel, id}; }
}  // namespace

void AudioSource::SetVolume(float v) {
  // Stored first, so the value is kept for the next Play even when nothing is playing.
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (AudioModule* m = AudioModule::Current())
    m->SetVolume(VoiceOf(channel_, voice_), volume_, mute_);
}

void AudioSource::SetMute(bool muted) {
  mute_ = muted;
  if (AudioModule* m = AudioModule::Current())
    m->SetVolume(VoiceOf(channel_, voice_), volume_, mute_);
}

void AudioSource::Play() {
  AudioModule* m = AudioModule::Current();
  if (!m || !isActiveAndEnabled()) return;
  // Stopping first frees the old channel for the restart. With a null clip the old sound still
  // stops, and the source ends up with no voice.
  m->Stop(VoiceOf(channel_, voice_));
  // Later changes to clip or loop wait for the next Play.
  AudioModule::Voice v = m->Play(clip, volume_, mute_, loop);
  channel_ = v.channel;
  voice_ = v.id;
}

void AudioSource::Pause() {
  if (AudioModule* m = AudioModule::Current()) m->Pause(VoiceOf(channel_, voice_));
}

void AudioSource::UnPause() {
  if (AudioModule* m = AudioModule::Current()) m->Resume(VoiceOf(channel_, voice_));
}

void AudioSource::Stop() {
  if (AudioModule* m = AudioModule::Current()) m->Stop(VoiceOf(channel_, voice_));
  channel_ = -1;
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioModule* m = AudioModule::Current();
  return m && m->IsPlaying(VoiceOf(channel_, voice_));
}

bool AudioSource::isPaused() const {
  AudioModule* m = AudioModule::Current();
  return m && m->IsPaused(VoiceOf(channel_, voice_));
}

float AudioSource::effectiveVolume() const {
  AudioModule* m = AudioModule::Current();
  return m ? m->EffectiveVolume(VoiceOf(channel_, voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

// Stop resets the pair to {-1, 0}, so being disabled and then destroyed is harmless.
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
