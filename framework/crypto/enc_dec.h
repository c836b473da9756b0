// AES-256-CBC encryption of bytes, of text and of files.
//
// With a key and initialisation vector of the caller's, bytes are encrypted as they are
// (PKCS#7 padding); damaged data is found only when its padding breaks. With a password, the
// key, the vector and a check key come from the password and a fixed salt (PBKDF2-HMAC-SHA256),
// and the cipher text carries an HMAC-SHA256 check, so a wrong password or damaged data is
// always found. Every failure is an empty result with an error line; nothing throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ZelkFramework {

class EncDec {
 public:
  using Bytes = std::vector<uint8_t>;

  // `key` of 32 bytes and `iv` of 16.
  static Bytes Encrypt(const Bytes& clearData, const Bytes& key, const Bytes& iv);
  static Bytes Decrypt(const Bytes& cipherData, const Bytes& key, const Bytes& iv);

  // UTF-16 text to Base64 cipher text and back.
  static std::string Encrypt(std::u16string_view clearText, std::string_view password);
  static std::u16string Decrypt(std::string_view cipherText, std::string_view password);

  static Bytes Encrypt(const Bytes& clearData, std::string_view password);
  static Bytes Decrypt(const Bytes& cipherData, std::string_view password);

  // Whole files; `fileOut` is replaced only once all of it is written. False on failure.
  static bool Encrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                      std::string_view password);
  static bool Decrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                      std::string_view password);
};

}  // namespace ZelkFramework
