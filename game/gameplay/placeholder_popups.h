// Stand-ins for the popups the level flow opens before their own screens exist. Each shows its
// identifier and one button, keeps the pause protocol (level_play_hold.h), and does what its
// button must do for the flow to go on.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/gameplay/level_play_hold.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class PlaceholderPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  PlaceholderPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> Button;
  engine::Ref<engine::ui::Text> Title;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Pop() override;
  void HandleSafeChoice() override;

 protected:
  // The button's action; closes the popup unless a subclass does more.
  virtual void OnButton() { Pop(); }
  // How the popup holds a running level while it is open.
  virtual LevelPlayHold::Kind HoldKind() const { return LevelPlayHold::Kind::ResumeIfPlaying; }

 private:
  LevelPlayHold hold_;
};
