// The tracking-consent popups in the game scene: full-screen on the popup layer; the ask
// popup's next button closes it and records that it was shown; the remind popup's steps grow
// one a second, its buttons after them, pressable the moment they begin to grow.
// DOODLEWIT_WRITE_SCREENSHOTS=1 writes both to docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/key_value_store.h"
#include "engine/render/render_module.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/game_data.h"
#include "game/shell/shell_test_support.h"
#include "services/consent/at_tracking_ask_popup.h"
#include "services/consent/at_tracking_remind_popup.h"

namespace {

using engine::testing::UiHarness;
using shelltest::ShellTest;
using ZelkFramework::CanvasManager;

constexpr const char* kAsk = "Popup/ATTrackingAskPopup";
constexpr const char* kRemind = "Popup/ATTrackingRemindPopup";

class ConsentPopups : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    WriteReturningPlayer();
    Open();
    ASSERT_TRUE(StepPastLoading());
    SettleHome();
    ui = std::make_unique<UiHarness>(t->app());
  }
  void Keep(const char* name) {
    const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
    if (!write || std::string(write) != "1") return;
    auto* render = t->app().GetModule<engine::RenderModule>();
    ASSERT_NE(render, nullptr);
    t->Step();
    EXPECT_TRUE(render->SaveScreenshot(std::filesystem::path(DOODLEWIT_SOURCE_DIR) /
                                       "docs/screenshots" / name));
  }
  static float Scale(const engine::Component* c) { return c->transform()->localScale().x; }

  std::unique_ptr<UiHarness> ui;
};

TEST_F(ConsentPopups, AskPopupsNextClosesItAndMarksTheRecord) {
  GameData* data = GameData::I();
  ASSERT_NE(data, nullptr);
  data->SetDataChanged(false);
  CanvasManager::Push(kAsk);
  t->StepFrames(2);
  auto* popup = dynamic_cast<ATTrackingAskPopup*>(CanvasManager::IsSpecificUIShown(kAsk));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->UILayer(), ZelkFramework::eUILayer::Popup);
  const engine::Rect whole = UiHarness::ScreenRect(popup->gameObject());
  EXPECT_GE(whole.width, 540 - 1);
  EXPECT_GE(whole.height, 960 - 1);
  Keep("consent_ask_popup.png");

  ASSERT_TRUE(ui->Click("ATTrackingAskPopup/Panel/NextButton"));
  t->Step();
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kAsk), nullptr);
  EXPECT_TRUE(data->HasShowATTaskPopup());
  EXPECT_TRUE(data->DataChanged()) << "the autosave must write the flag";
}

TEST_F(ConsentPopups, RemindPopupsStepsGrowOneASecondThenItsButtons) {
  CanvasManager::Push(kRemind);
  auto* popup = dynamic_cast<ATTrackingRemindPopup*>(CanvasManager::IsSpecificUIShown(kRemind));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->instructionImage.size(), 3u);
  for (const auto& image : popup->instructionImage) ASSERT_TRUE(image);
  for (const auto& image : popup->instructionImage) EXPECT_EQ(Scale(image.get()), 0.0f);
  EXPECT_EQ(Scale(popup->NextButton.get()), 0.0f);
  // Each step starts to grow i seconds in and is whole 0.3 s later; the buttons start at 3 s.
  struct Mark {
    double at;
    float steps[3];
    float buttons;
  } marks[] = {
      {0.4, {1.0f, 0.0f, 0.0f}, 0.0f},
      {1.4, {1.0f, 1.0f, 0.0f}, 0.0f},
      {2.4, {1.0f, 1.0f, 1.0f}, 0.0f},
      {2.95, {1.0f, 1.0f, 1.0f}, 0.0f},
  };
  double now = 0;
  for (const auto& m : marks) {
    t->StepSeconds(m.at - now);
    now = m.at;
    SCOPED_TRACE(m.at);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(Scale(popup->instructionImage[i].get()), m.steps[i], 0.02f);
    EXPECT_NEAR(Scale(popup->NextButton.get()), m.buttons, 0.02f);
    EXPECT_NEAR(Scale(popup->ExitButton.get()), m.buttons, 0.02f);
  }
  // Barely grown, the exit button already takes a tap.
  t->StepSeconds(0.1);
  EXPECT_GT(Scale(popup->ExitButton.get()), 0.0f);
  EXPECT_LT(Scale(popup->ExitButton.get()), 0.9f);
  ASSERT_TRUE(ui->Click("ATTrackingRemindPopup/Panel/ExitButton"));
  t->Step();
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kRemind), nullptr);

  // Opened again: it grows afresh, and next closes it too.
  CanvasManager::Push(kRemind);
  t->Step();
  EXPECT_NEAR(Scale(popup->instructionImage[0].get()), 0.0f, 0.2f);
  t->StepSeconds(3.5);
  Keep("consent_remind_popup.png");
  ASSERT_TRUE(ui->Click("ATTrackingRemindPopup/Panel/NextButton"));
  t->Step();
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kRemind), nullptr);
}

TEST_F(ConsentPopups, TheStartUpCheckOnlyKeepsTheDayOnThisPlatform) {
  // The returning player's home screen ran the check; nothing opened.
  t->StepFrames(3);
  EXPECT_TRUE(GameManager::attChecked);
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(GameManager::kATCheckDateKey, -1),
            ZelkFramework::Utility::GetCurrentTime().DayOfYear());
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kAsk), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kRemind), nullptr);
}

}  // namespace
