/*
 * Checks the conversion of text to and from bytes, and encryption with either a raw key and
 * initialisation vector or a password. Bytes, text and files are each taken through a full round
 * trip. Failing input is then expected to give an empty result, or false for files, with errors in
 * the log instead of exceptions.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/harness.h"
#include "framework/crypto/enc_dec.h"
#include "framework/crypto/encoding.h"

namespace ZelkFramework {
namespace {

using Bytes = EncDec::Bytes;

TEST(EncodingTest, SixteenBitUnitsLowByteFirst) {
  const std::u16string text = u"Aé漢😀";  // the emoji is a pair of units
  Bytes bytes = Encoding::GetBytes(text);
  // The emoji U+1F600 becomes the units D83D and DE00, each stored low byte first, so five units
  // take ten bytes.
  EXPECT_EQ(bytes, (Bytes{0x41, 0x00, 0xE9, 0x00, 0x22, 0x6F, 0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(Encoding::GetString(bytes), text);
  Bytes odd = bytes;
  // An eleventh byte is only half a unit; it is dropped and the text before it survives.
  odd.push_back(0x41);
  EXPECT_EQ(Encoding::GetString(odd), text);
  EXPECT_EQ(Encoding::FromUtf8("Aé漢😀"), text);
  EXPECT_EQ(Encoding::ToUtf8(text), "Aé漢😀");
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape. FF can't occur in UTF-8, so it turns into the replacement character and decoding goes
  // on after it.
  EXPECT_EQ(Encoding::FromUtf8("a\xFF"
                               "b"),
            u"a\uFFFDb");
}

TEST(EncDecTest, RoundTripsOfBytesTextAndFiles) {
  Bytes key(32, 7), iv(16, 3), data{1, 2, 3, 4, 5};
  Bytes cipher = EncDec::Encrypt(data, key, iv);
  // Five bytes are padded up to one 16-byte block.
  EXPECT_EQ(cipher.size(), 16u);
  EXPECT_EQ(EncDec::Decrypt(cipher, key, iv), data);

  Bytes sealed = EncDec::Encrypt(data, "secret");
  EXPECT_NE(sealed, data);
  EXPECT_EQ(EncDec::Decrypt(sealed, "secret"), data);
  // Empty input is valid and also decrypts to an empty result, so emptiness alone doesn't prove a
  // failure; the error log tells the two apart.
  EXPECT_EQ(EncDec::Decrypt(EncDec::Encrypt(Bytes{}, "secret"), "secret"), Bytes{});

  const std::u16string text = u"Grüße, 世界";
  // The text overload returns base64, so the result can be stored wherever plain ASCII can.
  std::string base64 = EncDec::Encrypt(text, "pw");
  EXPECT_EQ(
      base64.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
      std::string::npos);
  EXPECT_EQ(EncDec::Decrypt(base64, "pw"), text);

  engine::testing::TempDir dir;
  auto plain = dir.path() / "plain.bin", enc = dir.path() / "enc.bin",
       back = dir.path() / "back.bin";
  std::ofstream(plain, std::ios::binary) << "level data\n\x01\x02";
  ASSERT_TRUE(EncDec::Encrypt(plain, enc, "pw"));
  ASSERT_TRUE(EncDec::Decrypt(enc, back, "pw"));
  std::ifstream in(back, std::ios::binary);
  std::string round((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(round, "level data\n\x01\x02");
}

TEST(EncDecTest, AWrongPasswordOrDamagedDataIsAnEmptyResultWithAnError) {
  engine::testing::LogCapture log;
  Bytes data(100, 0x42);
  Bytes sealed = EncDec::Encrypt(data, "right");
  Bytes damaged = sealed;
  // One flipped bit is enough for the password form to refuse the data as a whole.
  damaged[10] ^= 1;
  std::string base64 = EncDec::Encrypt(u"hello", "right");
  // Each flag is true when the call failed as expected. The raw-key row asks only that the
  // original data doesn't come back, not that the result is empty.
  const std::pair<const char*, bool> cases[] = {
      {"wrong password", EncDec::Decrypt(sealed, "wrong").empty()},
      {"damaged", EncDec::Decrypt(damaged, "right").empty()},
      {"cut short", EncDec::Decrypt(Bytes(sealed.begin(), sealed.begin() + 20), "right").empty()},
      {"text, wrong password", EncDec::Decrypt(base64, "wrong").empty()},
      {"not base64", EncDec::Decrypt(std::string_view("@@@@"), "right").empty()},
      {"bad key size", EncDec::Encrypt(data, Bytes(5), Bytes(16)).empty()},
      {"raw, wrong key", EncDec::Decrypt(EncDec::Encrypt(data, Bytes(32, 1), Bytes(16, 2)),
                                         Bytes(32, 9), Bytes(16, 2)) != data},
  };
  for (auto [what, failed] : cases) EXPECT_TRUE(failed) << what;
  // Six of the seven rows must log an error. The raw-key row may or may not, so this is a lower
  // bound.
  EXPECT_GE(log.Count(spdlog::level::err, "EncDec"), 6);

  engine::testing::TempDir dir;
  auto enc = dir.path() / "enc.bin", out = dir.path() / "out.bin";
  // Existing content shows whether a failed decryption opened or truncated its output file.
  std::ofstream(out) << "kept";
  // The temporary stream closes at the end of the statement, so the bytes are on disk before
  // Decrypt reads them.
  std::ofstream(enc, std::ios::binary)
      .write(reinterpret_cast<const char*>(sealed.data()),
             static_cast<std::streamsize>(sealed.size()));
  EXPECT_FALSE(EncDec::Decrypt(enc, out, "wrong"));
  std::ifstream in(out);
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "kept");  // the output is not touched
  EXPECT_FALSE(EncDec::Encrypt(dir.path() / "missing", out, "pw"));
}

}  // namespace
}  // namespace ZelkFramework
