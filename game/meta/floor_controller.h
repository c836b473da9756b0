// One floor of the house on the floor screen: its picture with one controller per configured
// object, its top bar, its lock group and its dimming layer. It is built once, at its first
// start; every later showing performs a pending unlock and picks the buy-more signs anew.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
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

class FloorLockPanel;
class FloorObjectController;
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
  engine::Ref<FloorObjectController> oldItemItem, oldItemChar;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  FloorUnlockInfo* unlockInfo() const;
  bool IsUnlocked() const;
  void UpdateFloorState();
  void RandomShowMore();
  void InitFloor();
  // Called when an object of this floor has been bought.
  void EnableItem(const FloorItemConfig& config);
  // The claim button of the top bar: the whole coins go to the player.
  void OnClaimCoin(FloorTopBar& topBar);
  void OnShopButton();
  // A buy-more sign's tap: the shop, for that object.
  void OnItemClick(const FloorItemConfig& object);

 private:
  void AddObject(const FloorItemConfig& object);
  std::string skeletonPath_;
};
