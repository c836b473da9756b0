// The two ends the audio module plays through: the SDL2_mixer device and the silent one that
// only keeps time. Channels are numbered from 0; the module decides which one a sound takes.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool silent() const = 0;
  // nullptr (logged) for a file that cannot be decoded.
  virtual std::shared_ptr<AudioClip> Load(const std::string& path,
                                          const std::filesystem::path& file) = 0;
  virtual int channelCount() const = 0;
  virtual void SetChannelCount(int count) = 0;
  virtual bool Busy(int channel) const = 0;  // playing or paused
  virtual bool Paused(int channel) const = 0;
  virtual void Start(int channel, const AudioClip& clip, bool loop) = 0;
  virtual void Halt(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual float Volume(int channel) const = 0;
  virtual void Close() = 0;
};

// The mixer device; nullptr (logged) when it cannot be opened.
std::unique_ptr<AudioBackend> OpenMixerBackend(int channels);
// Keeps each channel's time on the app's real clock by the clip's length.
std::unique_ptr<AudioBackend> MakeSilentBackend(int channels);

}  // namespace engine
