// One row of the floor shop: an object of the open floor with its icon, name and price, themed
// by what the player can pay, highlighted in turns and, on an ad row in view long enough,
// showing the shop's one hand. Rows are pooled (prefab "UI/FloorShopItem") and re-initialised.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"
#include "game/data/floor_configs.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Image;
class LocalizedText;
class Text;
}  // namespace engine::ui

class FloorShopPopup;
struct FloorShopItemThemeItem;

class FloorShopItem : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  static constexpr const char* kPrefab = "UI/FloorShopItem";
  static constexpr float kHandDelay = 5;

  bool isInSide = false;
  engine::Ref<engine::ui::Image> imgOver;
  engine::Ref<engine::GameObject> transUpgrade;
  engine::Ref<engine::GameObject> handNotify;
  engine::Ref<engine::ui::Image> imgIcon, imgButton;
  engine::Ref<engine::ui::LocalizedText> textItemTitle;
  engine::Ref<engine::ui::Text> textCoinValue, textCoinValue2;
  engine::Ref<engine::GameObject> coinGroup, adsGroup, coin2Group, outLine;
  engine::Ref<engine::ui::Button> button;
  engine::Color normalColor{1, 1, 1, 0};
  engine::Color notifyColor{1, 0.93f, 0.6f, 1};
  FloorItemConfig config;
  int floorId = 0;
  engine::Ref<FloorShopPopup> shop;
  float countdown = kHandDelay;
  // The one hand shown in the whole shop, or none.
  static engine::Ref<engine::GameObject>& currentHandNotify();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Init(const FloorItemConfig& object, FloorShopPopup& owner);
  void UpdateState();
  void ApplyTheme(const FloorShopItemThemeItem& theme);
  bool IsAds() const { return config.unlockType == UnlockType::Ads; }
  void ShowNotify();
  void HideNotify();
  void ResetNotify();
  void HideHand();
  // The row's button: a rewarded video for an ad row, the price for a coin row.
  void OnBuy();

  // The object bought, by what was captured when its button was pressed (a pooled row may show
  // another object by the time a video's reward arrives). An object already owned charges
  // nothing. Refreshes the shop and the floor only while they are open.
  static void Unlock(int floorId, const FloorItemConfig& object, bool byVideo);

 private:
  engine::Subscription coinSub_;
};
