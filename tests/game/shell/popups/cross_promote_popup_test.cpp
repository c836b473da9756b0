// The cross-promotion popup: the sibling game of the saved id with its name and picture, an
// impression when it opens, the store page from its play button and its picture, home from
// both buttons, and the coming-soon notice for an id it does not know.
// DOODLEWIT_WRITE_SCREENSHOTS=1 writes it to docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e/e2e_support.h"
#include "engine/render/render_module.h"
#include "engine/sdk/service_settings.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/shell/popups/coming_soon_popups.h"
#include "game/shell/popups/cross_promote_popup.h"
#include "game/shell/shell_test_support.h"

namespace {

using engine::testing::UiHarness;
using shelltest::ShellTest;
using ZelkFramework::CanvasManager;

// Opens the popup in the running app for one stored id after another and checks what the player
// sees and what is sent out. SetUp brings the app to a settled home screen, OpenFor stores an id
// and pushes the popup, and the tests then read three results: the screens shown, the attribution
// calls logged to a file in the data folder, and the URLs opened. The log and the URL list grow
// during a test, so the looped test compares them with counts taken before each opening.
constexpr const char* kPopup = "Popup/CrossPromotePopup";

class CrossPromote : public ShellTest {
 protected:
  // The service settings and the saved player are in place before Open(). A fatal failure here
  // makes gtest skip the test body, so no test meets a null `ui`.
  void SetUp() override {
    ShellTest::SetUp();
    engine::sdk::ServiceSettings::Set(engine::sdk::kAttributionKey, "TestKey0123456789");
    engine::sdk::ServiceSettings::Set(engine::sdk::kStorePagePrefix, "https://store.example/");
    WriteReturningPlayer();
    Open();
    ASSERT_TRUE(StepPastLoading());
    SettleHome();
    ui = std::make_unique<UiHarness>(t->app());
  }
  // The push carries no id, so it has to be stored first. The result is null when the popup is no
  // longer shown after two frames, which is what the unknown-id test expects.
  CrossPromotePopup* OpenFor(const std::string& id) {
    GameData::I()->SetCrossPromoteID(id);
    CanvasManager::Push(kPopup);
    t->StepFrames(2);
    return dynamic_cast<CrossPromotePopup*>(CanvasManager::IsSpecificUIShown(kPopup));
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    // Log lines without a campaign are left out. The others become "call app_id", and a missing
    // field gives an empty part instead of an exception.
    for (const auto& l : e2e::ReadJsonLines(t->dataDir() / "attribution.jsonl"))
      if (l.contains("campaign")) out.push_back(l.value("call", "") + " " + l.value("app_id", ""));
    return out;
  }
  static bool HomeShown() { return CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu); }

  std::unique_ptr<UiHarness> ui;
};

TEST_F(CrossPromote, ShowsEachSiblingAndItsRoadsLeadHome) {
  struct Case {
    const char* id;
    const char* title;
    const char* sprite;
    const char* button;  // the one pressed
  } cases[] = {
      {"ORi", "ORRIN", "Sprites/Promo/icon_orrin", "ButtonPlay"},
      {"VAi", "VALMET", "Sprites/Promo/icon_valmet", "ButtonImg"},
      {"PXi", "PELLIX", "Sprites/Promo/icon_pellix", "ButtonClose"},
      {"GNi", "GONDRIL", "Sprites/Promo/icon_gondril", "ButtonPlay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // All four cases share one app, so both lists carry over from case to case.
    const size_t calls = Calls().size();
    const size_t opened = t->openedUrls().size();
    CrossPromotePopup* popup = OpenFor(c.id);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TextTitle->text(), c.title);
    EXPECT_EQ(popup->Img->sprite().path, c.sprite);
    // The impression, the store call and the link must all carry this same app id.
    const std::string store = GameManager::GetCrossAppId(c.id);
    ASSERT_EQ(Calls().size(), calls + 1);
    EXPECT_EQ(Calls().back(), "recordCrossPromoteImpression " + store);
    if (std::string(c.id) == "ORi") {
      const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
      if (write && std::string(write) == "1") {
        t->Step();
        EXPECT_TRUE(t->app().GetModule<engine::RenderModule>()->SaveScreenshot(
            std::filesystem::path(DOODLEWIT_SOURCE_DIR) /
            "docs/screenshots/cross_promote_popup.png"));
      }
    }

    ASSERT_TRUE(ui->Click(std::string("CrossPromotePopup/Panel/") + c.button));
    t->Step();
    EXPECT_EQ(CanvasManager::IsSpecificUIShown(kPopup), nullptr);
    EXPECT_TRUE(HomeShown());
    // Closing leaves only the impression, one call more than before. The play button and the
    // picture add the store call, so the log is two longer and one URL has opened.
    if (std::string(c.button) == "ButtonClose") {
      EXPECT_EQ(Calls().size(), calls + 1);
      EXPECT_EQ(t->openedUrls().size(), opened);
    } else {
      ASSERT_EQ(Calls().size(), calls + 2);
      EXPECT_EQ(Calls().back(), "attributeAndOpenStore " + store);
      ASSERT_EQ(t->openedUrls().size(), opened + 1);
      EXPECT_EQ(t->openedUrls().back(), "https://store.example/" + store);
    }
  }
}

TEST_F(CrossPromote, AnUnknownIdShowsTheComingSoonNoticeThatLeadsHome) {
  EXPECT_EQ(OpenFor("XXi"), nullptr) << "it closes itself";
  auto* notice =
      dynamic_cast<ComingSoonPopup*>(CanvasManager::IsSpecificUIShown(GlobalInfo::ComingSoonPopup));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->BackToHome);
  // The whole log is compared here: the unknown id still records its impression, once, and nothing
  // else.
  EXPECT_EQ(Calls(), std::vector<std::string>{"recordCrossPromoteImpression " +
                                              GameManager::GetCrossAppId("XXi")});
}

TEST_F(CrossPromote, TheBackKeyClosesItLikeItsCloseButton) {
  ASSERT_NE(OpenFor("VAi"), nullptr);
  t->PressKey(engine::Key::Back);
  t->StepFrames(2);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kPopup), nullptr);
  EXPECT_TRUE(HomeShown());
  // The back key must not act as the play button, so no store page may open.
  EXPECT_TRUE(t->openedUrls().empty());
}

}  // namespace
