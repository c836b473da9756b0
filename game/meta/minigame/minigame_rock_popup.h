// "Popup/MinigameRockPopup": the minigame's entry popup, from the home screen's minigame card
// or once from a late Story level's win. The first opening starts the event's window; while it
// runs the popup counts it down, and once it is over the popup closes itself. Play is a rewarded
// video. Arguments: [the card's picture] or none.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class LocalizedText;
}  // namespace ui
}  // namespace engine

class MinigameRockPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  MinigameRockPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> buttonPlayByAds, buttonClose;
  engine::Ref<engine::GameObject> timeCountdownObject;
  engine::Ref<engine::ui::LocalizedText> textCountdown;
  engine::Ref<engine::ui::Image> imagePopup;
  engine::Sprite spritePopup;
  // The event's length in seconds (48 hours).
  int countdownTime = 172800;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Update() override;
  void HandleSafeChoice() override { BackHomeMenu(); }

  void PlayMiniGame();
  void BackHomeMenu();
  void TrackingPopupAction(const std::string& action);
  // The countdown, or the popup's own close once the window is over.
  void UpdateTextMinigame();

 private:
  // Entering the duel, once the video paid.
  static void Enter();
};
