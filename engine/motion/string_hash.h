// The game's one 32-bit string hash (FNV-1a over the UTF-8 bytes). Animator state names and
// saved chapter hashes use it, so it must never change: a test pins its value.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

constexpr uint32_t StringHash32(std::string_view text) {
  uint32_t h = 2166136261u;
  for (char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

// The same value as a signed 32-bit number, the form saved records keep.
constexpr int32_t StringHash32Signed(std::string_view text) {
  return static_cast<int32_t>(StringHash32(text));
}

}  // namespace engine
