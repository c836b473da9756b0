/*
 * Plays clips through SDL2_mixer, or imitates playback by comparing clock readings. Both classes
 * answer the same questions by channel number, so the audio module can hold either behind one
 * pointer. The mixer leaves timing to the library, while the silent class stores start times and
 * works out on request whether a sound is still running. The factories at the end hand out a
 * backend that is ready for channel calls, and Close ends its use.
 */
#include "engine/audio/audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <vector>

#include "engine/core/app.h"

namespace engine {

namespace {

class MixerBackend final : public AudioBackend {
 public:
  // A failure leaves the cleanup to Close, which the destructor runs: audioInit_ and open_ tell it
  // whether the subsystem and the device have to be given back.
  bool Open(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      spdlog::warn("audio: no audio subsystem: {}", SDL_GetError());
      return false;
    }
    audioInit_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      spdlog::warn("audio: cannot open the device: {}", Mix_GetError());
      return false;
    }
    open_ = true;
    count_ = Mix_AllocateChannels(channels);
    int freq = 0, ch = 0;
    Uint16 fmt = 0;
    // The device may not grant the rate or channel count asked for, so the real ones are read
    // back. For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes.
    Mix_QuerySpec(&freq, &fmt, &ch);
    frameBytes_ = (SDL_AUDIO_BITSIZE(fmt) / 8) * ch;
    frequency_ = freq;
    spdlog::info("audio: mixer {} Hz, {} channels of output, {} mixing channels", freq, ch, count_);
    return true;
  }
  ~MixerBackend() override { Close(); }

  bool silent() const override { return false; }

  std::shared_ptr<AudioClip> Load(const std::string& path,
                                  const std::filesystem::path& file) override {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      spdlog::error("audio: cannot decode {}: {}", file.string(), Mix_GetError());
      return nullptr;
    }
    // Mix_LoadWAV has converted the samples to the output format, so the length follows from the
    // output's frame size and rate, not the file's: 352800 bytes / 4 / 44100 = 2 seconds.
    float seconds =
        frameBytes_ > 0 && frequency_ > 0
            ? static_cast<float>(static_cast<double>(chunk->alen) / frameBytes_ / frequency_)
            : 0.0f;
    return std::make_shared<AudioClip>(path, seconds, frequency_, 2, chunk);
  }

  int channelCount() const override { return count_; }
  void SetChannelCount(int count) override { count_ = Mix_AllocateChannels(count); }
  bool Busy(int ch) const override { return Mix_Playing(ch) != 0; }
  bool Paused(int ch) const override { return Mix_Paused(ch) != 0; }
  void Start(int ch, const AudioClip& clip, bool loop) override {
    if (!clip.chunk()) return;
    if (Mix_PlayChannel(ch, clip.chunk(), loop ? -1 : 0) < 0)
      spdlog::warn("audio: cannot play {}: {}", clip.path(), Mix_GetError());
  }
  void Halt(int ch) override { Mix_HaltChannel(ch); }
  void Pause(int ch) override { Mix_Pause(ch); }
  void Resume(int ch) override { Mix_Resume(ch); }
  void SetVolume(int ch, float v) override {
    // The mixer takes whole steps up to MIX_MAX_VOLUME (128), so the volume read back can differ a
    // little from the one set: 0.3 becomes 38 and reads as about 0.297.
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
  float Volume(int ch) const override {
    // Passing -1 asks for the volume without changing it.
    return static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
  }
  void Close() override {
    // The device closes before its subsystem quits. The cleared flags make a second call, such as
    // the destructor's after an explicit Close, do nothing.
    if (open_) {
      Mix_HaltChannel(-1);
      Mix_CloseAudio();
      Mix_Quit();
    }
    open_ = false;
    if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInit_ = false;
  }

 private:
  bool audioInit_ = false, open_ = false;
  int count_ = 0, frameBytes_ = 0, frequency_ = 0;
};

// No tick moves a sound forward: a channel's state is derived when asked for. Channel numbers
// index the vector unchecked, so callers must stay within 0 to channelCount() - 1.
class SilentBackend final : public AudioBackend {
 public:
  explicit SilentBackend(int channels) { SetChannelCount(channels); }
  bool silent() const override { return true; }

  std::shared_ptr<AudioClip> Load(const std::string& path,
                                  const std::filesystem::path& file) override {
    AudioFileInfo info;
    if (!ProbeAudioFile(file.string(), info)) {
      spdlog::error("audio: {} is not a WAV or Ogg file", file.string());
      return nullptr;
    }
    return std::make_shared<AudioClip>(path, info.seconds, info.frequency, info.channels, nullptr);
  }

  int channelCount() const override { return static_cast<int>(ch_.size()); }
  void SetChannelCount(int count) override { ch_.resize(static_cast<size_t>(std::max(count, 0))); }
  bool Busy(int c) const override {
    const Channel& s = ch_[static_cast<size_t>(c)];
    if (!s.active) return false;
    // A looping or paused sound does not run out. A 1.5 s one-shot started at 2000000 us is busy
    // up to 3499999 and free from 3500000, with no call needed to end it.
    return s.loop || s.paused || Elapsed(s) < s.lengthUs;
  }
  bool Paused(int c) const override { return Busy(c) && ch_[static_cast<size_t>(c)].paused; }
  void Start(int c, const AudioClip& clip, bool loop) override {
    Channel& s = ch_[static_cast<size_t>(c)];
    float volume = s.volume;  // set just before the start, as the mixer's channel volume is
    s = Channel{};
    s.volume = volume;
    s.active = true;
    s.loop = loop;
    s.lengthUs = static_cast<int64_t>(static_cast<double>(clip.length()) * 1e6);
    s.startUs = Now();
  }
  void Halt(int c) override { ch_[static_cast<size_t>(c)].active = false; }
  void Pause(int c) override {
    Channel& s = ch_[static_cast<size_t>(c)];
    if (!Busy(c) || s.paused) return;
    // Elapsed must be read before the flag is set, since afterwards it returns the stored value.
    s.pausedElapsedUs = Elapsed(s);
    s.paused = true;
  }
  void Resume(int c) override {
    Channel& s = ch_[static_cast<size_t>(c)];
    if (!s.active || !s.paused) return;
    // Shifts the start by the time spent paused: a sound paused 400000 us in and resumed at
    // 3000000 gets the start 2600000 and goes on from 400000.
    s.startUs = Now() - s.pausedElapsedUs;
    s.paused = false;
  }
  void SetVolume(int c, float v) override {
    ch_[static_cast<size_t>(c)].volume = std::clamp(v, 0.0f, 1.0f);
  }
  float Volume(int c) const override { return ch_[static_cast<size_t>(c)].volume; }
  void Close() override { ch_.clear(); }

 private:
  struct Channel {
    bool active = false, loop = false, paused = false;
    int64_t startUs = 0, lengthUs = 0, pausedElapsedUs = 0;
    float volume = 1;
  };
  // Sound runs on real time: a paused game (time scale 0) still hears its music.
  static int64_t Now() {
    App* app = App::CurrentOrNull();
    return app ? app->time().realUs : 0;
  }
  static int64_t Elapsed(const Channel& s) {
    return s.paused ? s.pausedElapsedUs : Now() - s.startUs;
  }
  std::vector<Channel> ch_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenMixerBackend(int channels) {
  auto b = std::make_unique<MixerBackend>();
  // On failure b is destroyed here, and its destructor undoes a half-finished opening.
  if (!b->Open(channels)) return nullptr;
  return b;
}

std::unique_ptr<AudioBackend> MakeSilentBackend(int channels) {
  return std::make_unique<SilentBackend>(channels);
}

}  // namespace engine
