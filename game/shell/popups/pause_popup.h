// The pause popup over a level or the minigame: game time stops while it is open. Resume gives
// play back two end-of-frame points later; home leaves the level (or the minigame, whose
// unclaimed coins are offered first). The back key does nothing here.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/gameplay/level_play_hold.h"

namespace engine::ui {
class Button;
}

class PausePopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  PausePopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonClose;  // resume
  engine::Ref<engine::ui::Button> ButtonMenu;   // home

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Pop() override;
  void HandleSafeChoice() override {}
  // Time runs again however the popup is closed.
  void OnDisable() override { hold_.End(); }

  void OnResume();
  void OnHome();

 private:
  LevelPlayHold hold_{LevelPlayHold::Kind::Pause};
};
