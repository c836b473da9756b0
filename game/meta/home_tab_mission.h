// The missions page of the home screen: the eight mission rows, a counter of claimable rewards
// with its badge, and claim-all; fully claimed missions go to the bottom. The coins that rows
// claim fly from their button to the home coin bar.
#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "game/meta/home_tab_base.h"

namespace engine {
class SpawnPool;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class MissionItem;

class HomeMenuV2_TabMission : public HomeMenuV2_TabBase, public engine::ui::LayoutBound {
 public:
  static constexpr float kCoinFlightSeconds = 0.8f;
  // The live page; mission rows reach it through this.
  static inline engine::Ref<HomeMenuV2_TabMission> I;

  // In mission-id order: row i shows mission i.
  std::vector<engine::Ref<MissionItem>> arrayMissionItem;
  engine::Ref<engine::ui::Text> textNumberMission;
  engine::Ref<engine::ui::Button> buttonClaimAll;
  engine::Ref<engine::ui::Image> imageButtonClaimAll;
  // [0] something to claim, [1] nothing.
  std::array<engine::Color, 2> colorButtonClaimAll{engine::Color::White(), engine::Color::White()};
  std::vector<engine::Ref<MissionItem>> listMissionItem;
  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<engine::GameObject> coinTemplate;
  engine::Ref<engine::GameObject> notifyObject;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init() override;
  void Refresh() override;
  void UpdateMissionHasClaim();
  void UpdateSortMissionItem();
  void GetAllReward();

  // A coin from `from` (world) to the home coin bar; the home screen takes no input meanwhile.
  // On landing: the coins event, fully claimed rows to the bottom, input back.
  void FlyCoin(engine::Vec3 from);
  int coinsInFlight() const { return static_cast<int>(flights_.size()); }

 private:
  void Land(engine::Transform* coin);

  std::vector<engine::Ref<engine::Transform>> flights_;
};
