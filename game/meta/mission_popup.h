// "Popup/MissionPopup": the stars just reached, one row each, sliding in over whatever is shown.
// A row's claim pays its star in place, a tap on a row goes to the missions page, a tap beside
// the rows or 10 seconds close it. It holds a playing level while it is open.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/data/mission_config.h"
#include "game/gameplay/level_play_hold.h"

namespace engine {
class SpawnPool;
}  // namespace engine
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

class MissionPopupItem;

class MissionPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kOpenSeconds = 10.0f;

  MissionPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> buttonBackground;
  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<MissionPopupItem> popupItemTemplate;
  // The list being shown: the mission manager's own queue.
  std::vector<MissionPoupInfor>* listMissionInfor = nullptr;
  engine::Ref<engine::GameObject> lockUI;
  engine::Ref<engine::ui::RectTransform> rectTransPopup;
  engine::Ref<engine::GameObject> tutorialObject;
  engine::Ref<engine::GameObject> backgroundObject;
  bool showInGame = false;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Pop() override;
  void HandleSafeChoice() override;

  // The rows shown now, in list order.
  const std::vector<engine::Ref<MissionPopupItem>>& rows() const { return rows_; }

 private:
  engine::Routine CRShow();
  void BuildRows();
  void OnBackground();
  void OnRowClaim(MissionPopupItem& row);
  void OnRowTap();
  // Drops the entries this popup showed from the queue; stars reached since stay queued.
  void DropShownEntries();

  LevelPlayHold hold_{LevelPlayHold::Kind::ResumeIfPlaying};
  engine::RoutineHandle show_;
  engine::Subscription popHook_;
  std::vector<engine::Ref<MissionPopupItem>> rows_;
  size_t shown_ = 0;
};
