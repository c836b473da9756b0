// The popup that presents one sibling game, chosen by the saved CrossPromoteID: its name and
// picture, a play button (and the picture) that opens its store page with attribution, and a
// close button. Both buttons end a running level and go home. An unknown id shows the
// coming-soon notice instead. Nothing in the game opens it yet.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class CrossPromotePopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr const char* kCampaign = "CrossPromotePopup";

  CrossPromotePopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Text> TextTitle;
  engine::Ref<engine::ui::Image> Img;
  engine::Ref<engine::ui::Button> ButtonImg, ButtonClose, ButtonPlay;
  engine::Sprite OrrinSprite, ValmetSprite, PellixSprite, GondrilSprite;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void HandleSafeChoice() override;

  void OnClose();
  void OnPlay();
};
