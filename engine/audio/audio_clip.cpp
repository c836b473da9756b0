/*
 * Holds one sound's path, measurements and mixer data, and measures audio files without opening a
 * device. Loading goes through the current audio module, whose backend builds the clip.
 * ProbeAudioFile tells Ogg by its first bytes, reads the length from its page headers and leaves
 * other files to SDL's WAV loader.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/audio/audio_module.h"

namespace engine {

AudioClip::AudioClip(std::string path, float lengthSeconds, int frequency, int channels,
                     Mix_Chunk* chunk)
    : path_(std::move(path)),
      length_(lengthSeconds),
      frequency_(frequency),
      channels_(channels),
      chunk_(chunk) {
  // "Sounds/click" gets the name "click"; a path without a slash is its own name.
  size_t slash = path_.find_last_of('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

AudioClip::~AudioClip() { ReleaseChunk(); }

// The clip owns its chunk. Clearing the pointer lets the data be freed early without the
// destructor freeing it again.
void AudioClip::ReleaseChunk() {
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  AudioModule* m = AudioModule::Current();
  return m ? m->LoadClip(path) : nullptr;
}

namespace {

uint64_t ReadLE(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  // Starts at the highest byte: 44 AC 00 00 gives 0xAC44, which is 44100.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool ProbeOgg(const std::vector<unsigned char>& data, AudioFileInfo& out) {
  // First page: the codec's identification packet. Last page: the granule position, which is
  // the count of samples per channel at the end of the stream.
  if (data.size() < 28 + 19 || std::memcmp(data.data(), "OggS", 4) != 0) return false;
  // Byte 26 counts the entries of the segment table after the 27-byte header; with one entry the
  // packet starts at byte 28.
  size_t segs = data[26];
  size_t body = 27 + segs;
  if (body + 19 > data.size()) return false;
  const unsigned char* p = data.data() + body;
  int64_t preSkip = 0;
  if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
    out.channels = p[11];
    out.frequency = static_cast<int>(ReadLE(p + 12, 4));
  } else if (std::memcmp(p, "OpusHead", 8) == 0) {
    out.channels = p[9];
    preSkip = static_cast<int64_t>(ReadLE(p + 10, 2));
    out.frequency = 48000;  // Opus granules always count 48 kHz samples
  } else {
    return false;
  }
  if (out.frequency <= 0 || out.channels <= 0) return false;
  // The first i tried is size - 14, where the 8 granule bytes at i + 6 end exactly with the file.
  for (size_t i = data.size() - 13; i-- > 0;) {
    if (std::memcmp(data.data() + i, "OggS", 4) == 0) {
      auto granule = static_cast<int64_t>(ReadLE(data.data() + i + 6, 8));
      if (granule < 0) continue;  // a page with no finished packet
      // An Opus granule of 480312 with a pre-skip of 312 leaves 480000 samples, / 48000 = 10
      // seconds.
      out.seconds = static_cast<float>(
          static_cast<double>(std::max<int64_t>(0, granule - preSkip)) / out.frequency);
      return true;
    }
  }
  return false;
}

}  // namespace

// A false return can leave out partly written, so read it only after true.
bool ProbeAudioFile(const std::string& file, AudioFileInfo& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (data.size() >= 4 && std::memcmp(data.data(), "OggS", 4) == 0) return ProbeOgg(data, out);
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // The 1 makes SDL close rw, on failure too. Only the byte count is needed, so the samples are
  // freed at once.
  if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return false;
  SDL_FreeWAV(buf);
  int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return false;
  out.frequency = spec.freq;
  out.channels = spec.channels;
  out.seconds = static_cast<float>(static_cast<double>(len) / frameBytes / spec.freq);
  return true;
}

}  // namespace engine
