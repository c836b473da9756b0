/*
 * Checks three small controls through what a player would notice: sprites, colours, click sounds,
 * haptic pulses and swallowed taps. The switch tests load a layout and press its buttons,
 * comparing running totals of sounds and pulses before and after. The blocker tests push menus
 * registered in code onto the CanvasManager's layers and look at what stays shown or receives a
 * tap. The level item is built by hand, without a canvas, and fed one state after another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_module.h"
#include "engine/haptics/haptics.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/block_ui.h"
#include "framework/widgets/button_on_off.h"
#include "framework/widgets/select_level_item.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/widget_registration.h"

namespace ZelkFramework {
namespace {

using engine::GameObject;

// BlockerTest ignores the returned canvas and reaches the CanvasManager through its static
// methods; SwitchButtonTest uses it as the parent of its layout.
GameObject* AddCanvas() {
  auto* canvas = GameObject::Create<engine::ui::RectTransform>("Canvas");
  canvas->AddComponent<engine::ui::Canvas>()->SetRenderMode(
      engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas->AddComponent<CanvasManager>();
  return canvas;
}

engine::Color Hex(const char* text) {
  engine::Color c;
  engine::Color::FromHex(text, c);
  return c;
}

// The total covers every click recorded so far, so callers take it before a press and compare with
// it afterwards.
int ClicksHeard() {
  int n = 0;
  for (const auto& r : engine::AudioModule::Current()->records())
    n += r.clip == "audio/click" ? 1 : 0;
  return n;
}

class SwitchButtonTest : public ::testing::Test {
 protected:
  SwitchButtonTest() : app(Options()), ui(app.app()) {}
  // Static because the constructor calls it to build app, before the fixture's own members exist.
  static engine::testing::TestAppOptions Options() {
    engine::testing::TestAppOptions o;
    o.assetsDir = DOODLEWIT_TEST_FIXTURES;
    return o;
  }
  void SetUp() override {
    RegisterFrameworkWidgets();
    // The pulse counts are reached through static calls, and the test expects a total of exactly 0
    // at first, so it starts from a clean count.
    engine::Haptics::Reset();
    auto* sc = GameObject::Create("Sound")->AddComponent<SoundController>();
    // Must be the same name that ClicksHeard looks for, or no press would be counted.
    sc->common_button.Clip = "audio/click";
    ASSERT_NE(engine::ui::Instantiate("widgets/SwitchButtons", AddCanvas()), nullptr);
  }
  // An ASSERT that fails between two presses leaves a switch off. Turning all three on again lets
  // the next test start from the "on" state it expects.
  void TearDown() override {
    SoundController::SetIsSoundOn(true);
    SoundController::SetIsMusicOn(true);
    SoundController::SetIsVibration(true);
  }
  // Declared before ui, which is constructed from it and so must also be destroyed first.
  engine::testing::TestApp app;
  engine::testing::UiHarness ui;
};

TEST_F(SwitchButtonTest, EachPressPlaysTheClickThenFlipsItsSwitchAndShowsIt) {
  struct Case {
    const char* path;
    const char* image;  // the image that shows the sprite
    ButtonOnOffType type;
  };
  // Vibration has to stay last: its pulse remains in the haptics count, and a case after it would
  // fail the checks for zero pulses.
  const Case cases[] = {
      {"SwitchButtons/Sound", "SwitchButtons/Sound/Icon", ButtonOnOffType::Sound},
      {"SwitchButtons/Music", "SwitchButtons/Music", ButtonOnOffType::Music},
      {"SwitchButtons/Vibration", "SwitchButtons/Vibration", ButtonOnOffType::Vibration},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The press and the colour belong to the button's own image. For Sound the sprite is on the
    // child Icon, while for the other two both pointers are the same image.
    auto* bg = ui.Find<engine::ui::Image>(c.path);
    auto* shown = ui.Find<engine::ui::Image>(c.image);
    ASSERT_TRUE(bg && shown);
    EXPECT_EQ(shown->sprite().path, "render/disc");
    EXPECT_EQ(bg->color(), Hex("#33cc33"));

    int clicks = ClicksHeard();
    ASSERT_TRUE(ui.Click(c.path));
    EXPECT_FALSE(ButtonOnOff::IsOn(c.type));
    EXPECT_EQ(shown->sprite().path, "render/ring");
    EXPECT_EQ(bg->color(), Hex("#999999"));
    // The click plays before the switch turns off, even the sound switch's own.
    EXPECT_EQ(ClicksHeard(), clicks + 1);
    EXPECT_EQ(engine::Haptics::Total(), 0);

    ASSERT_TRUE(ui.Click(c.path));
    EXPECT_TRUE(ButtonOnOff::IsOn(c.type));
    EXPECT_EQ(shown->sprite().path, "render/disc");
    // Turning vibration on gives one light pulse; nothing else does.
    EXPECT_EQ(engine::Haptics::Count(engine::HapticKind::LightImpact),
              c.type == ButtonOnOffType::Vibration ? 1 : 0);
  }
  // Pressing the sound switch while sound is off turns it on silently: the click found it off.
  ASSERT_TRUE(ui.Click("SwitchButtons/Sound"));
  // Taken after the press that turns sound off, because that press still plays its click; only the
  // press that follows must add nothing.
  int clicks = ClicksHeard();
  ASSERT_TRUE(ui.Click("SwitchButtons/Sound"));
  EXPECT_EQ(ClicksHeard(), clicks);
}

class BlockerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkWidgets();
    AddCanvas();
    // Push("BlockTestMenu") finds this prefab, so the registered name is the pushed one with "UI/"
    // in front. The layer is left at BaseUIMenu's default.
    engine::ui::UiRegistry::RegisterPrefab("UI/BlockTestMenu", [](GameObject* parent) {
      auto* go = GameObject::Create<engine::ui::RectTransform>("BlockTestMenu", parent);
      go->AddComponent<BaseUIMenu>();
      return go;
    });
    engine::ui::UiRegistry::RegisterPrefab("UI/Popup/BlockTestPopup", [](GameObject* parent) {
      auto* go = GameObject::Create<engine::ui::RectTransform>("BlockTestPopup", parent);
      engine::ui::RectOf(go)->SetFullScreen();
      go->AddComponent<engine::ui::Image>();
      go->AddComponent<engine::ui::Button>();
      // The layer is what makes this menu a popup for IsPopupShown and for the closing that a
      // full-screen push brings.
      go->AddComponent<BaseUIMenu>()->_UILayer = eUILayer::Popup;
      return go;
    });
  }
  engine::testing::TestApp app;
};

TEST_F(BlockerTest, CreatedOnFirstUseShownAgainWithoutASecondAndKeptOverMenuPushes) {
  EXPECT_FALSE(BlockUI::IsShown());
  // I() both creates the blocker and shows it, with no call to Show.
  BlockUI* blocker = BlockUI::I();
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(BlockUI::IsShown());
  EXPECT_EQ(blocker->UILayer(), eUILayer::AlwaysOnTop);
  EXPECT_EQ(blocker->transform()->parent()->gameObject()->name(), "AlwaysOnTop");
  EXPECT_EQ(CanvasManager::GetCurrentMenu(), blocker);

  BlockUI::Hide();
  EXPECT_FALSE(BlockUI::IsShown());
  BlockUI::Show();
  // A second Show in a row must not stack the blocker twice: the layer's count stays 1 and I()
  // still returns the object made at first.
  BlockUI::Show();
  EXPECT_TRUE(BlockUI::IsShown());
  EXPECT_EQ(BlockUI::I(), blocker);
  EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::AlwaysOnTop), 1);

  // A full-screen menu closes the popups, not the blocker over them.
  ASSERT_NE(CanvasManager::Push("Popup/BlockTestPopup"), nullptr);
  ASSERT_NE(CanvasManager::Push("BlockTestMenu"), nullptr);
  EXPECT_FALSE(CanvasManager::IsPopupShown());
  EXPECT_TRUE(BlockUI::IsShown());
}

TEST_F(BlockerTest, SwallowsTouchesMeantForTheScreensBeneath) {
  engine::testing::UiHarness ui(app.app());
  auto* popup = CanvasManager::Push("Popup/BlockTestPopup");
  ASSERT_NE(popup, nullptr);
  int pressed = 0;
  popup->GetComponent<engine::ui::Button>()->onClick.AddListener([&] { ++pressed; });
  BlockUI::Show();
  // The same point is tapped with and without the blocker. The second tap reaching the button
  // proves that the first was held back and did not simply miss.
  ui.TapScreen({540, 960});
  EXPECT_EQ(pressed, 0);
  BlockUI::Hide();
  ui.TapScreen({540, 960});
  EXPECT_EQ(pressed, 1);
}

TEST(SelectLevelItemTest, ShowsTheBackgroundOfTheLevelsState) {
  engine::testing::TestApp app;
  // A local struct with nothing but State is enough for UpdateState.
  struct Level {
    uint8_t State;
  };
  auto* go = GameObject::Create<engine::ui::RectTransform>("Item");
  auto* item = go->AddComponent<SelectLevelItem>();
  item->_background = go->AddComponent<engine::ui::Image>();
  // The list runs opposite to the states: state 0 shows the last sprite, "locked", and state 2 the
  // first, "finished".
  item->BgSprites = {engine::Sprite{"finished"}, engine::Sprite{"unlocked"},
                     engine::Sprite{"locked"}};
  struct Case {
    uint8_t state;
    const char* shown;
  };
  // State 4 has no sprite of its own and shows "unlocked" like state 1, yet InfoState must keep
  // the 4.
  for (const Case& c :
       {Case{0, "locked"}, Case{1, "unlocked"}, Case{2, "finished"}, Case{4, "unlocked"}}) {
    item->UpdateState(Level{c.state});
    EXPECT_EQ(item->_background->sprite().path, c.shown) << int(c.state);
    EXPECT_EQ(item->InfoState, c.state);
  }
  item->BgSprites.clear();  // screen data missing: nothing shown, nothing broken
  // No expectation follows; the test passes if the call returns with the list empty.
  item->UpdateState(Level{0});
}

}  // namespace
}  // namespace ZelkFramework
