// The audio module: the mixer device (SDL2_mixer) or, when headless or when no device opens, a
// silent backend that keeps time by each clip's length on the app's real clock. Either way it
// records what was started (clip, volume, loop, time) so tests can check what the player would
// have heard. Sources reach it through AudioModule::Current().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/app.h"

namespace engine {

struct AudioOptions {
  bool silent = true;  // the recording backend without a device (headless runs)
  int initialChannels = 8;
};

struct PlayRecord {
  std::string clip;  // resource path
  float volume = 1;  // the source's volume
  bool mute = false;
  bool loop = false;
  float listenerVolume = 1;
  int channel = -1;
  int64_t realUs = 0;  // app real time when it started
  int64_t frame = 0;
};

class AudioBackend;

class AudioModule : public AppModule {
 public:
  explicit AudioModule(AudioOptions options = {});
  ~AudioModule() override;

  static AudioModule* Current();

  bool silent() const;
  std::shared_ptr<AudioClip> LoadClip(std::string_view path);

  // What was started since the module was made (or since ClearRecords), oldest first; of a
  // long session, at least the latest kKeptRecords / 2 and at most kKeptRecords.
  static constexpr size_t kKeptRecords = 512;
  const std::vector<PlayRecord>& records() const { return records_; }
  void ClearRecords() { records_.clear(); }
  int channelCount() const;
  int busyChannels() const;

  // Used by AudioSource: a voice is a channel plus the id of the play that took it, so a
  // source never controls a channel that another source has taken since.
  struct Voice {
    int channel = -1;
    uint64_t id = 0;
  };
  Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool mute, bool loop);
  bool IsPlaying(Voice v) const;
  bool IsPaused(Voice v) const;
  void Pause(Voice v);
  void Resume(Voice v);
  void Stop(Voice v);
  void SetVolume(Voice v, float volume, bool mute);
  float EffectiveVolume(Voice v) const;
  void ApplyListenerVolume();

  void Shutdown() override;

 private:
  bool Owns(Voice v) const;
  struct ChannelState {
    uint64_t voice = 0;
    float volume = 1;
    bool mute = false;
  };
  AudioOptions options_;
  std::unique_ptr<AudioBackend> backend_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;  // nullptr: failed, logged
  std::vector<std::weak_ptr<AudioClip>> loaded_;
  std::vector<ChannelState> channels_;
  std::vector<PlayRecord> records_;
  uint64_t nextVoice_ = 1;
  bool shutDown_ = false;
};

}  // namespace engine
