/*
 * Drives popups that send the player on to a chapter or back home. ComingSoonPopupV2 picks a
 * chapter and stores it in LevelManager::CurrentChapter, which carries the choice from OnPlay to
 * GoToPlay. ComingSoonPopup just closes, then goes home if its argument asked for that. The offer
 * popups share ChapterOfferPopup, which keeps the chapter in Config and leaves the OK button's
 * action to each concrete popup.
 */
#include "game/shell/popups/coming_soon_popups.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_index.h"
#include "game/gameplay/level_manager.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;
using ZelkFramework::SoundExt;

namespace {

// A linear search that skips null entries; null means that no chapter in the catalogue has this
// hash.
ChapterConfigItem* ChapterByHash(int32_t hash) {
  for (ChapterConfigItem* c : GlobalInfo::AllChapterItems)
    if (c && c->ChapterHash == hash) return c;
  return nullptr;
}

// Unlike chapter_popups::GoToMenu, this does not check for an open home screen: it replaces the
// current menu each time, so callers already at home use Pop instead.
void GoHome() {
  if (LevelManager* levels = LevelManager::I()) levels->StopGame();
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  CanvasManager::Push(GlobalInfo::HomeMenu);
}

}  // namespace

// --- ComingSoonPopupV2 ---

void ComingSoonPopupV2::BindLayout(engine::ui::LayoutBinder& b) {
  view.Bind(b);
  b.Bind(buttonClose, "Panel/ButtonClose");
  b.Bind(buttonPlay, "Panel/ButtonPlay");
}

void ComingSoonPopupV2::Awake() {
  SoundExt::AddClickListener(buttonClose.get(), [this] { GoToMenu(); }, this);
  SoundExt::AddClickListener(buttonPlay.get(), [this] { OnPlay(); }, this);
}

void ComingSoonPopupV2::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  // Arguments: [chapter, tryNow]; one left out takes the default given here.
  currentConfig = ZelkFramework::ArgAt<ChapterConfigItem*>(initParams, 0, nullptr);
  tryNow = ZelkFramework::ArgAt<bool>(initParams, 1, false);
  if (!currentConfig) {
    spdlog::error("{}: pushed without a chapter; it closes", UIIdentifier);
    // Returning here keeps a null chapter from being dereferenced by Show below.
    Pop();
    return;
  }
  view.Show(*currentConfig);
  if (buttonPlay) buttonPlay->gameObject()->SetActive(true);
}

void ComingSoonPopupV2::HandleSafeChoice() {
  // Going through the button's click makes this do exactly what a tap on close does.
  if (buttonClose) buttonClose->Click();
}

void ComingSoonPopupV2::GoToMenu() {
  chapter_popups::GoToMenu([this] { Pop(); });
}

// Tries three sources in order: the current chapter while its last level is not Finish, then the
// chapter last played, then the first chapter of ChapterConfigBase[0]. Null means there is no
// GameData or none of them gave a chapter. The result points into the catalogue, not to a copy.
ChapterConfigItem* ComingSoonPopupV2::PickChapterToContinue() {
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  if (!data) return nullptr;
  if (levels && levels->CurrentChapter) {
    const auto& states = data->GetLevelUnlocks(*levels->CurrentChapter);
    if (!states.empty() && states.back() != LevelState::Finish) return levels->CurrentChapter;
  }
  // The chapters in progress, as the games page lists them.
  for (ChapterConfigItem* c : GlobalInfo::AllChapterItems) {
    // The hash test narrows the loop to the chapter last played; other chapters in progress are
    // not considered.
    if (!c || GameData::IsModeLocked(c->Mode) || c->ChapterHash != data->LastPlayChapter())
      continue;
    const auto& states = data->GetLevelUnlocks(*c);
    // A first level still at Lock means the chapter was not begun, and a last level that is done
    // leaves nothing to continue.
    if (states.empty() || states.front() == LevelState::Lock || IsLevelDone(states.back())) continue;
    return c;
  }
  auto& erase = GlobalInfo::ChapterConfigBase[0];
  if (erase && !erase->Chapters.empty()) return &erase->Chapters.front();
  return nullptr;
}

ChapterConfigItem* ComingSoonPopupV2::NextChapterWithLockedLevels(ChapterConfigItem* chapter) {
  GameData* data = GameData::I();
  if (!chapter || !data) return chapter;
  const auto& states = data->GetLevelUnlocks(*chapter);
  // An empty state list counts as all finished, because all_of is true for an empty range, so such
  // a chapter also goes on to the search below.
  const bool allFinish = std::all_of(states.begin(), states.end(),
                                     [](LevelState s) { return s == LevelState::Finish; });
  if (!allFinish) return chapter;
  // A flag of its own, so that a hash of 0 is not mistaken for nothing found.
  bool remembered = false;
  int32_t rememberedHash = 0;
  for (const auto& [hash, holder] : data->Data.CustomChapterData) {
    ChapterConfigItem* c = ChapterByHash(hash);
    if (!c || GameData::IsModeLocked(c->Mode) || c->UnlockByAds) continue;
    const auto& levels = holder.LevelUnlockData;
    // The loop runs on after a match, so the last one in the map's order wins: if entries 11 and
    // 42, in that order, both have a locked level, 42 is kept.
    if (std::find(levels.begin(), levels.end(), LevelState::Lock) != levels.end()) {
      remembered = true;
      rememberedHash = hash;
    }
  }
  if (!remembered) return chapter;
  if (ChapterConfigItem* found = ChapterByHash(rememberedHash)) return found;
  spdlog::info("Null chapter");
  return chapter;
}

void ComingSoonPopupV2::OnPlay() {
  ChapterConfigItem* chapter = PickChapterToContinue();
  if (!chapter) {
    spdlog::error("{}: no chapter to continue (none in progress, no Erase chapter); home",
                  UIIdentifier);
    // At home the home screen is already open, so closing the popup is enough.
    if (chapter_popups::FromHome()) Pop();
    else GoHome();
    return;
  }
  // GoToPlay takes its chapter from LevelManager and not from an argument, so the choice must be
  // stored first.
  if (LevelManager* levels = LevelManager::I()) levels->CurrentChapter = chapter;
  GoToPlay(0, false);
}

void ComingSoonPopupV2::GoToPlay(int levelIndex, bool tryMode) {
  (void)levelIndex;  // the saved level of the chapter is played
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  if (!levels || !data) return;
  if (chapter_popups::FromHome()) {
    CanvasManager::PopAllLayer(eUILayer::Menu);
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::Push(GlobalInfo::GameMenu);
  } else {
    // Over a level the in-level screen is not pushed again; the running level is stopped before
    // the next one starts.
    Pop();
    levels->StopGame();
  }
  // This can swap a finished chapter for another, so the saved level is looked up only afterwards,
  // from the new CurrentChapter.
  levels->CurrentChapter = NextChapterWithLockedLevels(levels->CurrentChapter);
  if (!levels->CurrentChapter) {
    spdlog::error("{}: no chapter to start; home", UIIdentifier);
    GoHome();
    return;
  }
  const int level = SavedLevelToPlay(*data, *levels->CurrentChapter);
  levels->StartGame(levels->CurrentChapter, level, tryMode);
}

// --- ComingSoonPopup ---

void ComingSoonPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonClose, "Panel/ButtonClose");
}

void ComingSoonPopup::Start() {
  // Keeps a repeated Start from adding a second listener, with which one tap would run OnClose
  // twice.
  if (wired_) return;
  wired_ = true;
  SoundExt::AddClickListener(ButtonClose.get(), [this] { OnClose(); }, this);
}

void ComingSoonPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  BackToHome = ZelkFramework::ArgAt<bool>(initParams, 0, false);
}

void ComingSoonPopup::HandleSafeChoice() {
  if (ButtonClose) ButtonClose->Click();
}

void ComingSoonPopup::OnClose() {
  Pop();
  if (BackToHome) GoHome();
}

// --- The chapter offers ---

void ChapterOfferPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ChapterImg, "Panel/ChapterImg");
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.Bind(ButtonOK, "Panel/ButtonOK");
}

void ChapterOfferPopup::Start() {
  if (wired_) return;
  wired_ = true;
  SoundExt::AddClickListener(ButtonClose.get(), [this] { Pop(); }, this);
  SoundExt::AddClickListener(ButtonOK.get(), [this] { OnOK(); }, this);
}

void ChapterOfferPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  Config = ZelkFramework::ArgAt<ChapterConfigItem*>(initParams, 0, nullptr);
  if (!Config) {
    spdlog::error("{}: pushed without a chapter; it closes", UIIdentifier);
    Pop();
    return;
  }
  auto icons = ChapterPopupView::LoadIcons(*Config);
  // When no frame loads, the image keeps the sprite it already has.
  if (ChapterImg && !icons.empty()) ChapterImg->SetSprite(icons.front());
}

void ChapterOfferPopup::HandleSafeChoice() {
  if (ButtonClose) ButtonClose->Click();
}

void ContinueLastModePopupV2::OnOK() {
  // Taken before Pop, so the code below does not read Config from a popup that has been closed.
  ChapterConfigItem* chapter = Config;
  Pop();
  GameData* data = GameData::I();
  if (!chapter || !data) return;
  // Play resumes at the first unfinished level, where ComingSoonPopupV2 uses the saved one.
  chapter_popups::StartFromHome(chapter, FirstUnfinishedLevel(*data, *chapter), false);
}

void NextModePopupV2::OnOK() {
  Pop();
  // Once this popup has popped, the one now on top of the Popup layer, if there is one, is closed
  // too before the mode changes.
  if (auto* top = CanvasManager::GetCurrentMenu(eUILayer::Popup)) top->Pop();
  if (LevelManager* levels = LevelManager::I()) levels->NextMode();
}
