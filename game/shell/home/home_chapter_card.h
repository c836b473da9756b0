// One chapter card of the games page: the chapter's animated icon, title, description, hashtag
// chips and progress, a play button that opens the chapter's information popup, and for a mode
// still to come a lock and a coming-soon button. Cards are made from a row's template and
// reused; each is named "Card_<ChapterKey>" so testers find it wherever its row puts it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"
#include "game/data/chapter_config.h"
#include "game/data/game_data_save.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class HomeMenuV2_GameChapterInfo : public ZelkFramework::BaseUIComp,
                                   public engine::ui::LayoutBound {
 public:
  IconSize iconSize = IconSize::Small;
  engine::Ref<engine::ui::Text> chapterTitle;
  engine::Ref<engine::ui::Text> chapterDescription;
  engine::Ref<engine::ui::Image> chapterImage;
  engine::Ref<engine::ui::Image> lockImage;
  engine::Ref<engine::ui::Text> currentLevel;  // its parent is the progress group
  engine::Ref<engine::ui::Button> buttonPlayNow;
  engine::Ref<engine::ui::Button> buttonComingsoon;
  engine::Ref<engine::ui::Button> buttonMask;  // optional
  engine::Ref<engine::ui::Text> chapterViewText;
  engine::Ref<engine::Transform> hashTagContent;
  engine::Ref<engine::GameObject> hashTagTemplate;
  engine::Ref<engine::GameObject> notifyPlayNow;

  ChapterConfigItem* Config() const { return config_; }
  bool IsChapterFinished() const { return finished_; }
  int LevelCompletedNum() const { return completed_; }
  const std::vector<engine::Sprite>& IconList() const { return iconList_; }
  engine::Color colorHashTag = engine::Color::White();
  std::string nameHashTag;

  void Init(ChapterConfigItem* config);
  void Refresh();
  void OnPlayNowClicked();
  void OnComingsoonClicked();
  void OnMaskClicked();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Update() override;

 private:
  void ReturnChips();
  void AddChip(const std::string& tag);

  ChapterConfigItem* config_ = nullptr;
  std::vector<engine::Sprite> iconList_;
  std::vector<engine::Ref<engine::Transform>> chips_;
  bool finished_ = false;
  int completed_ = 0;
  int shownFrame_ = -1;
  bool chipPrefabRegistered_ = false;
};
