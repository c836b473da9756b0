// The promotion list's rules: the cache hash, the slot names taken from addresses, the list
// read element by element, the video's size fields, picture headers, and which promotion a
// placement may show.
#include "services/promo/promo_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/platform/key_value_store.h"
#include "engine/platform/platform.h"
#include "engine/testing/harness.h"
#include "services/promo/zelk_promo_manager.h"

namespace {

using namespace ZelkFramework::Promo;

TEST(PromoHash, MatchesTheCacheNamesOfEarlierInstalls) {
  struct Case {
    const char* text;
    int32_t hash;
  } cases[] = {
      {"abc", 1099313834},               // the documented example: abc.mp4 -> 1099313834.mp4
      {"abcd", -1664220650},             // even length, negative as signed
      {"a", 372029373},                  // an odd last unit goes into the first accumulator only
      {"", 371857150},                   // nothing hashed
      {"caf\xc3\xa9", -1758328799},      // U+00E9 is one UTF-16 unit
      {"\xf0\x9f\x98\x80", 1126268081},  // U+1F600 is two (a surrogate pair)
  };
  for (const auto& c : cases) EXPECT_EQ(PromoHash(c.text), c.hash) << c.text;
  // A byte that is not UTF-8 counts as U+FFFD, as the text would read.
  EXPECT_EQ(PromoHash("\xff"), PromoHash("\xef\xbf\xbd"));
}

TEST(SlotName, IsTheFileNameUpToItsFirstDot) {
  struct Case {
    const char* url;
    const char* name;  // nullptr: no name, the slot is skipped
  } cases[] = {
      {"https://cdn.example/promo/abc.mp4", "abc"},
      {"https://cdn.example/promo/abc.mp4?v=2&x=a/b.c", "abc"},  // the query is cut first
      {"https://cdn.example/promo/abc.tar.gz", "abc"},
      {"https://cdn.example/a/.mp4", ""},
      {"https://cdn.example/promo/abc", nullptr},  // no "."
      {"https://cdn.example/promo/", nullptr},
      {"abc.mp4", nullptr},  // no "/"
      {"", nullptr},
  };
  for (const auto& c : cases) {
    auto name = SlotName(c.url);
    if (c.name) {
      ASSERT_TRUE(name) << c.url;
      EXPECT_EQ(*name, c.name) << c.url;
    } else {
      EXPECT_FALSE(name) << c.url << " gave " << name.value_or("");
    }
  }
  // Two servers, one file name: one cache file.
  EXPECT_EQ(ZelkPromoManager::CachePath(*SlotName("https://a.example/x/orrin.mp4"), "mp4"),
            ZelkPromoManager::CachePath(*SlotName("https://b.example/y/orrin.mp4?z"), "mp4"));
}

TEST(PromoList, IsReadElementByElement) {
  auto list = ParsePromoList(R"([
    {"game_name": "Orrin", "location": "home", "max_stage": 3, "width": "720", "height": "1280",
     "videoUrl": "https://x/a.mp4", "imageUrl": "https://x/a.png", "promoUrl": "game:com.a",
     "VideoFileDownloaded": "/etc/passwd", "ImageFileDownloaded": "/etc/shadow"},
    7, "text", null,
    {"location": "home", "max_stage": "10"},
    {"location": "home", "max_stage": 2.5},
    {"location": "home", "max_stage": 4294967296},
    {"location": 5, "max_stage": 4.0, "imageUrl": ["no"], "promoUrl": {"a": 1}},
    {}
  ])");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  const PromoData& a = (*list)[0];
  EXPECT_EQ(a.location, "home");
  EXPECT_EQ(a.max_stage, 3);
  EXPECT_EQ(a.videoUrl, "https://x/a.mp4");
  EXPECT_EQ(a.promoUrl, "game:com.a");
  EXPECT_TRUE(a.VideoFileDownloaded.empty()) << "a cached path never comes from the server";
  EXPECT_TRUE(a.ImageFileDownloaded.empty());
  const PromoData& b = (*list)[1];
  EXPECT_EQ(b.max_stage, 4);
  EXPECT_EQ(b.location, "");
  EXPECT_EQ(b.imageUrl, "");
  EXPECT_EQ(b.promoUrl, "");
  EXPECT_EQ((*list)[2].max_stage, 0);

  for (const char* bad : {"", "{", R"({"a": 1})", "\"[]\"", "12"})
    EXPECT_FALSE(ParsePromoList(bad)) << bad;
  EXPECT_TRUE(ParsePromoList("[]"));
}

TEST(VideoSide, ReadsDecimalTextClamped) {
  struct Case {
    const char* text;
    std::optional<int> side;
  } cases[] = {{"720", 720},
               {" 1280 ", 1280},
               {"+64", 64},
               {"0", 1},
               {"-5", 1},
               {"99999", 4096},
               {"99999999999999999999", 4096},
               {"", {}},
               {"12px", {}},
               {"1e3", {}},
               {"0x10", {}},
               {"abc", {}}};
  for (const auto& c : cases) EXPECT_EQ(ParseVideoSide(c.text), c.side) << c.text;
}

TEST(PictureSize, ReadsPngAndJpegHeadersOnly) {
  std::ifstream in(std::string(DOODLEWIT_SOURCE_DIR) + "/assets/Sprites/brush_dot.png",
                   std::ios::binary);
  std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto size = PictureSize(png);
  ASSERT_TRUE(size);
  EXPECT_GT(size->first, 0);
  // A JPEG start, an APP0 segment, then a frame header of 300 x 200.
  std::string jpeg("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\x00\xc8\x01\x2c", 17);
  EXPECT_EQ(PictureSize(jpeg), (std::pair<int, int>{300, 200}));
  for (std::string bad : {std::string("GIF89a...."), png.substr(0, 20), jpeg.substr(0, 12),
                          std::string("\xff\xd8\xff\xe0\x00\x01", 6)})
    EXPECT_FALSE(PictureSize(bad));
}

class PromoReady : public ::testing::Test {
 protected:
  ZelkPromoManager* Manager() {
    auto* m = ZelkPromoManager::I();
    // Offline: the list is taken in and nothing downloads.
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    return m;
  }
  engine::testing::TestApp t;
};

TEST_F(PromoReady, ReadyMeansAnOpenPromotionWithACachedFile) {
  ZelkPromoManager* m = Manager();
  EXPECT_FALSE(m->IsDataReady("home")) << "no list yet";
  m->OnReceivePromoData(R"([
    {"location": "home", "max_stage": 10, "imageUrl": "https://x/late.png"},
    {"location": "home", "max_stage": 0, "imageUrl": "https://x/early.png"},
    {"location": "home", "max_stage": 0, "imageUrl": "https://x/other.png"},
    {"location": "shop", "max_stage": 0, "videoUrl": "https://x/shop.mp4"}])");
  ASSERT_TRUE(m->allPromoData);
  auto& home = m->mLocationToPromoDataList["home"];
  ASSERT_EQ(home.size(), 3u);
  auto& stage = engine::KeyValueStore::Default();
  EXPECT_FALSE(m->IsDataReady("home")) << "nothing cached";

  home[0]->ImageFileDownloaded = "/cache/late.api";
  stage.SetInt(ZelkPromoManager::LEVEL_KEY, 9);
  EXPECT_FALSE(m->IsDataReady("home")) << "only the max_stage 10 one is cached";
  EXPECT_EQ(m->GetPromoDataForLocation("home"), nullptr);
  stage.SetInt(ZelkPromoManager::LEVEL_KEY, 10);
  EXPECT_TRUE(m->IsDataReady("home"));

  // Ready through one promotion, the draw takes any open one: cached or not.
  stage.SetInt(ZelkPromoManager::LEVEL_KEY, 0);
  home[1]->ImageFileDownloaded = "/cache/early.api";
  std::set<PromoData*> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(m->GetPromoDataForLocation("home").get());
  EXPECT_EQ(drawn, (std::set<PromoData*>{home[1].get(), home[2].get()}));
  EXPECT_FALSE(m->IsDataReady("shop"));
  EXPECT_FALSE(m->IsDataReady("nowhere"));

  // An unreadable list leaves none: nothing is ready, though the grouping stays.
  m->OnReceivePromoData("not json");
  EXPECT_FALSE(m->allPromoData);
  EXPECT_FALSE(m->IsDataReady("home"));
  EXPECT_TRUE(t.log().Contains("promo: the promotion list is not a JSON array"));
}

}  // namespace
