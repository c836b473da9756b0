// A sound player on a game object: a clip, a volume 0..1, loop and mute, and play, pause,
// resume and stop. A source plays on a channel of the audio module's pool, which grows when
// every channel is busy. A muted source keeps playing silently; so does one at volume 0.
// Disabling or destroying the source stops it. Without an audio module nothing plays.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1, applied at once to a playing sound
  bool mute() const { return mute_; }
  void SetMute(bool m);

  void Play();  // from the start; restarts a playing sound
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;  // false while paused
  bool isPaused() const;
  // The volume the channel plays at now (source volume x listener volume, 0 when muted).
  float effectiveVolume() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float volume_ = 1.0f;
  bool mute_ = false;
  int channel_ = -1;
  uint64_t voice_ = 0;
};

// The one listener: a global volume over every source (0 silences everything while the
// sounds keep running).
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float v);  // clamped to 0..1
};

}  // namespace engine
