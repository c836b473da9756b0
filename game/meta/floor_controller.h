// One floor of the house on the floor screen: its picture with one controller per configured
// object, its top bar, its lock group and its dimming layer. It is built once, at its first
// start; every later showing performs a pending unlock and picks the buy-more signs anew.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/tween.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"
#include "game/data/floor_configs.h"

namespace engine {
class SkeletonGraphic;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class CharacterCoin;
class FloorLockPanel;
class FloorObjectController;
class FloorShopPopup;
class FloorTopBar;
struct FloorUnlockInfo;

class FloorController : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Image> black;
  int32_t floorId = 0;
  engine::Ref<engine::ui::Button> buttonShop;
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<engine::GameObject> unlockedGroup;
  engine::Ref<engine::SkeletonGraphic> skeleton;
  std::vector<FloorObjectController*> items, characters, all;
  engine::Ref<FloorLockPanel> lockPanel;
  engine::Ref<FloorTopBar> floorTopBar;
  // The configuration of `floorId`; an id outside it leaves the floor empty and locked.
  const FloorConfig* config = nullptr;
  bool _isStarted = false;
  // A character coin is shown, or its coin is flying to the counter.
  bool _hasCharacterCoin = false;
  engine::Ref<CharacterCoin> currentCoin;
  engine::Ref<FloorObjectController> oldItemItem, oldItemChar;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  FloorUnlockInfo* unlockInfo() const;
  bool IsUnlocked() const;
  void UpdateFloorState();
  void RandomShowMore();
  void InitFloor();
  // Called when an object of this floor has been bought.
  void EnableItem(const FloorItemConfig& config);
  // Puts a coin on a random owned character unless one is shown (the top bar asks every
  // frame while the floor holds a whole coin).
  void ShowCoin();
  // The tap on a character coin: one coin from the floor to the player, then its flight.
  void ClaimCoin(CharacterCoin& coin);
  // The claim button of the top bar: the whole coins go to the player.
  void OnClaimCoin(FloorTopBar& topBar);
  // The open shop, or a new one after the floor list has slid up for it.
  FloorShopPopup* ShowShop();
  void OnShopButton();
  // A buy-more sign's tap: the shop, for that object.
  void OnItemClick(const FloorItemConfig& object);

 private:
  void AddObject(const FloorItemConfig& object);
  void RemoveCoin();
  void Landed();
  engine::Ref<engine::GameObject> flying_;
  engine::TweenHandle flight_;
  std::string skeletonPath_;
};
