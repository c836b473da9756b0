// "FloorMenu": the house as a vertical list of floors, floor 0 at the bottom. It keeps each
// locked floor's guide inside the band between its two limits, slides the list up to make room
// for a floor's shop while it dims the other floors, and owns the pool of the floors' coins.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/tween.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine {
class SpawnPool;
}
namespace engine::ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

class CoinBar;
class FloorController;

class FloorMenu : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kShopOffset = 800;
  static constexpr float kClosedOffset = 133;
  static constexpr float kDimAlpha = 0.8f;

  // The open floor screen's instance, or none.
  static FloorMenu* I();

  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<engine::ui::Button> buttonQuit;
  std::vector<FloorController*> floorController;
  engine::Ref<engine::ui::RectTransform> scrollRectLayout;
  engine::Ref<engine::ui::RectTransform> limitTop, limitBottom;
  engine::Ref<engine::GameObject> top;
  engine::Ref<engine::ui::ScrollRect> scroll;
  engine::Ref<CoinBar> coinPos;
  float defaultMinY = 0;
  engine::Ref<engine::ui::RectTransform> current;
  bool isPlaying = false;
  // Runs when the closing slide has ended (the floor tutorial goes on from there).
  std::function<void()> onShopClosed;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;
  // The back key does nothing here: the quit button is the way home.
  void HandleSafeChoice() override {}

  void OnScrollChanged();
  bool IsInside(float worldY) const;
  FloorController* GetFloorController(int id) const;
  void ShowShop(bool isShowShop);
  // Dims every floor but the shop's (`GlobalInfo::CurrentFloorIndex`), or lifts the dimming.
  void DimOthers(bool dim);
  // Shows floor `id` in the middle of the list (the screen opens on the newest open floor).
  void ScrollTo(int id);

 private:
  engine::TweenHandle slide_;
};
