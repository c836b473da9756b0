// "Popup/FloorShopPopup": the shop of the floor `GlobalInfo::CurrentFloorIndex`, sliding up
// from the bottom of the floor screen. Two tabs list the floor's characters and items for sale
// that are not owned, one pooled row each; rows in view take turns to be highlighted, and an ad
// row in view for 5 s shows the shop's one hand. It can open focused on one object.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/data/floor_configs.h"

namespace engine {
class SpawnPool;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace engine::ui

class FloorShopItem;

class FloorShopPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr float kShownY = 320, kStartY = -408, kHiddenY = -480, kSlideSeconds = 0.3f;
  static constexpr float kRowWidth = 300, kRowGap = 30, kFocusSpeed = 1000;
  // Each half of the focused row's pulse.
  static constexpr float kPulseSeconds = 0.15f;

  FloorShopPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  // True from the shop's Init until its closing starts.
  static bool IsShow;
  // The open shop, or none.
  static FloorShopPopup* Shown();
  // Whether the shop stands still (its slide in or out is over).
  bool Settled() const { return !slide_.IsActive(); }

  engine::Ref<engine::ui::Button> buttonClose, tabCharacter, tabItem;
  engine::Color tabOnColor = engine::Color::White();
  engine::Color tabOffColor{0.75f, 0.72f, 0.68f, 1};
  engine::Ref<engine::ui::RectTransform> container;
  engine::Ref<engine::ui::RectTransform> popup;
  engine::Ref<engine::GameObject> textInfo;
  // The object to focus, when the shop opened for one.
  bool hasFocus = false;
  FloorItemConfig config;
  std::vector<FloorShopItem*> items;
  std::vector<FloorShopItem*> itemInsideView;
  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<FloorShopItem> currentNotify;
  // Which tab shows: true for the characters.
  bool characterTab = true;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Pop() override;
  void Update() override;
  // The back key does nothing here: the close button closes the shop.

  void FocusItem(const FloorItemConfig& item);
  // Shows the characters' tab (true) or the items' and lists what the floor has for sale there.
  void ShowTab(bool characters);
  // What the tab lists: the current floor's objects for sale and not yet owned.
  std::vector<const FloorItemConfig*> ListedOnTab(bool characters) const;
  void SpawnListItems(const std::vector<const FloorItemConfig*>& objects);
  void ShowNotifyBuy();
  void ShowNotify();
  void HideNotify();
  void OnItemUnlocked(const FloorItemConfig& object);
  void BgImageFade(float value, float duration);

  // An object of `floorId` was bought: the floor and this shop are refreshed if they are open.
  static void OnObjectUnlocked(int floorId, const FloorItemConfig& object);

  engine::Routine Tick();
  engine::Routine DelayFocus();

 private:
  void Leave(FloorShopItem& row);
  engine::RoutineHandle highlight_, focus_;
  engine::TweenHandle slide_, scroll_;
};
