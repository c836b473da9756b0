/*
 * Encrypts and decrypts byte buffers, UTF-16 text and files with AES-256-CBC. The overloads that
 * take a key and vector go straight to Cipher. Those that take a password first derive keys from
 * it, and their output is the cipher text followed by a 32-byte HMAC-SHA256 tag over it. The text
 * form wraps that in Base64, the file form writes it raw. Failures are logged or passed up as an
 * empty result or false.
 */
#include "framework/crypto/enc_dec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "framework/crypto/encoding.h"

namespace ZelkFramework {

namespace {

using Bytes = EncDec::Bytes;
namespace fs = std::filesystem;

// A salt of this framework's own: the same for every caller, so a password alone decrypts.
constexpr uint8_t kSalt[] = {0x5a, 0x65, 0x6c, 0x6b, 0x2d, 0x45, 0x6e, 0x63,
                             0x44, 0x65, 0x63, 0x2d, 0x73, 0x61, 0x6c, 0x74};
// The count is not stored with the data, so changing it, the salt or the order in which Derive
// cuts up its output makes existing password-encrypted data unreadable.
constexpr int kIterations = 10'000;
constexpr size_t kKeySize = 32, kIvSize = 16, kMacSize = 32;

struct Keys {
  Bytes key, iv, mac;
};

bool Derive(std::string_view password, Keys& keys) {
  // One derivation yields 80 bytes: 0 to 31 are the cipher key, 32 to 47 the vector, 48 to 79 the
  // tag key.
  uint8_t out[kKeySize + kIvSize + kMacSize];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), kSalt, sizeof kSalt,
                        kIterations, EVP_sha256(), sizeof out, out) != 1)
    return false;
  keys.key.assign(out, out + kKeySize);
  keys.iv.assign(out + kKeySize, out + kKeySize + kIvSize);
  keys.mac.assign(out + kKeySize + kIvSize, out + sizeof out);
  // A plain memset on a buffer about to go out of scope could be optimised away; this call is not.
  OPENSSL_cleanse(out, sizeof out);
  return true;
}

// Returns an empty tag on failure, which callers must test for before they use or compare it.
Bytes Mac(const Bytes& key, const Bytes& data) {
  Bytes tag(kMacSize);
  unsigned int len = 0;
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(),
            tag.data(), &len) ||
      len != kMacSize)
    return {};
  return tag;
}

bool Cipher(bool encrypt, const Bytes& in, const Bytes& key, const Bytes& iv, Bytes& out) {
  // OpenSSL is given bare pointers and reads 32 and 16 bytes from them whatever the vectors hold,
  // so the lengths are checked here.
  if (key.size() != kKeySize || iv.size() != kIvSize) {
    spdlog::error("EncDec: the key must have {} bytes and the vector {}", kKeySize, kIvSize);
    return false;
  }
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                      &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes become 32, 16 become
  // 32 and 0 become 16. The resize at the end trims to the bytes written.
  out.assign(in.size() + kIvSize, 0);
  int n = 0, last = 0;
  bool ok =
      ctx &&
      EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                        encrypt ? 1 : 0) == 1 &&
      EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) == 1 &&
      EVP_CipherFinal_ex(ctx.get(), out.data() + n, &last) == 1;
  if (!ok) {
    // Decryption may have written some blocks before the padding check failed; none of them are
    // handed back.
    out.clear();
    spdlog::error("EncDec: {} failed{}", encrypt ? "encryption" : "decryption",
                  encrypt ? "" : " (damaged data or the wrong key)");
    return false;
  }
  out.resize(static_cast<size_t>(n + last));
  return true;
}

std::string ToBase64(const Bytes& data) {
  // Four characters for each started group of three bytes, plus one for the terminating NUL that
  // EVP_EncodeBlock writes: 5 bytes need 8 + 1, and the resize drops the NUL.
  std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                          static_cast<int>(data.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool FromBase64(std::string_view text, Bytes& out) {
  if (text.size() % 4 != 0) return false;
  out.assign(text.size() / 4 * 3, 0);
  int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  if (n < 0) return false;
  // EVP_DecodeBlock counts padding as zero bytes. Eight characters ending in one "=" decode to 6,
  // and taking off 1 leaves the real 5.
  size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  out.resize(static_cast<size_t>(n) - pad);
  return true;
}

bool ReadFile(const fs::path& file, Bytes& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  // With an empty file this sets the fail bit on `s`, but str() still gives an empty text, so the
  // result is true with no bytes.
  s << in.rdbuf();
  std::string text = s.str();
  out.assign(text.begin(), text.end());
  return true;
}

bool WriteFileWhole(const fs::path& file, const Bytes& data) {
  fs::path temp = file;
  // The temporary file sits beside the target, so the rename stays within one file system; the
  // process id keeps two processes from sharing a name.
  temp += ".tmp-" + std::to_string(::getpid());
  {
    // The inner scope closes the stream, flushing it, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    if (!out) {
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

// The check comes first: a wrong password never reaches the cipher.
bool DecryptChecked(const Bytes& cipherData, std::string_view password, Bytes& out) {
  out.clear();
  Keys keys;
  // Without this, the iterator arithmetic below would step before the start of the buffer.
  if (cipherData.size() < kMacSize) {
    spdlog::error("EncDec: the data is too short to be cipher text");
    return false;
  }
  if (!Derive(password, keys)) return false;
  Bytes body(cipherData.begin(), cipherData.end() - kMacSize);
  Bytes tag = Mac(keys.mac, body);
  // CRYPTO_memcmp takes the same time wherever the first difference lies, unlike memcmp.
  if (tag.empty() || CRYPTO_memcmp(tag.data(), cipherData.data() + body.size(), kMacSize) != 0) {
    spdlog::error("EncDec: the wrong password, or damaged data");
    return false;
  }
  return Cipher(false, body, keys.key, keys.iv, out);
}

}  // namespace

Bytes EncDec::Encrypt(const Bytes& clearData, const Bytes& key, const Bytes& iv) {
  Bytes out;
  Cipher(true, clearData, key, iv, out);
  return out;
}

Bytes EncDec::Decrypt(const Bytes& cipherData, const Bytes& key, const Bytes& iv) {
  Bytes out;
  Cipher(false, cipherData, key, iv, out);
  return out;
}

// Padding and tag make even empty clear text 16 + 32 = 48 bytes, so an empty result means failure;
// the text and file overloads rely on this.
Bytes EncDec::Encrypt(const Bytes& clearData, std::string_view password) {
  Keys keys;
  Bytes out;
  if (!Derive(password, keys) || !Cipher(true, clearData, keys.key, keys.iv, out)) return {};
  Bytes tag = Mac(keys.mac, out);
  if (tag.empty()) return {};
  out.insert(out.end(), tag.begin(), tag.end());
  return out;
}

Bytes EncDec::Decrypt(const Bytes& cipherData, std::string_view password) {
  Bytes out;
  DecryptChecked(cipherData, password, out);
  return out;
}

std::string EncDec::Encrypt(std::u16string_view clearText, std::string_view password) {
  Bytes cipher = Encrypt(Encoding::GetBytes(clearText), password);
  return cipher.empty() ? std::string() : ToBase64(cipher);
}

std::u16string EncDec::Decrypt(std::string_view cipherText, std::string_view password) {
  Bytes cipher;
  if (!FromBase64(cipherText, cipher)) {
    spdlog::error("EncDec: the cipher text is not Base64");
    return {};
  }
  return Encoding::GetString(Decrypt(cipher, password));
}

// The input is read to its end and closed before the output is written, so both paths may name the
// same file.
bool EncDec::Encrypt(const fs::path& fileIn, const fs::path& fileOut, std::string_view password) {
  Bytes data;
  if (!ReadFile(fileIn, data)) {
    spdlog::error("EncDec: cannot read {}", fileIn.string());
    return false;
  }
  Bytes cipher = Encrypt(data, password);
  if (cipher.empty()) return false;
  if (!WriteFileWhole(fileOut, cipher)) {
    spdlog::error("EncDec: cannot write {}", fileOut.string());
    return false;
  }
  return true;
}

bool EncDec::Decrypt(const fs::path& fileIn, const fs::path& fileOut, std::string_view password) {
  Bytes data;
  if (!ReadFile(fileIn, data)) {
    spdlog::error("EncDec: cannot read {}", fileIn.string());
    return false;
  }
  // Empty plain text is a legal result, so the check decides, not the size.
  Bytes clear;
  // On failure nothing has been written yet, so an existing `fileOut` stays as it was.
  if (!DecryptChecked(data, password, clear)) return false;
  if (!WriteFileWhole(fileOut, clear)) {
    spdlog::error("EncDec: cannot write {}", fileOut.string());
    return false;
  }
  return true;
}

}  // namespace ZelkFramework
