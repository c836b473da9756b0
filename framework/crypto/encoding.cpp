/*
 * Converts text between UTF-16 code units, their bytes and UTF-8. The byte pair copies units
 * without looking at surrogates, so any run of units survives the round trip, while the UTF-8 pair
 * works by code point and puts U+FFFD in place of what is no character. Nothing here keeps state
 * or reports an error.
 */
#include "framework/crypto/encoding.h"

namespace ZelkFramework {

std::vector<uint8_t> Encoding::GetBytes(std::u16string_view str) {
  std::vector<uint8_t> bytes;
  bytes.reserve(str.size() * 2);
  for (char16_t unit : str) {
    bytes.push_back(static_cast<uint8_t>(unit & 0xff));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
  }
  return bytes;
}

std::u16string Encoding::GetString(const std::vector<uint8_t>& bytes) {
  std::u16string str;
  str.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    str.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  return str;
}

std::u16string Encoding::FromUtf8(std::string_view text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    char32_t cp = 0xFFFD;
    // The lead byte's top bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A stray
    // continuation byte, or 0xF8 and above, gives 0.
    size_t len = c < 0x80           ? 1
                 : (c >> 5) == 0x6  ? 2
                 : (c >> 4) == 0xE  ? 3
                 : (c >> 3) == 0x1E ? 4
                                    : 0;
    bool ok = len > 0 && i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) ok = (byte(i + k) & 0xC0) == 0x80;
    if (ok) {
      // The mask keeps the lead byte's own bits: for length 3, 0x7F >> 3 is 0x0F, so E2 82 AC goes
      // 0x2, 0x82, 0x20AC.
      cp = len == 1 ? c : c & (0x7F >> len);
      for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
      // Overlong forms, surrogates and values past U+10FFFF are not characters.
      static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
      if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
      i += len;
    } else {
      // Skipping a single byte lets decoding pick up at the next lead byte, so one cut sequence
      // may yield several U+FFFD.
      i += 1;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200 and gives D83D DE00.
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Encoding::ToUtf8(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // The ++i consumes the low half, so the loop does not meet it again as a lone one.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;  // a lone half of a pair
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace ZelkFramework
