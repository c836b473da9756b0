/*
 * Runs the home screen: a strip of tabs over a row of scrolled pages, with badges, the top bar's
 * buttons and what follows a finished level. Start wires the buttons, prepares the pages and lets
 * BuildPageList pair tabs with pages by position; Init refreshes the content and starts
 * CRPostLevel. The page holder's index is the one source for the selected tab, and UpdateTabButton
 * derives the tabs' look from it. Other code reaches the screen through GlobalInfo: the signals
 * are connected between OnEnable and OnDisable, while goToTabShop lasts from BuildPageList to
 * OnDestroy.
 */
#include "game/shell/home/home_menu_v2.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/scroll_rect_snap.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/ui_tutorial.h"
#include "game/meta/floor_info_popup.h"
#include "game/meta/floor_time_controller.h"
#include "game/shell/game_manager.h"
#include "game/shell/home/home_chapter_card.h"
#include "game/shell/home/home_rows.h"
#include "game/shell/home/home_rules.h"
#include "game/shell/home/home_tab_game.h"
#include "services/ads/game_ads.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::SoundExt;

namespace {

// Page names for the log, by active position.
constexpr std::array<const char*, 4> kPageNames = {"games", "gallery", "missions", "shop"};

// Accepts an unbound reference, which the optional badges may be.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void HomeMenuV2::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(pageHolder, "SafeArea/Pages");
  b.Bind(viewportMain, "SafeArea/Pages");
  b.Bind(normalGroup, "SafeArea/Pages/Content/PageGames/Rows");
  b.Bind(ButtonSetting, "SafeArea/TopBar/ButtonSetting");
  b.Bind(ButtonBackSeeAll, "SafeArea/TopBar/ButtonBackSeeAll");
  b.Bind(buttonFloor, "SafeArea/TopBar/ButtonFloor");
  b.Bind(floorNotify, "SafeArea/TopBar/ButtonFloor/Notify");
  b.Bind(ButtonGift, "SafeArea/TopBar/ButtonGift");
  b.Bind(DailyRewardNotify, "SafeArea/TopBar/ButtonGift/Notify");
  b.Bind(coinTransform, "SafeArea/TopBar/CoinBar");
  b.Bind(lockUI, "LockUI");
  // Pages and tabs in strip order, as many as the layout gives; element 0 is not used.
  pageContent.clear();
  // Children without a page component are skipped and take no index. The order found here decides
  // which tab opens which page, so pages and tabs must be laid out in the same order.
  if (engine::GameObject* content = b.Find("SafeArea/Pages/Content"))
    for (int i = 0; i < content->childCount(); ++i)
      if (auto* page = content->GetChild(i)->GetComponent<HomeMenuV2_TabBase>())
        pageContent.emplace_back(page);
  tabButton.clear();
  tabButtonText.clear();
  if (engine::GameObject* tabs = b.Find("SafeArea/BottomBar/Tabs"))
    for (int i = 0; i < tabs->childCount(); ++i)
      if (auto* button = tabs->GetChild(i)->GetComponent<engine::ui::Button>()) {
        tabButton.emplace_back(button);
        engine::GameObject* label = button->gameObject()->transform()->Find("Label")
                                        ? button->transform()->Find("Label")->gameObject()
                                        : nullptr;
        // A tab without a label still adds an empty entry, so that tabButtonText keeps the same
        // indexes as tabButton.
        tabButtonText.emplace_back(label ? label->GetComponent<engine::ui::Text>() : nullptr);
      }
  b.BindOptional(gamesNotify, "SafeArea/BottomBar/Tabs/TabGames/Notify");
  b.BindOptional(MissionNotify, "SafeArea/BottomBar/Tabs/TabMissions/Notify");
  b.BindOptional(shopNotify, "SafeArea/BottomBar/Tabs/TabShop/Notify");
}

void HomeMenuV2::Awake() {
  // Made here so that it exists before Start initialises the pages: a card that finds no pool adds
  // no hashtag chips.
  HashTagPool = gameObject()->AddComponent<engine::SpawnPool>();
  if (viewportMain) viewportMain->SetEnabled(true);
}

void HomeMenuV2::OnEnable() {
  shownHooks_.clear();
  shownHooks_.push_back(
      GameData::OnDailyRewardStateChanged.Connect([this] { UpdateNotifyDailyReward(); }, this));
  shownHooks_.push_back(
      GlobalInfo::hasMissionClaim.Connect([this](bool on) { showMissionNotify(on); }, this));
  shownHooks_.push_back(GlobalInfo::goToTabMission.Connect([this] { GoToTabMission(); }, this));
  shownHooks_.push_back(GlobalInfo::lockUIHomeMenu.Connect([this](bool on) { LockUI(on); }, this));
}

void HomeMenuV2::OnDisable() {
  shownHooks_.clear();
  // A page's coin flight cut short by the close releases its lock after the hooks are gone.
  LockUI(false);
}

void HomeMenuV2::OnDestroy() {
  shownHooks_.clear();
  adsCoinUsed_.Disconnect();
  // The function holds this screen's pointer, so it must not outlive the screen.
  GlobalInfo::goToTabShop = nullptr;
  // Cleared only while it still points to this screen's coin bar; a bar set by someone else in the
  // meantime stays.
  if (GlobalInfo::coinBarMainTranform.get() == coinTransform.get())
    GlobalInfo::coinBarMainTranform = nullptr;
}

void HomeMenuV2::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  if (LevelManager* level = LevelManager::I()) level->minigamePushFromInGame = false;
  // Until BuildPageList has run, the active lists are empty and this call changes nothing; Start
  // repeats it through BuildPageList.
  UpdateTabButton();
  for (auto& page : pageContent)
    if (page) page->Refresh();
  GameAds::HideBanner();
  StartCoroutine(CRPostLevel());
  GameManager::ATTCheck();
  UpdateGamesNotify();
}

void HomeMenuV2::UpdateGamesNotify() {
  GameData* data = GameData::I();
  Show(gamesNotify,
       data && home::GamesBadge(data->Data.CustomChapterData, GlobalInfo::AllChapterItems));
}

void HomeMenuV2::Start() {
  started_ = true;
  GlobalInfo::coinBarMainTranform = coinTransform;
  auto updateShop = [this] {
    GameData* data = GameData::I();
    Show(shopNotify, data && !data->IsUseFreeAdsCoin());
  };
  updateShop();
  // Kept apart from shownHooks_, so the shop badge stays up to date while the screen is disabled;
  // OnDestroy ends it.
  adsCoinUsed_ = GameData::OnAdsCoinUsed.Connect(updateShop, this);

  if (buttonFloor)
    SoundExt::AddClickListener(
        buttonFloor.get(), [] { CanvasManager::Push(GlobalInfo::FloorMenu); }, this);
  if (ButtonSetting)
    SoundExt::AddClickListener(
        ButtonSetting.get(), [] { CanvasManager::Push(GlobalInfo::SettingPopup); }, this);
  if (ButtonGift)
    SoundExt::AddClickListener(
        ButtonGift.get(), [] { CanvasManager::Push(GlobalInfo::DailyRewardPopup); }, this);

  for (size_t i = 1; i < pageContent.size(); ++i)
    if (pageContent[i]) pageContent[i]->gameObject()->SetActive(true);
  for (auto& page : pageContent)
    if (page) {
      page->Init();
      page->Refresh();
    }
  BuildPageList();
  if (pageHolder)
    pageHolder->OnScrollIndexChanged = [this](int index) {
      UpdateTabButton();
      OnPageShown(index);
    };
  // The scroll handler was attached after BuildPageList chose the first page, so that page is
  // reported by hand. A repeated report of the same index is dropped by OnPageShown.
  if (pageHolder) OnPageShown(pageHolder->CurrentIndex());

  for (auto& page : pageContent)
    if (auto* game = dynamic_cast<HomeMenuV2_TabGame*>(page.get())) {
      tabGame = game;
      break;
    }
  // The settings button and the back button take turns: the full list's show and hide events swap
  // them, and the lines at the end of Start set the state for a closed list.
  if (tabGame) {
    seeAllHooks_[0] = tabGame->EventShowTabSeeAll.Connect(
        [this] {
          if (ButtonSetting) ButtonSetting->gameObject()->SetActive(false);
          if (ButtonBackSeeAll) ButtonBackSeeAll->gameObject()->SetActive(true);
        },
        this);
    seeAllHooks_[1] = tabGame->EventHideTabSeeAll.Connect(
        [this] {
          if (ButtonSetting) ButtonSetting->gameObject()->SetActive(true);
          if (ButtonBackSeeAll) ButtonBackSeeAll->gameObject()->SetActive(false);
        },
        this);
  }
  if (ButtonBackSeeAll)
    SoundExt::AddClickListener(
        ButtonBackSeeAll.get(),
        [this] {
          // Only asks the tab to close its list; the buttons are swapped by the handler of
          // EventHideTabSeeAll.
          if (tabGame) tabGame->HideSeeAll();
        },
        this);
  if (ButtonSetting) ButtonSetting->gameObject()->SetActive(true);
  if (ButtonBackSeeAll) ButtonBackSeeAll->gameObject()->SetActive(false);
  if (LevelManager* level = LevelManager::I()) level->hasStartHomeMenu = true;
}

// Drops the unused element 0, so position i in the active lists is element i + 1 of the full ones:
// five pages in the layout give positions 0 to 3. GlobalInfo's tab indexes and kPageNames count by
// these positions.
void HomeMenuV2::BuildPageList() {
  listPageContentActive.clear();
  listTabButtonActive.clear();
  listTabButtonTextActive.clear();
  if (!pageContent.empty() && pageContent[0]) pageContent[0]->gameObject()->SetActive(false);
  if (!tabButton.empty() && tabButton[0]) tabButton[0]->gameObject()->SetActive(false);
  for (size_t i = 1; i < pageContent.size(); ++i) listPageContentActive.push_back(pageContent[i]);
  for (size_t i = 1; i < tabButton.size(); ++i) {
    listTabButtonActive.push_back(tabButton[i]);
    listTabButtonTextActive.push_back(i < tabButtonText.size() ? tabButtonText[i] : nullptr);
  }
  const int count = static_cast<int>(listPageContentActive.size());
  if (count < 4)
    spdlog::error("home: the layout has {} active pages, 4 are needed; the missing tabs do nothing",
                  count);
  if (pageHolder) {
    const int start = home::StartPageIndex(pageHolder->CurrentIndex(), count);
    auto* holderRect = pageHolder->GetComponent<engine::ui::RectTransform>();
    pageHolder->Init(holderRect ? holderRect->rect().width : 0, start);
  }
  UpdateTabButton();
  GlobalInfo::goToTabShop = nullptr;
  for (size_t i = 0; i < listTabButtonActive.size(); ++i) {
    engine::ui::Button* button = listTabButtonActive[i].get();
    if (!button) continue;
    // A second build would otherwise run the press twice. It removes every listener added in code,
    // whoever added it, and comes before the page check so that a tab without a page loses its old
    // ones too.
    button->onClick.RemoveAllListeners();
    const int position = static_cast<int>(i);
    if (position >= count) continue;  // a tab without its page does nothing
    button->onClick.AddListener(
        [this, position] {
          SoundExt::PlayClick();
          // The missions are refreshed before the scroll starts, so the page comes into view with
          // its present state.
          if (position == GlobalInfo::indexTabMission && GlobalInfo::refreshMissionTab)
            GlobalInfo::refreshMissionTab();
          if (pageHolder) pageHolder->Focus(position, true);
          UpdateTabButton();
        },
        this);
  }
  // Presses the shop's tab instead of scrolling directly, so the jump gets the same click sound
  // and tab update as a player's press. In a layout without that tab it does nothing.
  GlobalInfo::goToTabShop = [this] {
    const auto shop = static_cast<size_t>(GlobalInfo::indexTabShop);
    if (shop < listTabButtonActive.size() && listTabButtonActive[shop])
      listTabButtonActive[shop]->onClick.Invoke();
  };
}

void HomeMenuV2::UpdateTabButton() {
  // Without a page holder the index is -1, which matches no tab position and also keeps the check
  // below from closing the full list.
  const int current = pageHolder ? pageHolder->CurrentIndex() : -1;
  for (size_t a = 0; a < listTabButtonActive.size(); ++a) {
    engine::ui::Button* button = listTabButtonActive[a].get();
    if (!button) continue;
    const home::TabLook look = home::TabLookFor(static_cast<int>(a), current);
    if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetColor(look.color);
    if (a < listTabButtonTextActive.size() && listTabButtonTextActive[a])
      listTabButtonTextActive[a]->SetColor(look.color);
    button->SetInteractable(look.interactable);
  }
  // Once the current page is another than the games page, the full list is closed, so returning
  // there starts from the normal rows. A tab press and a swipe both pass through here.
  if (!listPageContentActive.empty() && tabGame && current >= 0 &&
      static_cast<size_t>(current) < listPageContentActive.size() &&
      listPageContentActive[static_cast<size_t>(current)].get() != tabGame.get())
    tabGame->HideSeeAll();
}

void HomeMenuV2::OnPageShown(int index) {
  if (index == loggedPage_) return;
  loggedPage_ = index;
  // An index beyond the four names is logged under a general word: 4 gives "home page: 4 page".
  const char* name =
      index >= 0 && static_cast<size_t>(index) < kPageNames.size() ? kPageNames[index] : "page";
  spdlog::info("home page: {} {}", index, name);
}

void HomeMenuV2::GoToTabMission() {
  if (GlobalInfo::refreshMissionTab) GlobalInfo::refreshMissionTab();
  // The scroll is animated only when the home screen is shown at this moment; otherwise the page
  // is set at once.
  const bool smooth = CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu) != nullptr;
  if (pageHolder) pageHolder->Focus(GlobalInfo::indexTabMission, smooth);
  UpdateTabButton();
}

engine::Routine HomeMenuV2::CRPostLevel() {
  LevelManager* level = LevelManager::I();
  if (level && level->unlockBaseIndex >= 0) {
    // Element 0 is unused, so element 1 is the first visible tab, at position 0.
    if (tabButton.size() > 1 && tabButton[1]) tabButton[1]->onClick.Invoke();
    const int floor = level->unlockBaseIndex;
    // The callback keeps a reference to the button and not to this screen, so closing the popup
    // after the button is gone does nothing.
    engine::Ref<engine::ui::Button> floorButton = buttonFloor;
    std::function<void()> onClose = [floorButton] {
      if (floorButton) floorButton->onClick.Invoke();
    };
    auto* info = dynamic_cast<FloorInfoPopup*>(
        CanvasManager::Push(GlobalInfo::FloorInfoPopup, {floor, onClose}));
    if (info) info->SetUnlockedInfo();
    // -1 means that no floor waits to be announced. Without the reset the next Init would show the
    // same floor again. The return below also leaves out the daily reward for this opening.
    level->unlockBaseIndex = -1;
    co_return;
  }
  CheckShowDailyReward();
  UpdateNotifyDailyReward();
  co_await engine::NextFrame();
}

void HomeMenuV2::CheckShowDailyReward() {
  GameData* data = GameData::I();
  // Goes through the game manager's queue, which waits until the game has started and ignores an
  // identifier already queued, so several openings of the home screen do not stack the popup.
  if (data && data->GetCurrentDayDailyRewardState() == DailyRewardState::Ready)
    GameManager::Push(GlobalInfo::DailyRewardPopup, {}, false);
}

void HomeMenuV2::UpdateNotifyDailyReward() {
  GameData* data = GameData::I();
  Show(DailyRewardNotify, data && data->GetCurrentDayDailyRewardState() == DailyRewardState::Ready);
}

void HomeMenuV2::showMissionNotify(bool hasShow) { Show(MissionNotify, hasShow); }

// A plain switch and not a counter: after two locks a single release unlocks the screen.
void HomeMenuV2::LockUI(bool hasLock) { Show(lockUI, hasLock); }

void HomeMenuV2::Update() {
  FloorTimeController* floors = FloorTimeController::I();
  // Polled every frame, so the badge follows the floors' value without a signal.
  Show(floorNotify, floors && home::FloorBadge(floors->currentValue));
}

void HomeMenuV2::HandleSafeChoice() {
  // The home screen is the bottom of the stack: the back key only closes the full list.
  if (tabGame && tabGame->SeeAllShown()) tabGame->HideSeeAll();
}

void HomeMenuV2::ShowTutorialPlay() {
  GameData* data = GameData::I();
  if (data) data->SetFloorTutorialStep(FloorTutorialStep::PlayNewLevel);
  HomeMenuV2_GameTabInfo* story = gameTabInfo_big.get();
  HomeMenuV2_GameChapterInfo* card = nullptr;
  // The second card is preferred; a row with a single card uses that one.
  if (story) card = story->GetChapter(1) ? story->GetChapter(1) : story->GetChapter(0);
  if (!card) {
    spdlog::error("home: the Story row has no card to show the floor tutorial's last step on");
    // The step was set above, and with no card there is no press that could clear it, so it is
    // taken back here.
    if (data) data->SetFloorTutorialStep(FloorTutorialStep::None);
    return;
  }
  if (normalGroup && normalGroup->content()) {
    auto* row = story->GetComponent<engine::ui::RectTransform>();
    const float y = row ? row->anchoredPosition().y : 0;
    const float h = row ? row->rect().height : 0;
    // With the row at y -600 and a height of 400 the content moves to |-600 + 400| = 200; without
    // a rectangle both values are 0 and it goes to the top position.
    normalGroup->content()->SetAnchoredPosition({0, std::abs(y + h)});
  }
  // Made first in its row, and the row is scrolled back to its start, so that the card is in view
  // when the overlay focuses it.
  card->transform()->SetAsFirstSibling();
  if (story->cardScroll) story->cardScroll->SetHorizontalNormalizedPosition(0);
  StartCoroutine(CRFocusTutorialCard(card));
}

engine::Routine HomeMenuV2::CRFocusTutorialCard(engine::Ref<HomeMenuV2_GameChapterInfo> target) {
  // The overlay lifts the card where it stands: once the row has laid it out first.
  co_await engine::WaitFrames{2};
  // The card may have been destroyed during the two frames of waiting.
  if (!target) co_return;
  auto* tutorial = dynamic_cast<UiTutorial*>(CanvasManager::Push(GlobalInfo::UiTutorial));
  if (tutorial)
    tutorial->FocusTransform(target->GetComponent<engine::ui::RectTransform>(), 0.2f, [target] {
      // The step is cleared before the press is passed on, so the information popup opens with the
      // tutorial step already at None. The card is checked again because the overlay may call this
      // much later.
      if (GameData* d = GameData::I()) d->SetFloorTutorialStep(FloorTutorialStep::None);
      if (target) target->OnPlayNowClicked();
    });
}
