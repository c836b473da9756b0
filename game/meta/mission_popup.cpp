/*
 * Shows the queued mission stars as rows in a sliding panel and closes again by itself. Init
 * starts the CRShow routine, which builds the rows, slides the panel in, waits and calls Pop. The
 * rows come from the mission manager's own queue, and shown_ records how many entries at its front
 * belong to this popup. The timeout, a background tap and a row's claim all end in Pop, which
 * removes just those entries, stops the routine and releases the held level.
 */
#include "game/meta/mission_popup.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/motion/ui_tweens.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/data/mission_rules.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/mission_go.h"
#include "game/meta/mission_popup_item.h"
#include "game/meta/mission_row_rules.h"

namespace {
// The rows stack up from the panel's bottom edge, which is what slides.
constexpr float kRowHeight = 220.0f;
constexpr float kRowSpacing = 12.0f;
constexpr float kPadding = 20.0f;

// A missions page behind the popup would otherwise keep offering a star that was just claimed
// here.
void RefreshMissionsPageIfShown() {
  if (ZelkFramework::CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu) &&
      GlobalInfo::refreshMissionTab)
    GlobalInfo::refreshMissionTab();
}
}  // namespace

void MissionPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(backgroundObject, "Background");
  b.Bind(buttonBackground, "ButtonBackground");
  b.Bind(rectTransPopup, "Panel");
  b.Bind(popupItemTemplate, "Panel/ItemTemplate");
  b.Bind(tutorialObject, "Tutorial");
  b.Bind(lockUI, "LockUI");
}

void MissionPopup::Awake() {
  if (!pool) pool = gameObject()->AddComponent<engine::SpawnPool>();
  if (popupItemTemplate) {
    // The template is only a source for copies; BuildRows activates each spawned row itself.
    popupItemTemplate->gameObject()->SetActive(false);
    engine::Ref<engine::GameObject> templ = popupItemTemplate->gameObject();
    // The factory holds its own reference to the template and gives null once that is gone, which
    // BuildRows skips.
    pool->RegisterPrefab(templ.get(), [templ](engine::Transform* parent) -> engine::GameObject* {
      if (!templ) return nullptr;
      return engine::ui::Instantiate(templ.get(), parent ? parent->gameObject() : nullptr);
    });
  }
  if (buttonBackground)
    ZelkFramework::SoundExt::AddClickListener(
        buttonBackground.get(), [this] { OnBackground(); }, this);
  // A stroke meant for the level behind is no tap: the popup takes the drag, so it neither
  // draws nor closes the popup.
  auto* drags = gameObject()->GetComponent<engine::ui::EventTrigger>();
  if (!drags) drags = gameObject()->AddComponent<engine::ui::EventTrigger>();
  drags->AddListener(
      engine::ui::EventTriggerType::Drag, [](engine::ui::PointerEventData&) {}, this);
}

// Connected only while enabled. OnRowClaim closes the popup through this event.
void MissionPopup::OnEnable() {
  popHook_ = GlobalInfo::popMissionPopup.Connect([this] { Pop(); }, this);
}

// Releases the level even when the popup is disabled without going through Pop.
void MissionPopup::OnDisable() {
  popHook_.Disconnect();
  hold_.End();
}

void MissionPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  LevelManager::hasShowMissionPopup = true;
  GameData* data = GameData::I();
  // The saved flag is set only after the slide in CRShow, so a popup closed before that still
  // counts as the first one next time.
  const bool firstTime = data && !data->HasShowTutorialMissionPopup();
  if (tutorialObject) tutorialObject->SetActive(false);
  if (backgroundObject) backgroundObject->SetActive(firstTime);
  LevelManager* levels = LevelManager::I();
  showInGame = levels && levels->isPlaying;
  hold_.Begin();
  // A routine left from an earlier Init would reach its own Pop and close the reopened popup too
  // soon.
  show_.Stop();
  show_ = StartCoroutine(CRShow());
}

engine::Routine MissionPopup::CRShow() {
  // Stars reached later in this frame still make it into the rows.
  co_await engine::WaitForEndOfFrame{};
  BuildRows();
  if (rectTransPopup) {
    // An unfinished tween would pull the same panel at the same time as the new one.
    engine::Tweens::Kill(rectTransPopup.get());
    engine::Tweens::AnchorPosY(rectTransPopup.get(), mission_rows::kPopupSlideTo, kSlideSeconds);
  }
  co_await engine::WaitForSeconds(kSlideSeconds);
  if (lockUI) lockUI->SetActive(false);
  GameData* data = GameData::I();
  if (data && !data->HasShowTutorialMissionPopup()) {
    data->SetHasShowTutorialMissionPopup(true);
    if (tutorialObject) tutorialObject->SetActive(true);
  }
  // The wait starts after the slide, so the popup stays about 10.5 seconds in all.
  co_await engine::WaitForSeconds(kOpenSeconds);
  // Kept last because Pop stops show_, the routine running here.
  Pop();
}

void MissionPopup::BuildRows() {
  for (auto& row : rows_)
    if (row) pool->Despawn(row->transform());
  rows_.clear();
  MissionManager* missions = MissionManager::I();
  listMissionInfor = missions ? &missions->listMissionPopup : nullptr;
  const size_t n = listMissionInfor ? listMissionInfor->size() : 0;
  // Fixes the number of entries on display; stars queued from now on lie behind them and survive
  // DropShownEntries.
  shown_ = n;
  if (rectTransPopup) {
    // Three rows give 2 * 20 + 3 * 220 + 2 * 12 = 724. The test on n keeps the unsigned n - 1 from
    // wrapping when there are no rows.
    const float height = 2 * kPadding + static_cast<float>(n) * kRowHeight +
                         static_cast<float>(n > 0 ? n - 1 : 0) * kRowSpacing;
    rectTransPopup->SetSizeDelta({rectTransPopup->sizeDelta().x, height});
    rectTransPopup->SetAnchoredPosition({0, mission_rows::PopupStartY(static_cast<int>(n))});
  }
  if (lockUI) lockUI->SetActive(true);
  if (!popupItemTemplate || !rectTransPopup) return;
  for (size_t i = 0; i < n; ++i) {
    engine::Transform* t = pool->Spawn(popupItemTemplate->gameObject(), rectTransPopup.get());
    auto* row = t ? t->gameObject()->GetComponent<MissionPopupItem>() : nullptr;
    if (!row) continue;
    t->gameObject()->SetName("Entry_" + std::to_string(i));
    t->gameObject()->SetActive(true);
    // Each row sits 232 below the one before: -20, -252, -484.
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(t))
      rt->SetAnchoredPosition({0, -kPadding - static_cast<float>(i) * (kRowHeight + kRowSpacing)});
    row->onClaim = [this](MissionPopupItem& r) { OnRowClaim(r); };
    row->onTap = [this](MissionPopupItem&) { OnRowTap(); };
    // The row copies what it needs from the entry, so it stays valid after the entry is erased
    // from the queue.
    row->InitItem((*listMissionInfor)[i]);
    rows_.emplace_back(row);
  }
}

void MissionPopup::DropShownEntries() {
  MissionManager* missions = MissionManager::I();
  if (!missions) return;
  auto& list = missions->listMissionPopup;
  // The queue may have been cleared meanwhile by ToMissionsPage, hence the smaller of the two
  // counts. With 2 shown and 5 queued, the last 3 stay.
  const auto drop = static_cast<std::ptrdiff_t>(std::min(shown_, list.size()));
  list.erase(list.begin(), list.begin() + drop);
  // Makes a repeated Pop remove nothing more.
  shown_ = 0;
}

void MissionPopup::Pop() {
  // Read before the base class closes the popup. A call on a closed popup still stops the routine
  // and drops its entries, but skips the rest.
  const bool open = gameObject()->activeSelf();
  show_.Stop();
  if (rectTransPopup) engine::Tweens::Kill(rectTransPopup.get());
  DropShownEntries();
  if (!open) return;
  BaseUIMenu::Pop();
  LevelManager::hasShowMissionPopup = false;
  hold_.End();
  if (lockUI) lockUI->SetActive(false);
  if (backgroundObject) backgroundObject->SetActive(false);
  if (tutorialObject) tutorialObject->SetActive(false);
}

void MissionPopup::HandleSafeChoice() {
  // Goes through the button so that this choice does the same as a tap beside the rows.
  if (buttonBackground) buttonBackground->Click();
}

void MissionPopup::OnBackground() {
  Pop();
  RefreshMissionsPageIfShown();
}

void MissionPopup::OnRowClaim(MissionPopupItem& row) {
  MissionManager* missions = MissionManager::I();
  GameData* data = GameData::I();
  const NameMission name = row.nameMission;
  const int star = row.indexStar;
  // A star claimed meanwhile on the missions page pays nothing here.
  if (!missions || !data || !missions->IsStarClaimable(name, star)) {
    row.ShowClaimable(false);
    return;
  }
  mission_go::TrackTap(mission_go::Tap::Claim);
  // Closes the whole popup before paying. The other rows leave the queue too, but their stars stay
  // unclaimed and can be claimed on the missions page. The row itself is still usable below, since
  // rows return to the pool only at the next BuildRows.
  GlobalInfo::popMissionPopup.Invoke();
  const int32_t coins = missions->ClaimStar(name, star);
  // No coin flies from here, so the plain AddCoin is used, unlike in MissionItem::ClaimCoin.
  data->AddCoin(coins);
  spdlog::info("missions: {} star {} claimed, +{} coins", missions::Name(name), star, coins);
  row.gameObject()->SetActive(false);
  RefreshMissionsPageIfShown();
}

void MissionPopup::OnRowTap() { mission_go::ToMissionsPage(); }
