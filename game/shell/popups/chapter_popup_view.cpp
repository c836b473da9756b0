/*
 * Fills the chapter widgets that popups share, and moves the player between home and a level. A
 * popup calls Bind, then Show, which loads the frames that Animate later picks from. The
 * chapter_popups functions act on the CanvasManager layers and on LevelManager, with FromHome
 * deciding whether going back is a plain close or also ends a level.
 */
#include "game/shell/popups/chapter_popup_view.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_index.h"
#include "game/gameplay/level_manager.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

void ChapterPopupView::Bind(engine::ui::LayoutBinder& b) {
  b.Bind(modeTitle, "Panel/ModeTitle");
  b.Bind(chapterProgressText, "Panel/Progress/ProgressText");
  b.Bind(chapterProgressFillImage, "Panel/Progress/Fill");
  b.Bind(chapterImage, "Panel/ChapterImage");
  b.Bind(chapterTitle, "Panel/ChapterTitle");
}

float ChapterPopupView::FillWidth(int done, int count) {
  // With a full width of 230, 10 of 40 levels gives 57.5, while 0 of 40 falls to the floor of
  // 11.5. A count of 0 takes the same floor and avoids the division.
  const float share = count > 0 ? static_cast<float>(done) / static_cast<float>(count) : 0.0f;
  return std::max(0.05f, share) * ChapterProgressFillImageWidth;
}

std::vector<engine::Sprite> ChapterPopupView::LoadIcons(const ChapterConfigItem& chapter) {
  std::vector<engine::Sprite> out;
  for (const auto& path : chapter.HorizontalIconArray) {
    engine::Sprite s = engine::Sprite::Load(path);
    // A frame that fails to load is left out and the later ones move up, so the list can be
    // shorter than HorizontalIconArray.
    if (s.valid()) out.push_back(std::move(s));
  }
  return out;
}

void ChapterPopupView::Show(const ChapterConfigItem& chapter) {
  if (modeTitle) modeTitle->SetTerm(GlobalInfo::GetGameModeTerm(chapter.Mode));
  if (chapterTitle) chapterTitle->SetTerm(chapter.GetKeyTitle());
  iconList = LoadIcons(chapter);
  if (chapterImage && !iconList.empty()) chapterImage->SetSprite(iconList.front());
  // Without a GameData the progress reads as 0.
  const int done = GameData::I() ? GameData::I()->GetCurrentLevelV2Completed(chapter) : 0;
  if (auto* fill = chapterProgressFillImage.get()) {
    engine::Vec2 size = fill->sizeDelta();
    fill->SetSizeDelta({FillWidth(done, chapter.LevelCount), size.y});
  }
  if (chapterProgressText) {
    chapterProgressText->SetParameter("currentLevel", std::to_string(done));
    chapterProgressText->SetParameter("maxLevel", std::to_string(chapter.LevelCount));
  }
}

void ChapterPopupView::Animate() {
  // The empty check also guards the modulo below against a zero divisor.
  if (!chapterImage || iconList.empty()) return;
  // The frame follows the clock, not a counter: at 2.6 s the product is 13, and with 4 frames
  // index 1 is shown.
  const auto frame = static_cast<int64_t>(std::round(engine::Time::time() * kFramesPerSecond));
  chapterImage->SetSprite(iconList[static_cast<size_t>(frame % static_cast<int64_t>(iconList.size()))]);
}

namespace chapter_popups {

bool FromHome() { return CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu) != nullptr; }

void GoToMenu(const std::function<void()>& pop) {
  if (FromHome()) {
    pop();
    return;
  }
  if (LevelManager* levels = LevelManager::I()) {
    // Over the minigame: it is left first, so the next level takes the ordinary paths.
    if (levels->inMinigame) levels->StopMinigame();
    levels->StopGame();
  }
  // On this path `pop` is not called: the current Menu screen is replaced by home, after the level
  // has been stopped.
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  CanvasManager::Push(GlobalInfo::HomeMenu);
}

void StartFromHome(ChapterConfigItem* chapter, int level, bool tryMode) {
  CanvasManager::PopAllLayer(eUILayer::Menu);
  CanvasManager::PopAllLayer(eUILayer::Popup);
  // The in-level screen is pushed before StartGame, so it is there when the level begins.
  CanvasManager::Push(GlobalInfo::GameMenu);
  if (LevelManager* levels = LevelManager::I())
    levels->StartGame(chapter, chapter ? ClampLevelIndex(*chapter, level) : level, tryMode);
}

}  // namespace chapter_popups
