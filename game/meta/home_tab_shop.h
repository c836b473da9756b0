// The shop page of the home screen and its items. The free-coins pack pays 10 coins for each
// rewarded video the player starts from it, and flies them to the coin bar.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"
#include "game/meta/home_tab_base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The page itself has no behaviour; its items are its children.
class HomeMenuV2_TabShop : public HomeMenuV2_TabBase {};

class BaseShopItem : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Image> ImgIcon;  // the coin flight starts here
  engine::Ref<engine::ui::Text> TextWatch;
  engine::Ref<engine::ui::Button> ButtonWatchAds;
  bool IsMore = false;       // revealed by a list's show-more toggle
  bool DisableShow = false;  // never shown by that toggle

  void BindLayout(engine::ui::LayoutBinder& b) override;
};

class AdsCoinPack : public BaseShopItem {
 public:
  static constexpr int32_t kCoins = 10;
  engine::Ref<engine::GameObject> notify;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;
  // What a watched video pays.
  void OnRewarded();
};
