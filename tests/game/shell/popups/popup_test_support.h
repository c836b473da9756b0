// The level test's headless game with the shell's popups, and taps on a popup's buttons.
#pragma once

#include <string>

#include "game/gameplay/level_test_support.h"

namespace popuptest {

using ZelkFramework::CanvasManager;

class PopupTest : public leveltest::LevelTest {
 protected:
  // The popup's object at `path` below its root, tapped as the player taps it.
  // `settle`: as a player does, once the popup has popped in; false for a quick second tap.
  void Tap(const std::string& identifier, const std::string& path, bool settle = true) {
    if (settle) t.StepSeconds(0.3);
    auto* popup = CanvasManager::IsSpecificUIShown(identifier);
    ASSERT_NE(popup, nullptr) << identifier << " is not open";
    auto* button = popup->gameObject()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    ui.TapScreen(engine::testing::UiHarness::ScreenCenter(button));
  }
  // Closes every popup and menu: a clean screen for the next case.
  static void ClearScreens() {
    CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
    CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Menu);
  }
  void OpenHome() {
    ClearScreens();
    levels->StopGame();
    CanvasManager::Push(GlobalInfo::HomeMenu);
    // The home screen's first start (its rows, the run's current chapter) comes before the
    // state a test sets up.
    t.Step();
  }
};

}  // namespace popuptest
