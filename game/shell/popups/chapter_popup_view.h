// What the chapter popups show of a chapter: the mode's name, the chapter's title, its
// progress (a fill 230 wide when every level is won, never less than 5% of it) and its
// animated icon (the horizontal frames at 5 per second, as the cards show them). And the two
// ways every chapter popup has: into a level, and back where the player came from.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Image;
class LocalizedText;
class RectTransform;
class Text;
}  // namespace engine::ui

struct ChapterConfigItem;

struct ChapterPopupView {
  static constexpr float ChapterProgressFillImageWidth = 230;
  static constexpr float kFramesPerSecond = 5;

  engine::Ref<engine::ui::LocalizedText> modeTitle;
  engine::Ref<engine::ui::LocalizedText> chapterProgressText;
  engine::Ref<engine::ui::RectTransform> chapterProgressFillImage;
  engine::Ref<engine::ui::Image> chapterImage;
  engine::Ref<engine::ui::LocalizedText> chapterTitle;
  std::vector<engine::Sprite> iconList;

  // Binds the parts under "Panel/" (the description is the popup's own).
  void Bind(engine::ui::LayoutBinder& b);
  // Shows the chapter: mode title, title, icon frames and progress.
  void Show(const ChapterConfigItem& chapter);
  // The icon's frame for the game time now; nothing without frames.
  void Animate();

  // The fill's width for `done` of `count` levels won.
  static float FillWidth(int done, int count);
  // The chapter's horizontal frames that load (a chapter without any leaves the image as it is).
  static std::vector<engine::Sprite> LoadIcons(const ChapterConfigItem& chapter);
};

namespace chapter_popups {

// The home screen is open: the popup was opened from home.
bool FromHome();
// The way back: from home the popup just closes (`pop`); over a level (or the minigame) the
// level ends and the home screen opens.
void GoToMenu(const std::function<void()>& pop);
// From home: every menu and popup closes and the in-level screen opens. `chapter` then starts
// at `level` (kept within its levels).
void StartFromHome(ChapterConfigItem* chapter, int level, bool tryMode);

}  // namespace chapter_popups
