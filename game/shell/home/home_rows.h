// The games page's lists of chapter cards: a horizontal row (new games, recommended, Story, in
// progress, one per mode still to come) and the full list a row's see-all button opens. Both
// make cards from their template on demand and keep them; a card is never destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"
#include "game/data/chapter_config.h"

namespace engine::ui {
class Button;
class ScrollRect;
class Text;
}  // namespace engine::ui

class HomeMenuV2_GameChapterInfo;

class HomeMenuV2_GameTabInfo : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Text> tabTitleText;
  engine::Ref<engine::ui::Button> buttonSeeAll;
  engine::Ref<engine::ui::ScrollRect> cardScroll;  // the row's horizontal scroll view
  engine::Ref<HomeMenuV2_GameChapterInfo> templateChapterInfo;
  int nameMode = 0;
  std::vector<ChapterConfigItem*> Data;
  std::vector<engine::Ref<HomeMenuV2_GameChapterInfo>> currentChapters;

  // Gives card i chapter i (cards in a random order when `shuffle`), making cards as needed and
  // hiding the ones left over.
  void SetData(std::vector<ChapterConfigItem*> chapterData, bool shuffle);
  // Refreshes the cards in use and moves the finished chapters to the end of the row.
  void Refresh();
  // Card i, or none outside the row.
  HomeMenuV2_GameChapterInfo* GetChapter(int chapterIndex) const;
  // Shown cards.
  int ShownCards() const;

  void BindLayout(engine::ui::LayoutBinder& b) override;
};

class HomeMenuV2_GameTabSeeAll : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Text> tabTitleText;
  engine::Ref<HomeMenuV2_GameChapterInfo> templateChapterInfo;
  std::vector<ChapterConfigItem*> Data;
  std::vector<engine::Ref<HomeMenuV2_GameChapterInfo>> currentChapters;

  void SetData(std::vector<ChapterConfigItem*> chapterData);
  void Refresh();
  void SetTitle(const std::string& title);

  void BindLayout(engine::ui::LayoutBinder& b) override;
};
