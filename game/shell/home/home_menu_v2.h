// The home screen, between levels: a strip of pages that snap into place (games, an artwork
// page, missions, shop) under a row of tab buttons, and the floor, settings and gift buttons,
// each with a badge. While shown it installs the hooks through which the missions, the level
// flow and the floor screens reach it. Every push refreshes the pages and runs the post-level
// step: the information popup of a floor the last win unlocked, else the daily reward.
#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine {
class SpawnPool;
}
namespace engine::ui {
class Button;
class RectMask2D;
class ScrollRect;
class Text;
}  // namespace engine::ui
namespace ZelkFramework {
class ScrollRectSnap;
}

class HomeMenuV2_TabBase;
class HomeMenuV2_TabGame;
class HomeMenuV2_GameTabInfo;
class HomeMenuV2_GameChapterInfo;

class HomeMenuV2 : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  // The pool the chapter cards' hashtag chips come from; set when the screen is created.
  static inline engine::Ref<engine::SpawnPool> HashTagPool;

  engine::Ref<engine::ui::ScrollRect> normalGroup;
  engine::Ref<engine::ui::Button> ButtonSetting;
  engine::Ref<engine::ui::Button> ButtonBackSeeAll;
  engine::Ref<engine::ui::Button> buttonFloor;
  engine::Ref<ZelkFramework::ScrollRectSnap> pageHolder;
  std::vector<engine::Ref<HomeMenuV2_TabBase>> pageContent;
  std::vector<engine::Ref<engine::ui::Button>> tabButton;
  std::vector<engine::Ref<engine::ui::Text>> tabButtonText;
  engine::Ref<engine::ui::Button> ButtonGift;
  engine::Ref<engine::GameObject> DailyRewardNotify;
  std::vector<engine::Ref<HomeMenuV2_TabBase>> listPageContentActive;
  std::vector<engine::Ref<engine::ui::Button>> listTabButtonActive;
  std::vector<engine::Ref<engine::ui::Text>> listTabButtonTextActive;
  engine::Ref<HomeMenuV2_TabGame> tabGame;
  engine::Ref<HomeMenuV2_GameTabInfo> gameTabInfo_big;
  engine::Ref<engine::ui::RectMask2D> viewportMain;
  engine::Ref<engine::GameObject> gamesNotify, shopNotify, floorNotify, MissionNotify;
  engine::Ref<engine::Transform> coinTransform;
  engine::Ref<engine::GameObject> lockUI;

  void Init(const ZelkFramework::InitParams& initParams) override;
  void HandleSafeChoice() override;
  void UpdateTabButton();
  void GoToTabMission();
  void ShowTutorialPlay();
  void CheckShowDailyReward();
  void UpdateNotifyDailyReward();
  void showMissionNotify(bool hasShow);
  void LockUI(bool hasLock);
  // The games badge as the saved progress has it now.
  void UpdateGamesNotify();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildPageList();
  void OnPageShown(int index);
  engine::Routine CRPostLevel();
  engine::Routine CRFocusTutorialCard(engine::Ref<HomeMenuV2_GameChapterInfo> target);

  std::vector<engine::Subscription> shownHooks_;
  engine::Subscription adsCoinUsed_;
  std::array<engine::Subscription, 2> seeAllHooks_;
  int loggedPage_ = -1;
  bool started_ = false;
};
