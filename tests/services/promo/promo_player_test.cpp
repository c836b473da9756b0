// The promo player on a demonstration screen (tests/fixtures/promo) in the game scene, with a
// picture downloaded from a loopback server: what it shows, and what "game:" and "link:"
// promotions record and open when shown and tapped. DOODLEWIT_WRITE_SCREENSHOTS=1 writes the
// screen to docs/screenshots/.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "e2e/e2e_support.h"
#include "engine/render/render_module.h"
#include "engine/sdk/service_settings.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/raw_image.h"
#include "game/shell/shell_test_support.h"
#include "services/promo/promo_data.h"
#include "services/promo/zelk_promo_manager.h"
#include "services/promo/zelk_promo_player.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::UiHarness;
using namespace ZelkFramework::Promo;

// Binary mode matters because the same helper reads the PNG, whose bytes must reach the server
// unaltered. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PromoPlayerScreen : public shelltest::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The settings, the server's answer and the returning player's save are all in place before
    // Open().
    engine::sdk::ServiceSettings::Set(engine::sdk::kAttributionKey, "TestKey0123456789");
    // The store page address is this prefix with the promotion's app id appended.
    engine::sdk::ServiceSettings::Set(engine::sdk::kStorePagePrefix,
                                      "https://store.example/app?id=");
    // The path must stay the one Offer() puts in imageUrl.
    server.Answer("/promo/orrin.png", 200,
                  ReadFile(fs::path(DOODLEWIT_TEST_FIXTURES) / "promo" / "promo.png"));
    WriteReturningPlayer();
    Open();
    ASSERT_TRUE(StepPastLoading());
    ui = std::make_unique<UiHarness>(t->app());
    auto doc = engine::json::Parse(
        ReadFile(fs::path(DOODLEWIT_TEST_FIXTURES) / "promo" / "PromoDemo.json"));
    ASSERT_TRUE(doc);
    auto layout = engine::ui::LayoutFile::FromJson(*doc, "PromoDemo");
    ASSERT_TRUE(layout);
    // The copy hangs under the scene's canvas, and the tests reach it by the path
    // "PromoDemo/Player".
    screen = layout->Instantiate(UiHarness::Find("UICanvas"));
    ASSERT_NE(screen, nullptr);
    player = UiHarness::Find<ZelkPromoPlayer>("PromoDemo/Player");
    ASSERT_NE(player, nullptr);
  }
  // A list of one promotion of the picture, handled to its end.
  void Offer(const std::string& promoUrl) {
    auto* manager = ZelkPromoManager::I();
    // The text is joined without escaping, so promoUrl must hold no quote or backslash. The
    // location "home" is the name IsDataReady() is asked for, and it comes back as the campaign in
    // Calls().
    manager->OnReceivePromoData(R"([{"location": "home", "imageUrl": ")" +
                                server.Url("/promo/orrin.png") + R"(", "promoUrl": ")" + promoUrl +
                                R"("}])");
    // The limit is real time, since the picture comes over a real socket. Each turn steps the game
    // and sleeps 1 ms; after 15 s the loop gives up and the check below fails.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (manager->IsDownloading() && std::chrono::steady_clock::now() < end) {
      t->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(manager->IsDataReady("home"));
  }
  // The attribution calls written so far, as "call app_id campaign".
  std::vector<std::string> Calls() const {
    // The file is read afresh on each call. Lines without both app_id and campaign are left out,
    // so other attribution records do not disturb the comparisons.
    std::vector<std::string> out;
    for (const auto& l : e2e::ReadJsonLines(t->dataDir() / "attribution.jsonl"))
      if (l.contains("app_id") && l.contains("campaign"))
        out.push_back(l.value("call", "") + " " + l.value("app_id", "") + " " +
                      l.value("campaign", ""));
    return out;
  }
  engine::ui::RawImage* Raw() const { return player->mRawImage.get(); }

  testsupport::LoopbackServer server;
  std::unique_ptr<UiHarness> ui;
  // Plain pointers into the scene; the fixture does not delete them.
  engine::GameObject* screen = nullptr;
  ZelkPromoPlayer* player = nullptr;
};

TEST_F(PromoPlayerScreen, ShowsTheDownloadedPictureAndOpensTheStorePage) {
  Offer("game:com.maker.orrin");
  player->Play();
  ASSERT_TRUE(Raw()->enabled());
  ASSERT_NE(Raw()->texture(), nullptr);
  EXPECT_EQ(Raw()->texture()->width(), 512);
  // Comparing the whole list shows that Play() records exactly one impression and that nothing
  // counts as a tap yet.
  EXPECT_EQ(Calls(), std::vector<std::string>{"recordCrossPromoteImpression com.maker.orrin home"});
  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  if (write && std::string(write) == "1") {
    // One more step lets a frame run with the picture shown before it is saved.
    t->Step();
    EXPECT_TRUE(t->app().GetModule<engine::RenderModule>()->SaveScreenshot(
        fs::path(DOODLEWIT_SOURCE_DIR) / "docs/screenshots/promo_player_demo.png"));
  }

  ASSERT_TRUE(ui->Click("PromoDemo/Player"));
  EXPECT_EQ(Calls().back(), "attributeAndOpenStore com.maker.orrin home");
  EXPECT_EQ(t->openedUrls(),
            std::vector<std::string>{"https://store.example/app?id=com.maker.orrin"});

  player->Stop();
  EXPECT_FALSE(Raw()->enabled());
  EXPECT_EQ(player->mVideoHandler, nullptr);
  // The click still lands on the object after Stop(), so the unchanged count comes from the player
  // and not from a missed tap.
  ASSERT_TRUE(ui->Click("PromoDemo/Player"));
  EXPECT_EQ(t->openedUrls().size(), 1u) << "a stopped player opens nothing";
}

TEST_F(PromoPlayerScreen, LinksOpenOnlyHttpsAndBadIdsAreRefused) {
  struct Case {
    const char* promoUrl;
    const char* opened;  // nullptr: nothing
    const char* line;
  } cases[] = {
      {"link:https://example.com/valmet", "https://example.com/valmet", "promo: link opened"},
      {"link:http://example.com/valmet", nullptr, "promo: link refused: not https"},
      {"link:javascript:alert(1)", nullptr, "promo: link refused: not https"},
      {"link:file:///etc/passwd", nullptr, "promo: link refused: not https"},
      {"game:com.maker/../evil", nullptr, "promo: store id 'com.maker/../evil' refused"},
      {"game:", nullptr, "promo: store id '' refused"},
      {"shop:anything", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.promoUrl);
    // All cases share one app, so the list of opened addresses grows: it is 0 before the first
    // case and 1 before each later one.
    const size_t opened = t->openedUrls().size();
    // Three cases expect the same "not https" line; without clearing, the first of them would
    // satisfy the other two.
    t->log().Clear();
    Offer(c.promoUrl);
    player->Play();
    ASSERT_TRUE(ui->Click("PromoDemo/Player"));
    if (c.opened) {
      // This must be fatal, as back() on an empty list is undefined.
      ASSERT_EQ(t->openedUrls().size(), opened + 1);
      EXPECT_EQ(t->openedUrls().back(), c.opened);
    } else {
      EXPECT_EQ(t->openedUrls().size(), opened);
    }
    // An empty line means that the case makes no claim about the log.
    if (*c.line) {
      EXPECT_TRUE(t->log().Contains(c.line));
    }
    player->Stop();
  }
  EXPECT_TRUE(Calls().empty()) << "links and refused ids record no impression";
}

TEST_F(PromoPlayerScreen, APromotionWhoseFileIsGoneShowsNothing) {
  Offer("game:com.maker.orrin");
  // Offer() has already found the promotion ready, so the file disappears between the download and
  // Play(). The player must cope with a path that no longer leads anywhere.
  fs::remove((*ZelkPromoManager::I()->allPromoData)[0]->ImageFileDownloaded);
  player->Play();
  EXPECT_FALSE(Raw()->enabled());
  EXPECT_TRUE(Calls().empty()) << "nothing shown, no impression";
}

}  // namespace
