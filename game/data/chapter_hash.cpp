#include "game/data/chapter_hash.h"

#include <array>
#include <string>

namespace {

// CRC-32 (IEEE, reflected), the hash animation states are named by.
constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
    t[i] = c;
  }
  return t;
}
constexpr auto kTable = MakeTable();

int32_t StringToHash(std::string_view text) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : text) c = kTable[(c ^ b) & 0xFFu] ^ (c >> 8);
  return static_cast<int32_t>(c ^ 0xFFFFFFFFu);
}

}  // namespace

int32_t ChapterHash(std::string_view chapterName) {
  std::string text = "v1";
  text += chapterName;
  return StringToHash(text);
}
