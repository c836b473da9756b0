// A sound loaded by resource path ("Sounds/click" -> assets/Sounds/click.wav or .ogg). Clips are
// shared and cached by the audio module; a missing or broken file is logged once and loads as
// nullptr, which plays nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string path, float lengthSeconds, int frequency, int channels, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The clip of `path` from the current app's audio module; nullptr when missing, broken or
  // when there is no audio module.
  static std::shared_ptr<AudioClip> Load(std::string_view path);

  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }  // the last part of the path
  float length() const { return length_; }           // seconds
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  Mix_Chunk* chunk() const { return chunk_; }  // null with the silent backend

  // Frees the mixer data (the module does this before it closes the device).
  void ReleaseChunk();

 private:
  std::string path_, name_;
  float length_;
  int frequency_, channels_;
  Mix_Chunk* chunk_;
};

// Reads a WAV or Ogg Vorbis/Opus file's length without an audio device: seconds, rate and
// channel count; false for a file that is not one of them.
struct AudioFileInfo {
  float seconds = 0;
  int frequency = 0;
  int channels = 0;
};
bool ProbeAudioFile(const std::string& file, AudioFileInfo& out);

}  // namespace engine
