// Text as 16-bit code units in bytes, low byte first, as the platform's "Unicode" encoding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZelkFramework {

class Encoding {
 public:
  static std::vector<uint8_t> GetBytes(std::u16string_view str);
  // A last odd byte is no code unit and is left out.
  static std::u16string GetString(const std::vector<uint8_t>& bytes);

  // UTF-8 <-> UTF-16, for callers that hold UTF-8 text; a broken sequence becomes U+FFFD.
  static std::u16string FromUtf8(std::string_view text);
  static std::string ToUtf8(std::u16string_view text);
};

}  // namespace ZelkFramework
