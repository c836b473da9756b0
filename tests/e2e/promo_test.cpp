// Cross-promotion through the real game: the remote list's picture and video are downloaded
// into the data folder under their hashes, and a later list that names only the picture has
// the video swept at the end of its routine.
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "services/promo/promo_data.h"
#include "support/loopback_server.h"

namespace {

using namespace e2e;
using ZelkFramework::Promo::PromoHash;

TEST(PromoEndToEnd, TheRemoteListsFilesAreCachedAndAnUnnamedOneIsSwept) {
  ASSERT_TRUE(fs::exists(kGame));
  engine::testing::TempDir data("doodlewit-e2e-promo");
  testsupport::LoopbackServer server;
  server.Answer("/promo.png", 200,
                ReadText(fs::path(DOODLEWIT_TEST_FIXTURES) / "promo" / "promo.png"));
  server.Answer("/promo.mp4", 200, std::string(4096, 'v'));
  const std::string picture = R"({"location": "home", "imageUrl": ")" + server.Url("/promo.png") +
                              R"(", "promoUrl": "game:com.maker.orrin")";
  auto config = [&](const std::string& promotions) {
    // The list is a value of its own: a JSON text inside the answer.
    engine::json::Json answer = engine::json::Json::object();
    answer["across_promo"] = "[" + promotions + "]";
    return answer.dump();
  };
  server.Answer("/config", 200,
                config(picture + R"(, "videoUrl": ")" + server.Url("/promo.mp4") + R"("})"));
  const std::string run = Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                          " --seconds 10 --remote-config-url " + server.Url("/config");
  const fs::path image = data.path() / (std::to_string(PromoHash("promo")) + ".api");
  const fs::path video = data.path() / (std::to_string(PromoHash("promo")) + ".mp4");

  Result first = RunCommand(run);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(Contains(first.output, "promo: 1 promotion received")) << first.output;
  EXPECT_TRUE(fs::exists(image)) << first.output;
  EXPECT_TRUE(fs::exists(video)) << first.output;
  EXPECT_EQ(ReadText(video), std::string(4096, 'v'));

  server.Answer("/config", 200, config(picture + "}"));
  Result second = RunCommand(run);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(Contains(second.output, "promo: swept 1 old file")) << second.output;
  EXPECT_TRUE(fs::exists(image));
  EXPECT_FALSE(fs::exists(video));
  EXPECT_EQ(server.Count("/promo.png"), 1) << "the cached picture is not fetched again";
}

}  // namespace
