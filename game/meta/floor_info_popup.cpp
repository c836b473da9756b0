/*
 * Tells the player about one floor and acts on the answer. Init resolves the floor id, stores the
 * optional action and sets the unlocked texts; SetLockedInfo may then switch the texts and the
 * meaning of the OK button through _isPlayNow. OK closes the popup first and then either starts a
 * level through PlayNow or runs the stored action.
 */
#include "game/meta/floor_info_popup.h"

#include <spdlog/spdlog.h>

#include "engine/locale/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/init_params.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/floor_screen_rules.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

void FloorInfoPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(textTitle, "Panel/Title");
  b.Bind(textInfo, "Panel/Message");
  b.Bind(textOk, "Panel/ButtonOk/Label");
  b.Bind(buttonOk, "Panel/ButtonOk");
  b.Bind(buttonQuit, "Panel/ButtonClose");
  b.Bind(imgIcon, "Panel/Icon");
}

void FloorInfoPopup::Awake() {
  if (buttonOk)
    ZelkFramework::SoundExt::AddClickListener(
        buttonOk.get(), [this] { OnButtonOkClicked(); }, this);
  if (buttonQuit)
    ZelkFramework::SoundExt::AddClickListener(
        buttonQuit.get(), [this] { OnButtonQuitClicked(); }, this);
}

void FloorInfoPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  // Cleared first so an action from an earlier showing does not survive when none is passed this
  // time.
  _callBack = nullptr;
  if (auto* action = ZelkFramework::ArgPtr<std::function<void()>>(args, 1)) _callBack = *action;
  // A missing id becomes -1, which fails the range test and takes the same closing path as an
  // unknown floor.
  const int id = ZelkFramework::ArgAt<int>(args, 0, -1);
  const auto& floors = GlobalInfo::FloorConfigs.floors;
  _config = id >= 0 && static_cast<size_t>(id) < floors.size() ? &floors[static_cast<size_t>(id)]
                                                               : nullptr;
  if (!_config) {
    // Nothing to tell of a floor the house does not have.
    spdlog::error("floor info: floor {} is not configured; the popup closes", id);
    _callBack = nullptr;
    BaseUIMenu::Pop();
    return;
  }
  if (imgIcon) imgIcon->SetSprite(engine::Sprite::Load(_config->icon));
  // The close button is hidden while floor 0 is current; SetLockedInfo shows it again whatever the
  // floor.
  if (buttonQuit) buttonQuit->gameObject()->SetActive(GlobalInfo::CurrentFloorIndex != 0);
  // Resets texts and mode at each opening, so SetLockedInfo has to be called after Init to have an
  // effect.
  SetUnlockedInfo();
}

void FloorInfoPopup::SetLockedInfo() {
  if (buttonQuit) buttonQuit->gameObject()->SetActive(true);
  if (textTitle) textTitle->SetTerm("LOCKED");
  if (textInfo) {
    textInfo->SetTerm("BaseLockInfo");
    textInfo->SetParameter("amount", std::to_string(_config ? _config->levelUnlock : 0));
  }
  if (textOk) {
    textOk->SetTerm("TXT_PLAY_NOW");
    textOk->SetUpperCase(true);
  }
  _isPlayNow = true;
}

void FloorInfoPopup::SetUnlockedInfo() {
  if (textTitle) textTitle->SetTerm("UNLOCKED");
  if (textInfo) textInfo->SetTerm("BaseUnlockInfo");
  if (textOk) {
    textOk->SetTerm("TXT_OK");
    textOk->SetUpperCase(true);
  }
  _isPlayNow = false;
}

void FloorInfoPopup::OnButtonQuitClicked() { Pop(); }

void FloorInfoPopup::OnButtonOkClicked() {
  // Mode and action are taken out before Pop, so what follows does not depend on the popup's state
  // after closing. The member is set to null explicitly because a moved-from std::function has an
  // unspecified content.
  const bool playNow = _isPlayNow;
  std::function<void()> action = std::move(_callBack);
  _callBack = nullptr;
  Pop();
  // In the locked variant a stored action is dropped, not run.
  if (playNow) {
    PlayNow();
  } else if (action) {
    action();
  }
}

void FloorInfoPopup::PlayNow() {
  GameData* data = GameData::I();
  if (!data) return;
  std::vector<floor_screen::ChapterView> views;
  for (ChapterConfigItem* c : GlobalInfo::AllChapterItems) {
    if (!c) continue;
    // Also protects the index arithmetic below: a chapter with 0 levels would ask for the state of
    // level -1.
    if (c->LevelCount <= 0 || data->GetCurrentLevelV2(*c) < 0) {
      spdlog::warn("floor info: chapter {} has no level to start; play now skips it",
                   c->ChapterKey);
      continue;
    }
    floor_screen::ChapterView v;
    v.chapter = c;
    v.modeLocked = GameData::IsModeLocked(c->Mode);
    v.unlockByAds = c->UnlockByAds;
    // The states of the first and last level: a chapter of 10 levels gives indices 0 and 9.
    v.first = data->GetStateLevel(*c, 0);
    v.last = data->GetStateLevel(*c, c->LevelCount - 1);
    v.hash = c->ChapterHash;
    v.isStory1 = c->ChapterKey == "Story1";
    views.push_back(v);
  }
  const floor_screen::PlayNowChoice choice =
      floor_screen::ChoosePlayNow(views, data->LastPlayChapter());
  // Stored before the test for a chapter, so the new last-played value is kept even when no level
  // starts.
  if (choice.setLastPlayed) data->SetLastPlayChapter(choice.lastPlayed);
  // The views hold const pointers, but the chapters in them came from a non-const list, so
  // removing the const is allowed.
  auto* chapter = const_cast<ChapterConfigItem*>(choice.chapter);
  if (!chapter) {
    spdlog::error("floor info: no chapter to play now");
    return;
  }
  const int level = data->GetCurrentLevelV2(*chapter);
  spdlog::info("floor info: play now starts {} level {}", chapter->ChapterKey, level);
  // Nothing of the house stays under the level.
  CanvasManager::PopAllLayer(eUILayer::Popup);
  CanvasManager::PopAllLayer(eUILayer::Menu);
  // Pushed after both layers are emptied, so the clearing cannot close it, and before StartGame,
  // which then finds the game menu already requested.
  CanvasManager::Push(GlobalInfo::GameMenu);
  if (LevelManager* levels = LevelManager::I()) levels->StartGame(chapter, level, false);
}
