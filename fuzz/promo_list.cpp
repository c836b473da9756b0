// The cross-promotion's readers of outside input: the remote promotion list read element by
// element, the cache names made from its addresses, its size fields, and the header of a
// downloaded picture. Nothing crashes, the cached paths never come from the server, a cache
// name stays a plain name, and the sizes stay in range.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "services/promo/promo_data.h"

using namespace ZelkFramework::Promo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Init();
  std::string_view text = fuzz::Text(data, size);
  if (auto picture = PictureSize(text); picture && (picture->first < 0 || picture->second < 0))
    fuzz::Fail("a picture's header read as a negative size", std::string(text));
  auto list = ParsePromoList(text);
  if (!list) return 0;
  for (const PromoData& d : *list) {
    if (!d.VideoFileDownloaded.empty() || !d.ImageFileDownloaded.empty())
      fuzz::Fail("a cached path came from the server", std::string(text));
    for (const std::string* url : {&d.videoUrl, &d.imageUrl}) {
      auto name = SlotName(*url);
      if (name && name->find_first_of("/?.") != std::string::npos)
        fuzz::Fail("a cache name holds a separator", std::string(text));
      if (name && PromoHash(*name) != PromoHash(*name))
        fuzz::Fail("the cache hash is not stable", std::string(text));
    }
    for (const std::string* side : {&d.width, &d.height})
      if (auto v = ParseVideoSide(*side); v && (*v < 1 || *v > 4096))
        fuzz::Fail("a video side is out of range", std::string(text));
  }
  return 0;
}
