/*
 * Hands out mixing channels to sounds and keeps callers from touching a channel that has passed to
 * someone else. Play picks a free channel, stamps it with a new id and returns both as a Voice,
 * which the later calls check through Owns before they reach the backend. The volume sent to a
 * channel is the source's times the global listener's, so the module keeps the source's part to
 * recompute it. After Shutdown there is no backend, and calls fall through to empty results.
 */
#include "engine/audio/audio_module.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Belongs to the process, not to a module: a value set while no module exists applies to sounds
// started later.
float gListenerVolume = 1.0f;
}  // namespace

float AudioListener::volume() { return gListenerVolume; }

void AudioListener::SetVolume(float v) {
  gListenerVolume = std::clamp(v, 0.0f, 1.0f);
  if (AudioModule* m = AudioModule::Current()) m->ApplyListenerVolume();
}

AudioModule::AudioModule(AudioOptions options) : options_(options) {
  int channels = std::max(1, options_.initialChannels);
  if (!options_.silent) {
    backend_ = OpenMixerBackend(channels);
    if (!backend_) spdlog::warn("audio: playing silently");
  }
  if (!backend_) backend_ = MakeSilentBackend(channels);
  // Sized by what the backend really allocated, which may differ from the count asked for.
  channels_.resize(static_cast<size_t>(backend_->channelCount()));
}

AudioModule::~AudioModule() { Shutdown(); }

AudioModule* AudioModule::Current() {
  App* app = App::CurrentOrNull();
  return app ? app->GetModule<AudioModule>() : nullptr;
}

bool AudioModule::silent() const { return !backend_ || backend_->silent(); }

std::shared_ptr<AudioClip> AudioModule::LoadClip(std::string_view path) {
  std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (shutDown_ || !backend_) {
    // Nothing to play through any more.
  } else if (auto file = Resources::Resolve(path, {".wav", ".ogg"})) {
    clip = backend_->Load(key, *file);
  } else {
    spdlog::warn("audio: sound '{}' not found", key);
  }
  if (clip) loaded_.push_back(clip);
  // A failure is cached as nullptr too, so a missing sound is looked up and logged once, not at
  // each play.
  clips_[key] = clip;
  return clip;
}

int AudioModule::channelCount() const { return backend_ ? backend_->channelCount() : 0; }

int AudioModule::busyChannels() const {
  int n = 0;
  // Without a backend channelCount() is 0, so the pointer is not touched.
  for (int c = 0; c < channelCount(); ++c) n += backend_->Busy(c) ? 1 : 0;
  return n;
}

// If a source holds {2, 5} and a later play takes channel 2 with id 9, the old voice no longer
// matches and its calls are ignored. A sound that simply ran out still owns its channel until
// then, which is why IsPlaying also asks Busy.
bool AudioModule::Owns(Voice v) const {
  return backend_ && v.channel >= 0 && v.channel < static_cast<int>(channels_.size()) &&
         v.id != 0 && channels_[static_cast<size_t>(v.channel)].voice == v.id;
}

AudioModule::Voice AudioModule::Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                     bool mute, bool loop) {
  if (!clip || !backend_ || shutDown_) return {};
  int channel = -1;
  for (int c = 0; c < backend_->channelCount(); ++c)
    if (!backend_->Busy(c)) {
      channel = c;
      break;
    }
  if (channel < 0) {
    // Every channel is taken: grow the pool rather than cut a sound off.
    channel = backend_->channelCount();
    // With 8 channels busy the pool grows to 16 and the sound takes channel 8, the first new one.
    // From a single channel it grows to 8.
    backend_->SetChannelCount(std::max(8, channel * 2));
    channels_.resize(static_cast<size_t>(backend_->channelCount()));
    if (channel >= backend_->channelCount()) {
      spdlog::error("audio: cannot add mixing channels");
      return {};
    }
  }
  // Ids start at 1 because 0 marks a channel or a source without a voice.
  Voice v{channel, nextVoice_++};
  ChannelState& s = channels_[static_cast<size_t>(channel)];
  s = {v.id, volume, mute};
  // Set before the start so that the sound does not begin at the volume of the channel's previous
  // one. A source at 0.8 under a listener at 0.5 plays at 0.4.
  backend_->SetVolume(channel, mute ? 0.0f : volume * AudioListener::volume());
  backend_->Start(channel, *clip, loop);
  App* app = App::CurrentOrNull();
  // The latest plays only: a long session starts thousands of sounds.
  if (records_.size() >= kKeptRecords)
    records_.erase(records_.begin(), records_.begin() + kKeptRecords / 2);
  // Records the source's volume before the listener's is multiplied in. A play that finds 512
  // records drops the oldest 256 first, leaving 257 with its own.
  records_.push_back(PlayRecord{clip->path(), volume, mute, loop, AudioListener::volume(), channel,
                                app ? app->time().realUs : 0, app ? app->time().frameCount : 0});
  return v;
}

bool AudioModule::IsPlaying(Voice v) const {
  return Owns(v) && backend_->Busy(v.channel) && !backend_->Paused(v.channel);
}

bool AudioModule::IsPaused(Voice v) const { return Owns(v) && backend_->Paused(v.channel); }

void AudioModule::Pause(Voice v) {
  if (Owns(v)) backend_->Pause(v.channel);
}

void AudioModule::Resume(Voice v) {
  if (Owns(v)) backend_->Resume(v.channel);
}

void AudioModule::Stop(Voice v) {
  if (!Owns(v)) return;
  backend_->Halt(v.channel);
  // Clearing the id makes the stopped voice stale at once, even before the channel is taken again.
  channels_[static_cast<size_t>(v.channel)].voice = 0;
}

void AudioModule::SetVolume(Voice v, float volume, bool mute) {
  if (!Owns(v)) return;
  ChannelState& s = channels_[static_cast<size_t>(v.channel)];
  // The unmuted volume is kept so that a listener change or an unmute can restore the level.
  s.volume = volume;
  s.mute = mute;
  backend_->SetVolume(v.channel, mute ? 0.0f : volume * AudioListener::volume());
}

float AudioModule::EffectiveVolume(Voice v) const {
  return Owns(v) ? backend_->Volume(v.channel) : 0.0f;
}

void AudioModule::ApplyListenerVolume() {
  if (!backend_) return;
  for (size_t c = 0; c < channels_.size(); ++c) {
    const ChannelState& s = channels_[c];
    if (s.voice != 0)
      backend_->SetVolume(static_cast<int>(c), s.mute ? 0.0f : s.volume * AudioListener::volume());
  }
}

// The destructor calls this too, so a repeated call must do nothing. Channels are halted before
// their data is freed. Clips held elsewhere survive with their path and length but no chunk.
void AudioModule::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  if (!backend_) return;
  for (int c = 0; c < backend_->channelCount(); ++c) backend_->Halt(c);
  // Mixer data must go before the device closes, whoever still holds the clip.
  for (auto& w : loaded_)
    if (auto clip = w.lock()) clip->ReleaseChunk();
  clips_.clear();
  loaded_.clear();
  backend_->Close();
  backend_.reset();
  channels_.clear();
}

}  // namespace engine
