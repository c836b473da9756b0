/*
 * Turns the promotion list's text into PromoData records and supplies the helpers around them:
 * slot names, the hash behind cache file names, size parsing and a picture header reader. Input
 * that doesn't fit is reported through an empty optional or a dropped element, so callers have to
 * test results before use. GetImageTexture builds on PictureSize to check a picture's dimensions
 * before the file is decoded.
 */
#include "services/promo/promo_data.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/json.h"
#include "engine/render/render_module.h"
#include "engine/render/texture.h"
#include "framework/utility/utility.h"

namespace ZelkFramework::Promo {

namespace {

constexpr int kMaxPictureSide = 4096;

// A missing key and a value of another type both come back as an empty string, so one bad text
// field doesn't drop its promotion.
std::string TextField(const engine::json::Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A whole number that fits 32 bits, from an integer or an integral floating value.
std::optional<int32_t> WholeNumber(const engine::json::Json& v) {
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  if (v.is_number_integer()) {
    // Unsigned values are checked as uint64_t: 18446744073709551615 read as int64_t would become
    // -1 and pass the range test.
    if (v.is_number_unsigned()) {
      uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(kMax)) return std::nullopt;
      return static_cast<int32_t>(u);
    }
    int64_t i = v.get<int64_t>();
    if (i < kMin || i > kMax) return std::nullopt;
    return static_cast<int32_t>(i);
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    // Accepts 5.0, refuses 5.5, infinities and NaN. The range test must come before the cast,
    // since casting a double that int32_t can't hold is undefined.
    if (!std::isfinite(d) || d != std::floor(d) || d < kMin || d > kMax) return std::nullopt;
    return static_cast<int32_t>(d);
  }
  return std::nullopt;
}

// UTF-8 to UTF-16 code units; a byte that starts no valid sequence gives U+FFFD.
std::u16string Utf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 matches nothing and gives 0.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1f) : len == 3 ? (b & 0x0f) : (b & 0x07);
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      ok = (c >> 6) == 2;
      cp = (cp << 6) | (c & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr uint32_t kMinOf[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMinOf[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) ok = false;
    if (!ok) {
      out.push_back(u'\xfffd');
      // Steps over one byte only, so a valid character right behind a broken lead byte is still
      // read.
      ++i;
      continue;
    }
    // Characters past U+FFFF need a surrogate pair: U+1F600 less 0x10000 is 0xF600, which splits
    // into 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xd800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xdc00 + (cp & 0x3ff)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += static_cast<size_t>(len);
  }
  return out;
}

// Reads big-endian; the caller must make sure that at + 3 is still inside `b`. Going through
// unsigned char keeps bytes from 0x80 up from being sign-extended into the higher bits.
uint32_t Big32(std::string_view b, size_t at) {
  return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

int Big16(std::string_view b, size_t at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

}  // namespace

std::optional<std::vector<PromoData>> ParsePromoList(std::string_view json) {
  std::string error;
  auto parsed = engine::json::Parse(json, &error);
  if (!parsed || !parsed->is_array()) {
    spdlog::warn("promo: the promotion list is not a JSON array{}; no promotions",
                 error.empty() ? "" : " (" + error + ")");
    return std::nullopt;
  }
  std::vector<PromoData> list;
  int index = -1;
  for (const auto& item : *parsed) {
    // Dropped elements count too, so the logged number is the position in the received array,
    // starting at 0.
    ++index;
    if (!item.is_object()) {
      spdlog::warn("promo: promotion {} is not an object; dropped", index);
      continue;
    }
    PromoData d;
    if (auto it = item.find("max_stage"); it != item.end()) {
      auto stage = WholeNumber(*it);
      if (!stage) {
        spdlog::warn("promo: promotion {} has a max_stage that is not a whole number; dropped",
                     index);
        continue;
      }
      d.max_stage = *stage;
    }
    d.game_name = TextField(item, "game_name");
    d.location = TextField(item, "location");
    d.width = TextField(item, "width");
    d.height = TextField(item, "height");
    d.videoUrl = TextField(item, "videoUrl");
    d.imageUrl = TextField(item, "imageUrl");
    d.promoUrl = TextField(item, "promoUrl");
    list.push_back(std::move(d));
  }
  return list;
}

// Two running hashes take the even and the odd code units and are joined at the end; "a" gives
// 372029373. The arithmetic stays unsigned because it is meant to wrap, which is undefined for
// signed integers. Cache file names come from this value, so a changed result would no longer
// match files already cached.
int32_t PromoHash(std::string_view text) {
  const std::u16string units = Utf16(text);
  uint32_t h1 = 5381, h2 = 5381;
  for (size_t i = 0; i < units.size(); i += 2) {
    h1 = (h1 * 33u) ^ units[i];
    if (i + 1 < units.size()) h2 = (h2 * 33u) ^ units[i + 1];
  }
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

std::optional<std::string> SlotName(std::string_view url) {
  if (url.empty()) return std::nullopt;
  std::optional<std::string> file = Utility::GetUrlFilename(url);
  if (!file) return std::nullopt;
  // Cuts at the first dot, not the last: "clip.v2.mp4" gives "clip".
  size_t dot = file->find('.');
  if (dot == std::string::npos) return std::nullopt;
  return file->substr(0, dot);
}

std::optional<int> ParseVideoSide(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so a leading plus is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || end != text.data() + text.size()) return std::nullopt;
  // from_chars consumes all the digits even when the value doesn't fit, so an overflowing number
  // passes the end test above and is clamped here to 4096, or to 1 when negative.
  if (ec == std::errc::result_out_of_range) return text.front() == '-' ? 1 : kMaxPictureSide;
  if (ec != std::errc()) return std::nullopt;
  return static_cast<int>(std::clamp<int64_t>(value, 1, kMaxPictureSide));
}

std::optional<std::pair<int, int>> PictureSize(std::string_view b) {
  static constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
  // In a PNG the IHDR data starts at byte 16 with the width, followed by the height at 20, hence
  // the minimum of 24 bytes. The cap of 1 << 30 keeps the casts to int from going negative.
  if (b.size() >= 24 && b.substr(0, 8) == kPng && b.substr(12, 4) == "IHDR")
    return std::pair<int, int>{static_cast<int>(std::min<uint32_t>(Big32(b, 16), 1u << 30)),
                               static_cast<int>(std::min<uint32_t>(Big32(b, 20), 1u << 30))};
  if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xff ||
      static_cast<unsigned char>(b[1]) != 0xd8)
    return std::nullopt;
  // JPEG: walk the segments to the first frame header.
  for (size_t at = 2; at + 4 <= b.size();) {
    if (static_cast<unsigned char>(b[at]) != 0xff) return std::nullopt;
    const auto marker = static_cast<unsigned char>(b[at + 1]);
    // Extra 0xff bytes may pad the space before a marker, so only one byte is skipped.
    if (marker == 0xff) {
      ++at;
      continue;
    }
    // These markers stand alone, with no length field to jump by.
    if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) {
      at += 2;
      continue;
    }
    const int length = Big16(b, at + 2);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (length < 2) return std::nullopt;
    // 0xc4, 0xc8 and 0xcc lie within the frame header range but don't start a frame.
    const bool frame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      // The height is stored before the width, so the pair is read in reverse order.
      return std::pair<int, int>{Big16(b, at + 7), Big16(b, at + 5)};
    }
    at += 2 + static_cast<size_t>(length);
  }
  return std::nullopt;
}

std::shared_ptr<engine::Texture> PromoData::GetImageTexture(bool cache) {
  if (mCacheTexture) return mCacheTexture;
  if (ImageFileDownloaded.empty()) return nullptr;
  std::ifstream in(ImageFileDownloaded, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that can't be opened leaves `bytes` empty and is refused here as well. Checking the
  // header first means an oversized picture is turned down before memory is spent on its pixels.
  auto size = PictureSize(bytes);
  if (!size || size->first < 1 || size->second < 1 || size->first > kMaxPictureSide ||
      size->second > kMaxPictureSide) {
    spdlog::warn("promo: {} is not a PNG or JPEG picture of at most {} pixels a side; not shown",
                 ImageFileDownloaded, kMaxPictureSide);
    return nullptr;
  }
  engine::RenderModule* render = engine::RenderModule::Current();
  if (!render || !render->ok()) return nullptr;
  SDL_RWops* ops = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close `ops` whether or not decoding works. `ops` only points into
  // `bytes`, which must stay alive until this call returns.
  SDL_Surface* surface = ops ? IMG_Load_RW(ops, 1) : nullptr;
  if (!surface) {
    spdlog::warn("promo: {} cannot be decoded: {}; not shown", ImageFileDownloaded, IMG_GetError());
    return nullptr;
  }
  auto texture = engine::Texture::FromSurface(render->renderer(), surface);
  SDL_FreeSurface(surface);
  if (cache) mCacheTexture = texture;
  return texture;
}

}  // namespace ZelkFramework::Promo
