/*
 * Connects a Word level's asset to the animated picture and to the letter panel held by the game
 * menu. InitLevel has to run first, as it finds the panel and stores the config that the other
 * methods use. After that the panel runs the play and calls back here for the tutorial, while
 * ShowHint passes the request on and keeps the hint buttons untappable until the panel reports
 * back.
 */
#include "game/gameplay/modes/word/word_mode_controller.h"

#include <spdlog/spdlog.h>

#include "engine/locale/localization.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/levels/word_letters.h"
#include "game/gameplay/game_menu.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/word/select_word_item.h"
#include "game/gameplay/modes/word/word_mode_ui_helper.h"
#include "game/gameplay/tutorial_manager.h"

namespace {

// Changes only the images' raycast targets, so the buttons stay visible while taps are off.
void SetHintTaps(bool on) {
  GameMenu* menu = GameMenu::I();
  if (!menu) return;
  for (auto* button : {menu->ButtonHint.get(), menu->ButtonCoinHint.get()})
    if (button)
      if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetRaycastTarget(on);
}

}  // namespace

void WordModeController::InitLevel(const std::shared_ptr<LevelAsset>& asset) {
  levelConfig = std::dynamic_pointer_cast<const WordLevelConfig>(asset);
  if (!levelConfig) {
    // The level flow only hands over Word assets; an empty level is the safe
    // answer otherwise.
    spdlog::error("Word: InitLevel without a Word level asset");
    levelConfig = std::make_shared<WordLevelConfig>();
  }
  if (auto* view = skeleton.get()) {
    // Loads the skeleton only if it isn't valid or shows another asset; replaying the same level
    // keeps the data.
    if (!view->valid() || view->skeletonDataPath() != levelConfig->asset)
      view->SetSkeletonDataPath(levelConfig->asset);
  }
  hintCount = 0;
  if (GameMenu* menu = GameMenu::I()) uiController = menu->modeWordUI.get();
  wordRequire = static_cast<int32_t>(SplitLetters(levelConfig->correctWord).size());
  if (auto* panel = uiController.get()) {
    // Linked before the panel's InitLevel, which otherwise has to look the controller up through
    // LevelManager.
    if (!panel->gameController) panel->gameController = this;
    panel->InitLevel(levelConfig);
  } else {
    spdlog::error("Word: the in-level screen has no letter panel");
  }
  if (auto* view = skeleton.get(); view && view->state())
    view->state()->SetAnimation(0, levelConfig->anim1, true);
}

engine::Routine WordModeController::CRRunAnimEnd() {
  if (auto* view = skeleton.get(); view && view->state() && levelConfig)
    view->state()->SetAnimation(0, levelConfig->anim2, true);
  co_await engine::NextFrame();
}

bool WordModeController::ShowHint() {
  WordModeUIHelper* panel = uiController.get();
  if (!panel || panel->IsLockClick) return false;
  SetHintTaps(false);
  engine::Ref<WordModeController> self = this;
  hintCount = panel->ShowHintWord([self] {
    if (self) SetHintTaps(true);
  });
  // The count includes the letter now on its way. With four letters and two right it is 3, so the
  // hint buttons are shown; with three right it is 4 and this is skipped.
  if (hintCount < wordRequire)
    if (GameMenu* menu = GameMenu::I()) menu->SetHintButtonsShown(true);
  return true;
}

engine::Routine WordModeController::ShowTutorial() {
  tutorialLevelIndex = 0;
  TutorialManager* tutorial = TutorialManager::I();
  if (!tutorial) co_return;
  tutorial->IsStopped = false;
  // Off during the half second below, so a tap in that time doesn't move the tutorial on.
  tutorial->IsTutorial = false;
  tutorial->HideHand();
  co_await engine::WaitForSeconds{0.5f};
  // Fetched again, because the manager may have gone during the wait.
  tutorial = TutorialManager::I();
  if (!tutorial) co_return;
  tutorial->IsTutorial = true;
  if (auto* anim = tutorial->TutorialAnim.get()) {
    anim->SetEnabled(true);
    anim->Play(TutorialManager::kWordTapState, -1, 0);
  }
  // A finger taps the letters, whichever tool the last tutorial held.
  if (auto* icon = tutorial->TutorialIcon.get()) {
    icon->sprite = HandSprite("Sprites/hand_point", kFingerTip);
    icon->transform()->SetLocalScale({1, 1, 1});
    icon->transform()->SetLocalPosition({0, 0, 0});
  }
  if (auto* hand = tutorial->TutorialHand.get()) hand->SetActive(true);
  UpdateTutorialWord();
}

bool WordModeController::UpdateTutorialWord() {
  WordModeUIHelper* panel = uiController.get();
  if (!panel) return false;
  SelectWordItem* next = nullptr;
  // selectWordList is in spelling order, not display order, so the first tile not yet selected
  // carries the next letter. For CAT with C taken, A is switched on, T is switched off and the
  // hand goes to A.
  for (const auto& ref : panel->selectWordList) {
    SelectWordItem* tile = ref.get();
    if (!tile) continue;
    if (!next && !tile->IsSelected) {
      next = tile;
      if (tile->thisButton) tile->thisButton->SetInteractable(true);
    } else if (next && tile->thisButton) {
      tile->thisButton->SetInteractable(false);
    }
  }
  if (!next) {
    for (const auto& ref : panel->selectWordList)
      if (ref && ref->thisButton) ref->thisButton->SetInteractable(false);
    // SelectWord takes this false as the end of the tutorial and switches the tiles back on.
    return false;
  }
  if (TutorialManager* tutorial = TutorialManager::I())
    if (auto* hand = tutorial->TutorialHand.get()) {
      engine::Vec3 at = next->transform()->position();
      hand->transform()->SetPosition({at.x, at.y, hand->transform()->position().z});
    }
  return true;
}

std::string WordModeController::GetDescription() {
  return levelConfig ? engine::Localization::Get(levelConfig->name) : std::string{};
}
