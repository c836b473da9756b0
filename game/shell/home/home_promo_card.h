// The promoted-chapter card: one large card that would stand in for the new-games row on odd
// days since installation, for a chapter of that row the player has not begun (else any of
// them), on a background picked at random (never the one shown last), with the chapter's
// title, first hashtag look and progress. Its play button presses that chapter's own card,
// records the day and brings the new-games row back. The games page can fill it, but nothing in
// today's game asks it to, so the layout keeps it hidden.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class HomeMenuV2_GameChapterInfo;

class HomeMenuV2_promoMode : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Image> background;
  std::vector<engine::Sprite> backgrounds;  // layout property "Backgrounds": sprite paths
  engine::Ref<engine::ui::Text> chapterTitle;
  engine::Ref<engine::ui::Image> hashTagImage;
  engine::Ref<engine::ui::Text> hashTagText;
  engine::Ref<engine::ui::Text> progressText;
  engine::Ref<engine::ui::Button> buttonPlay;
  // Raised after the play button pressed the chapter's card: the new-games row comes back.
  engine::Event<> EventPlayed;

  // Shows `card`'s chapter, on day `day` since installation (recorded when it is played).
  void SetData(HomeMenuV2_GameChapterInfo* card, int day);
  // The progress again, as the chapter's card has it now.
  void Refresh();
  void OnPlayClicked();
  HomeMenuV2_GameChapterInfo* Card() const { return card_.get(); }
  int BackgroundIndex() const { return backgroundIndex_; }

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;

 private:
  engine::Ref<HomeMenuV2_GameChapterInfo> card_;
  int day_ = 0;
  int backgroundIndex_ = -1;
};
