// One promotion of a sibling game, as the remote list "across_promo" gives it, with the paths
// of its cached files once they are downloaded; and the rules that turn the list's text and
// addresses into records and cache file names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace ZelkFramework::Promo {

struct PromoData {
  // From the server.
  std::string game_name;  // not read
  std::string location;   // the placement players ask for
  int32_t max_stage = 0;  // shown once the player has finished this many levels
  std::string width;      // decimal text: the video's size when the player gives none
  std::string height;
  std::string videoUrl;
  std::string imageUrl;
  std::string promoUrl;  // "game:<store id>", "link:<address>" or anything else (no action)
  // Set by the download routine, never read from the server.
  std::string VideoFileDownloaded;
  std::string ImageFileDownloaded;
  // The picture once loaded with caching.
  std::shared_ptr<engine::Texture> mCacheTexture;

  bool IsValid() const { return !promoUrl.empty(); }
  // Same placement, addresses and action.
  bool operator==(const PromoData& o) const {
    return location == o.location && videoUrl == o.videoUrl && imageUrl == o.imageUrl &&
           promoUrl == o.promoUrl;
  }

  // The cached picture as a texture: the kept one, else the file decoded (kept when `cache`);
  // none without a path, a renderer or a readable picture (logged).
  std::shared_ptr<engine::Texture> GetImageTexture(bool cache);
};

// The list's text read element by element: none when it is not a JSON array. An element that
// is not an object, or whose max_stage is not a whole 32-bit number, is dropped (logged); any
// other field of the wrong type counts as empty.
std::optional<std::vector<PromoData>> ParsePromoList(std::string_view json);

// The cache's string hash of `text` (UTF-8, taken as UTF-16 code units).
int32_t PromoHash(std::string_view text);
// A slot's name: the address's file name (cut at "?", after the last "/") up to its first
// "."; none for an empty address, one without "/" or a file name without ".".
std::optional<std::string> SlotName(std::string_view url);

// A size field as whole pixels, 1 to 4096; none when the text is not a decimal number.
std::optional<int> ParseVideoSide(std::string_view text);

// Width and height of a PNG or JPEG file's bytes from its header; none for anything else.
std::optional<std::pair<int, int>> PictureSize(std::string_view bytes);

}  // namespace ZelkFramework::Promo
