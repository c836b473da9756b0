/*
 * Parses hex colour text into float channels. FromHex reads pairs of digits through HexDigit and
 * writes its output after the whole text has passed.
 */
#include "engine/core/math.h"

#include <cstring>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
  if (!text) return false;
  if (*text == '#') ++text;
  size_t n = std::strlen(text);
  if (n != 6 && n != 8) return false;
  // Six digits leave v[3] at 1, so the colour is opaque.
  float v[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, or about 0.502.
    v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

}  // namespace engine
