/*
 * Expands a 64-bit seed into four state words, steps them with xoshiro256**, and derives integer
 * and float draws from that one stream. The static functions share a single generator, built on
 * first use with seed 0.
 */
#include "engine/core/random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
Rng& Global() {
  static Rng rng(0);
  return rng;
}
}  // namespace

void Rng::Seed(uint64_t seed) {
  uint64_t x = seed;
  // SplitMix advances x on each call, so even seed 0 gives mixed words; an all-zero state would
  // make NextU64 return 0 forever.
  for (auto& v : s_) v = SplitMix(x);
}

// xoshiro256**
uint64_t Rng::NextU64() {
  uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Rng::Range(int min, int max) {
  if (max <= min) return min;
  // Widening first keeps INT_MIN to INT_MAX from overflowing the subtraction.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
  // Rejection keeps the choice uniform.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t r;
  do {
    r = NextU64();
  } while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Rng::Value() {
  // The top 24 bits fit a float exactly, and dividing by their maximum makes 1 reachable.
  return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Rng::Range(float min, float max) { return min + (max - min) * Value(); }

void Random::Seed(uint64_t seed) { Global().Seed(seed); }
uint64_t Random::NextU64() { return Global().NextU64(); }
int Random::Range(int min, int max) { return Global().Range(min, max); }
float Random::Range(float min, float max) { return Global().Range(min, max); }
float Random::Value() { return Global().Value(); }

}  // namespace engine
