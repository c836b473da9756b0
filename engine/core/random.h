// The engine's global random source: seeded once per app (--seed), the same sequence on every
// machine for a given seed. Integer ranges include the lower bound and exclude the upper.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t NextU64();
  // [min, max); returns min when max <= min.
  static int Range(int min, int max);
  // [min, max], both ends included.
  static float Range(float min, float max);
  // [0, 1]
  static float Value();
};

// A standalone generator with the same algorithm, for code that wants its own sequence.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  int Range(int min, int max);
  float Range(float min, float max);
  float Value();

 private:
  uint64_t s_[4] = {};
};

}  // namespace engine
