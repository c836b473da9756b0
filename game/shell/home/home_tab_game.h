// The games page: rows of chapter cards (new games, recommended, Story, in progress, one per
// mode still to come), the full list a row's see-all opens, the minigame card, and the
// once-per-run offer to continue the chapter last played.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "game/data/chapter_config.h"
#include "game/shell/home/home_tab_base.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

class HomeMenuV2_GameTabInfo;
class HomeMenuV2_GameTabSeeAll;
class HomeMenuV2_promoMode;

class HomeMenuV2_TabGame : public HomeMenuV2_TabBase, public engine::ui::LayoutBound {
 public:
  static constexpr int countdownTime = 172800;

  engine::Event<> EventShowTabSeeAll;
  engine::Event<> EventHideTabSeeAll;
  engine::Ref<HomeMenuV2_GameTabInfo> GameTabInfo_medium;
  engine::Ref<HomeMenuV2_GameTabInfo> GameTabInfo_big;
  engine::Ref<engine::ui::ScrollRect> normalGroup;
  engine::Ref<HomeMenuV2_GameTabSeeAll> selectedGroup;
  engine::Ref<HomeMenuV2_GameTabInfo> tabNewGame, tabRecommend, tabStory, tabInProgress;
  std::vector<engine::Ref<HomeMenuV2_GameTabInfo>> tabMode;
  engine::Ref<HomeMenuV2_promoMode> promoMode;  // hidden: nothing in the game shows it
  engine::Ref<HomeMenuV2_minigameRockMode> minigameRockMode;
  bool hasScrollToCurrentMode = false;

  void Init() override;
  void Refresh() override;
  void ShowSeeAll();
  void HideSeeAll();
  bool SeeAllShown() const;
  void OnSeeAllSelected(HomeMenuV2_GameTabInfo* tab);
  // Whether the promoted-chapter card would stand in for the new-games row today.
  bool HasShowPromoMode() const;
  // Fills the promoted-chapter card from the new-games row and shows it in the row's place.
  void SetDataPromoMode();

  // Scrolls the vertical list `scrollRect` so that `child` lies inside its viewport, `padding`
  // units clear of its edges.
  static void EnsureVisibility(engine::ui::ScrollRect* scrollRect, engine::ui::RectTransform* child,
                               float padding);

  // The chapters in progress, in catalogue order (as the last refresh found them).
  const std::vector<ChapterConfigItem*>& InProgress() const { return inProgress_; }

  void BindLayout(engine::ui::LayoutBinder& b) override;

 private:
  HomeMenuV2_GameTabInfo* MakeRow(HomeMenuV2_GameTabInfo* templ, const char* name, int nameMode,
                                  const std::string& titleTerm);
  void SetUpMinigameCard();
  void UpdateInProgress();
  engine::Routine CRContinueLastMode(ChapterConfigItem* chapter);
  engine::Routine CRFocusMode(GameMode mode);

  std::vector<ChapterConfigItem*> inProgress_;
  engine::Subscription promoPlayed_;
};
