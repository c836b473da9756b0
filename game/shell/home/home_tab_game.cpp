/*
 * Builds the games page's rows of chapter cards and keeps them in step with the saved progress.
 * Init copies two row templates into the new-games, recommended, Story, in-progress and
 * locked-mode rows; it takes effect once, and Refresh does nothing before it. Refresh updates the
 * rows and rebuilds the in-progress list, from which it may also set the current chapter, offer to
 * continue the last one and scroll to a mode. The normal rows and the see-all list take turns on
 * the page, with an event raised at each switch.
 */
#include "game/shell/home/home_tab_game.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/home/home_chapter_card.h"
#include "game/shell/home/home_menu_v2.h"
#include "game/shell/home/home_promo_card.h"
#include "game/shell/home/home_rows.h"
#include "game/shell/home/home_rules.h"
#include "game/shell/home/home_text.h"

using ZelkFramework::CanvasManager;

namespace {

// The pointers go into the slot's own Chapters, so they hold as long as that list is not resized.
// A mode without a config gives an empty list.
std::vector<ChapterConfigItem*> ChaptersOf(GameMode mode) {
  std::vector<ChapterConfigItem*> out;
  auto& slot = GlobalInfo::ChapterConfigBase[static_cast<size_t>(mode)];
  if (slot)
    for (auto& c : slot->Chapters) out.push_back(&c);
  return out;
}

// Whole days since the game was installed.
int DaysSinceInstall(const GameData& data) {
  // The cast drops the fraction, so 1.9 days counts as day 1.
  return static_cast<int>(engine::Clock::Now().SecondsSince(data.DateTimeInstallGame) / 86400.0);
}

}  // namespace

void HomeMenuV2_TabGame::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(normalGroup, "Rows");
  b.Bind(GameTabInfo_medium, "Rows/Viewport/Content/RowMedium");
  b.Bind(GameTabInfo_big, "Rows/Viewport/Content/RowBig");
  b.BindOptional(minigameRockMode, "Rows/Viewport/Content/MinigameCard");
  b.BindOptional(promoMode, "Rows/Viewport/Content/PromoCard");
  b.Bind(selectedGroup, "SeeAll");
}

HomeMenuV2_GameTabInfo* HomeMenuV2_TabGame::MakeRow(HomeMenuV2_GameTabInfo* templ, const char* name,
                                                    int nameMode, const std::string& titleTerm) {
  if (!templ) return nullptr;
  engine::GameObject* copy =
      engine::ui::Instantiate(templ->gameObject(), templ->gameObject()->parent());
  auto* row = copy ? copy->GetComponent<HomeMenuV2_GameTabInfo>() : nullptr;
  if (!row) return nullptr;
  copy->SetName(std::string("Row_") + name);
  copy->SetActive(true);
  row->nameMode = nameMode;
  home::SetTerm(row->tabTitleText.get(), titleTerm);
  // The listener captures the new row, so a press opens the see-all list with that row's title and
  // chapters.
  if (row->buttonSeeAll)
    ZelkFramework::SoundExt::AddClickListener(
        row->buttonSeeAll.get(), [this, row] { OnSeeAllSelected(row); }, this);
  return row;
}

void HomeMenuV2_TabGame::Init() {
  if (IsInited()) return;
  HomeMenuV2_TabBase::Init();
  GameData* data = GameData::I();
  LevelManager* level = LevelManager::I();
  const bool shuffle = data && data->CanShuffleMode();

  tabNewGame = MakeRow(GameTabInfo_medium.get(), "NewGame", 1, "Tab_NewGame");
  if (tabNewGame) tabNewGame->SetData(GlobalInfo::CustomChapterConfig_NewGame, shuffle);
  if (level)
    level->numberLevelFinishModeNewgame =
        GlobalInfo::GetNumberLevelFinish(GlobalInfo::CustomChapterConfig_NewGame);
  SetUpMinigameCard();

  tabRecommend = MakeRow(GameTabInfo_medium.get(), "Recommend", 2, "Tab_Recommend");
  if (tabRecommend) tabRecommend->SetData(GlobalInfo::CustomChapterConfig_Recommend, shuffle);
  if (level)
    level->numberLevelFinishModeRecommend =
        GlobalInfo::GetNumberLevelFinish(GlobalInfo::CustomChapterConfig_Recommend);

  tabStory = MakeRow(GameTabInfo_big.get(), "Story", 3, "Tab_Story");
  const auto story = ChaptersOf(GameMode::Story);
  if (tabStory) tabStory->SetData(story, false);
  if (level) level->numberLevelFinishModeStory = GlobalInfo::GetNumberLevelFinish(story);
  // The home menu is given the Story row here because the row does not exist until the copy above
  // is made.
  if (auto* home = dynamic_cast<HomeMenuV2*>(CanvasManager::GetMenu(GlobalInfo::HomeMenu, true)))
    home->gameTabInfo_big = tabStory;
  // The card's new index is derived from the Story row's, so this has to wait until that row has
  // been made.
  if (minigameRockMode && tabStory)
    minigameRockMode->transform()->SetSiblingIndex(tabStory->transform()->GetSiblingIndex() - 1);

  tabInProgress = MakeRow(GameTabInfo_medium.get(), "InProgress", 0, "Tab_InProgress");
  // Stays hidden until UpdateInProgress finds a chapter to put in it.
  if (tabInProgress) tabInProgress->gameObject()->SetActive(false);

  for (int m = 0; m < kGameModeCount; ++m) {
    const auto mode = static_cast<GameMode>(m);
    bool comingSoon = false;
    // A mode gets a row of its own when CurLockMode lists it. The outer loop goes by mode number,
    // so the rows are made in that order, not the lock list's, and a mode listed twice still gets
    // one row.
    for (GameMode locked : GameData::CurLockMode) comingSoon = comingSoon || locked == mode;
    if (!comingSoon) continue;
    auto* row = MakeRow(GameTabInfo_medium.get(), std::string(GameModeName(mode)).c_str(), 0,
                        GlobalInfo::GetGameModeTerm(mode));
    if (!row) continue;
    row->SetData(ChaptersOf(mode), false);
    tabMode.emplace_back(row);
  }

  // Undoes the swap made by SetDataPromoMode: the promoted card goes and the new-games row
  // returns.
  if (promoMode)
    promoPlayed_ = promoMode->EventPlayed.Connect(
        [this] {
          promoMode->gameObject()->SetActive(false);
          if (tabNewGame) tabNewGame->gameObject()->SetActive(true);
        },
        this);

  if (GameTabInfo_medium) GameTabInfo_medium->gameObject()->SetActive(false);
  if (GameTabInfo_big) GameTabInfo_big->gameObject()->SetActive(false);
  // This also raises EventHideTabSeeAll, so a listener connected before Init hears of the starting
  // state.
  HideSeeAll();
}

void HomeMenuV2_TabGame::SetUpMinigameCard() {
  GameData* data = GameData::I();
  if (!minigameRockMode || !data) return;
  // The first time, the card is shown and UseMinigame gets the countdown; the flag in GameData
  // keeps a later run from passing it again. After that the card's visibility is left alone until
  // the minigame is finished, which hides it.
  if (!data->HadUseMinigame()) {
    minigameRockMode->gameObject()->SetActive(true);
    data->UseMinigame(countdownTime);
    data->SetHadUseMinigame(true);
  } else if (LevelManager::IsFinishMiniGame()) {
    minigameRockMode->gameObject()->SetActive(false);
  }
}

void HomeMenuV2_TabGame::Refresh() {
  if (!IsInited()) return;
  for (auto* row : {tabNewGame.get(), tabRecommend.get()}) {
    // Skipping hidden rows leaves the new-games row hidden while the promoted card stands in for
    // it. A row left with no shown cards is hidden below and so drops out of later refreshes as
    // well.
    if (!row || !row->gameObject()->activeSelf()) continue;
    row->Refresh();
    if (row->ShownCards() == 0) row->gameObject()->SetActive(false);
  }
  if (promoMode && promoMode->gameObject()->activeSelf()) promoMode->Refresh();
  UpdateInProgress();
  if (tabStory) tabStory->Refresh();
  for (auto& row : tabMode)
    if (row) row->Refresh();
}

void HomeMenuV2_TabGame::UpdateInProgress() {
  GameData* data = GameData::I();
  inProgress_.clear();
  if (data)
    for (ChapterConfigItem* c : GlobalInfo::AllChapterItems)
      if (c && home::IsInProgress(*c, data->GetLevelUnlocks(*c))) inProgress_.push_back(c);
  if (tabInProgress) {
    if (!inProgress_.empty()) {
      // The cards are reused from the previous list, so SetData has to give them their new
      // chapters before Refresh sorts the finished ones to the end.
      tabInProgress->SetData(inProgress_, false);
      tabInProgress->gameObject()->SetActive(true);
      tabInProgress->Refresh();
    } else {
      tabInProgress->gameObject()->SetActive(false);
    }
  }

  LevelManager* level = LevelManager::I();
  // The static flag is set before the search, so the choice is not repeated while it stays set,
  // whatever the search finds. The last played chapter counts if it is still in progress;
  // otherwise Story1 becomes the current chapter and no popup is offered.
  if (!GameData::HasPushLastModePopup && data) {
    GameData::HasPushLastModePopup = true;
    ChapterConfigItem* last = nullptr;
    for (ChapterConfigItem* c : inProgress_)
      if (c->ChapterHash == data->LastPlayChapter()) {
        last = c;
        break;
      }
    if (last) {
      StartCoroutine(CRContinueLastMode(last));
      if (level) level->CurrentChapter = last;
    } else {
      ChapterConfigItem* story1 = nullptr;
      for (ChapterConfigItem* c : GlobalInfo::AllChapterItems)
        if (c && c->ChapterKey == "Story1") {
          story1 = c;
          break;
        }
      if (!story1)
        spdlog::error("home: the catalogue has no chapter \"Story1\"; the current chapter stays");
      else if (level)
        level->CurrentChapter = story1;
    }
  }

  // Happens once per page, at the first refresh that finds a chapter in progress. The list keeps
  // the order of AllChapterItems, so the mode is that of the first such chapter, not of the last
  // one played.
  if (!hasScrollToCurrentMode && !inProgress_.empty()) {
    hasScrollToCurrentMode = true;
    StartCoroutine(CRFocusMode(inProgress_.front()->Mode));
  }
}

engine::Routine HomeMenuV2_TabGame::CRContinueLastMode(ChapterConfigItem* chapter) {
  co_await engine::NextFrame();
  // The offer waits until no popup is shown, so it does not land on top of one. If a floor
  // tutorial step is active during the wait, the offer is dropped, and the flag set in
  // UpdateInProgress keeps it from being queued again.
  while (CanvasManager::IsPopupShown()) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    GameData* data = GameData::I();
    if (data && data->FloorTutorialStep() != FloorTutorialStep::None) co_return;
  }
  CanvasManager::Push(GlobalInfo::ContinueLastModePopup, {chapter});
}

engine::Routine HomeMenuV2_TabGame::CRFocusMode(GameMode mode) {
  co_await engine::NextFrame();
  HomeMenuV2_GameTabInfo* target = nullptr;
  // Story has its own row; other modes are recognised by the first chapter of a row in tabMode. A
  // mode with no match leaves target null and the list where it was.
  if (mode == GameMode::Story) {
    target = tabStory.get();
  } else {
    for (auto& row : tabMode)
      if (row && !row->Data.empty() && row->Data.front()->Mode == mode) {
        target = row.get();
        break;
      }
  }
  if (target)
    EnsureVisibility(normalGroup.get(), target->GetComponent<engine::ui::RectTransform>(), 0);
}

void HomeMenuV2_TabGame::EnsureVisibility(engine::ui::ScrollRect* scrollRect,
                                          engine::ui::RectTransform* child, float padding) {
  if (!scrollRect || !child || !scrollRect->content() || !scrollRect->viewport()) return;
  engine::ui::RectTransform* content = scrollRect->content();
  const engine::Vec2 pos = content->anchoredPosition();
  // The child's anchored y is taken as its top edge, measured from the top of the content, so a
  // row passed here has to be anchored and pivoted at the top. The delta is added to y alone; x is
  // kept.
  const float d =
      home::EnsureVisibilityDelta(scrollRect->viewport()->rect().height, pos.y,
                                  child->anchoredPosition().y, child->rect().height, padding);
  content->SetAnchoredPosition({pos.x, pos.y + d});
}

void HomeMenuV2_TabGame::OnSeeAllSelected(HomeMenuV2_GameTabInfo* tab) {
  if (!tab || !selectedGroup) return;
  selectedGroup->SetTitle(tab->tabTitleText ? tab->tabTitleText->text() : std::string());
  // The list is filled and refreshed before ShowSeeAll, so it does not appear with the chapters of
  // the row opened before.
  selectedGroup->SetData(tab->Data);
  selectedGroup->Refresh();
  ShowSeeAll();
}

bool HomeMenuV2_TabGame::HasShowPromoMode() const {
  GameData* data = GameData::I();
  return promoMode && data &&
         home::ShowsPromo(DaysSinceInstall(*data), data->AmountDayAfterInstall());
}

void HomeMenuV2_TabGame::SetDataPromoMode() {
  GameData* data = GameData::I();
  if (!promoMode || !tabNewGame || !data) return;
  // The two lists grow together, so a position from PromoCandidates fits both. Won counts of 4, 0
  // and 0 leave positions 1 and 2 to pick from; with no shown card there are no candidates and the
  // page stays as it is.
  std::vector<HomeMenuV2_GameChapterInfo*> cards;
  std::vector<int> won;
  for (auto& card : tabNewGame->currentChapters)
    if (card && card->gameObject()->activeSelf() && card->Config()) {
      cards.push_back(card.get());
      won.push_back(card->LevelCompletedNum());
    }
  const std::vector<int> candidates = home::PromoCandidates(won);
  if (candidates.empty()) return;
  const int pick = candidates[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(candidates.size())))];
  promoMode->SetData(cards[static_cast<size_t>(pick)], DaysSinceInstall(*data));
  promoMode->gameObject()->SetActive(true);
  tabNewGame->gameObject()->SetActive(false);
}

void HomeMenuV2_TabGame::ShowSeeAll() {
  if (normalGroup) normalGroup->gameObject()->SetActive(false);
  if (selectedGroup) selectedGroup->gameObject()->SetActive(true);
  // Raised after the switch, so a listener that asks SeeAllShown gets the new state; HideSeeAll
  // keeps the same order.
  EventShowTabSeeAll.Invoke();
}

void HomeMenuV2_TabGame::HideSeeAll() {
  if (normalGroup) normalGroup->gameObject()->SetActive(true);
  if (selectedGroup) selectedGroup->gameObject()->SetActive(false);
  EventHideTabSeeAll.Invoke();
}

bool HomeMenuV2_TabGame::SeeAllShown() const {
  return selectedGroup && selectedGroup->gameObject()->activeSelf();
}
