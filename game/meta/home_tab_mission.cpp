/*
 * Draws one row per mission and keeps the list of rows whose reward is waiting; the counter, the
 * badge and the claim-all colour all come from that list. Init and Refresh let MissionManager
 * check for a reset, bring the rows up to date and then rebuild the list. Coins are paid and shown
 * apart: FlyCoin locks the home screen and records the coin in flights_, and Land takes it out,
 * sends the coins event and lifts the lock. Land runs when the tween ends or when the page is
 * hidden, whichever comes first.
 */
#include "game/meta/home_tab_mission.h"

#include <algorithm>
#include <string>

#include "engine/motion/tween.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/data/mission_rules.h"
#include "game/meta/mission_item.h"
#include "services/analytics/game_tracking.h"

void HomeMenuV2_TabMission::BindLayout(engine::ui::LayoutBinder& b) {
  // Cleared so that binding again does not append a second set. A row's index is its mission id
  // throughout this class, so the order of this loop must not change.
  arrayMissionItem.clear();
  for (int i = 0; i < missions::kMissions; ++i)
    b.Bind(arrayMissionItem.emplace_back(),
           "Scroll/Viewport/Content/Mission_" +
               std::string(missions::Name(static_cast<NameMission>(i))));
  b.Bind(textNumberMission, "Header/TextNumberMission");
  b.Bind(buttonClaimAll, "Header/ButtonClaimAll");
  b.Bind(imageButtonClaimAll, "Header/ButtonClaimAll");
  b.Bind(notifyObject, "Header/ButtonClaimAll/Notify");
  b.Bind(coinTemplate, "CoinTemplate");
  b.Value("colorClaimAll", colorButtonClaimAll[0]);
  b.Value("colorNothingToClaim", colorButtonClaimAll[1]);
}

void HomeMenuV2_TabMission::Awake() {
  I = this;
  // A row that did not bind is skipped, not removed, so the rows after it keep their ids.
  for (size_t i = 0; i < arrayMissionItem.size(); ++i)
    if (arrayMissionItem[i]) arrayMissionItem[i]->nameMission = static_cast<NameMission>(i);
  if (!pool) pool = gameObject()->AddComponent<engine::SpawnPool>();
  if (coinTemplate) {
    coinTemplate->SetActive(false);
    // The factory holds its own reference and tests it, so a spawn after the template is gone
    // gives nullptr.
    engine::Ref<engine::GameObject> templ = coinTemplate;
    pool->RegisterPrefab(templ.get(), [templ](engine::Transform* parent) -> engine::GameObject* {
      if (!templ) return nullptr;
      return engine::ui::Instantiate(templ.get(), parent ? parent->gameObject() : nullptr);
    });
  }
  if (buttonClaimAll)
    ZelkFramework::SoundExt::AddClickListener(
        buttonClaimAll.get(), [this] { GetAllReward(); }, this);
}

void HomeMenuV2_TabMission::OnDestroy() {
  // A newer page may already have put itself in I; it must not be wiped by the old one's end.
  if (I.get() == this) I = nullptr;
}

void HomeMenuV2_TabMission::Init() {
  HomeMenuV2_TabBase::Init();
  MissionManager* missions = MissionManager::I();
  if (missions) missions->CheckReset();
  // Only the sibling order changes, never arrayMissionItem. Rows laid out 0 to 7 with missions 1
  // and 4 claimed end up as 0 2 3 5 6 7 1 4.
  for (size_t i = 0; i < arrayMissionItem.size(); ++i) {
    MissionItem* row = arrayMissionItem[i].get();
    if (!row) continue;
    row->InitItem();
    if (missions && missions->GetMissionClaim(static_cast<int>(i)))
      row->transform()->SetAsLastSibling();
  }
  UpdateMissionHasClaim();
  // The callback is global and can outlive the page, so it tests a reference instead of using
  // `this`.
  engine::Ref<HomeMenuV2_TabMission> self = this;
  GlobalInfo::refreshMissionTab = [self] {
    if (self) self->Refresh();
  };
}

void HomeMenuV2_TabMission::Refresh() {
  MissionManager* missions = MissionManager::I();
  if (missions) missions->CheckReset();
  for (size_t i = 0; i < arrayMissionItem.size(); ++i) {
    MissionItem* row = arrayMissionItem[i].get();
    if (!row) continue;
    if (missions && missions->GetMissionClaim(static_cast<int>(i)))
      row->transform()->SetAsLastSibling();
    else
      row->RefreshItem();
  }
  UpdateMissionHasClaim();
}

void HomeMenuV2_TabMission::UpdateMissionHasClaim() {
  // hasClaim is read as the rows stand, so they have to be refreshed before this call.
  listMissionItem.clear();
  for (const auto& row : arrayMissionItem)
    if (row && row->hasClaim) listMissionItem.push_back(row);
  const bool any = !listMissionItem.empty();
  GlobalInfo::hasMissionClaim.Invoke(any);
  if (notifyObject) notifyObject->SetActive(any);
  if (imageButtonClaimAll) imageButtonClaimAll->SetColor(colorButtonClaimAll[any ? 0 : 1]);
  // With three rows waiting and numberMission at 8 this reads "3/8".
  if (textNumberMission)
    textNumberMission->SetText(std::to_string(listMissionItem.size()) + "/" +
                               std::to_string(GlobalInfo::numberMission));
}

void HomeMenuV2_TabMission::UpdateSortMissionItem() {
  MissionManager* missions = MissionManager::I();
  if (!missions) return;
  for (size_t i = 0; i < arrayMissionItem.size(); ++i)
    if (arrayMissionItem[i] && missions->GetMissionClaim(static_cast<int>(i)))
      arrayMissionItem[i]->transform()->SetAsLastSibling();
}

void HomeMenuV2_TabMission::GetAllReward() {
  // A press with nothing to claim is neither counted nor tracked.
  if (listMissionItem.empty()) return;
  if (GameData* data = GameData::I()) {
    data->SetNumberGetAllMission(data->NumberGetAllMission() + 1);
    GameTracking::TrackingMission(data->NumberCliamMission(), data->NumberGoNowMission(),
                                  data->NumberGetAllMission());
  }
  // Each claim rebuilds the list; the rows claimable now are claimed, last first.
  const std::vector<engine::Ref<MissionItem>> rows = listMissionItem;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (*it) (*it)->ClaimCoin();
  Refresh();
}

void HomeMenuV2_TabMission::FlyCoin(engine::Vec3 from) {
  engine::Transform* target = GlobalInfo::coinBarMainTranform.get();
  // Over the page strip (which clips its pages), beside the coin bar.
  engine::Transform* coin =
      coinTemplate && target ? pool->Spawn(coinTemplate.get(), target->parent()) : nullptr;
  // Locked before the check below, so both ways out have to unlock: the early return here, or Land
  // later.
  GlobalInfo::lockUIHomeMenu.Invoke(true);
  if (!coin || !target) {
    // Nothing to fly: the coins land at once.
    GameData::OnCoinChanged.Invoke();
    UpdateSortMissionItem();
    GlobalInfo::lockUIHomeMenu.Invoke(false);
    if (coin) pool->Despawn(coin);
    return;
  }
  coin->gameObject()->SetActive(true);
  coin->SetAsLastSibling();
  coin->SetPosition(from);
  // Recorded before the tween starts, because Land ignores a coin it does not find here.
  flights_.emplace_back(coin);
  engine::Ref<HomeMenuV2_TabMission> self = this;
  engine::Ref<engine::Transform> flying = coin;
  engine::Tweens::Move(coin, target->position(), kCoinFlightSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, flying] {
        if (self && flying) self->Land(flying.get());
      });
}

void HomeMenuV2_TabMission::Land(engine::Transform* coin) {
  auto it =
      std::find_if(flights_.begin(), flights_.end(),
                   [coin](const engine::Ref<engine::Transform>& f) { return f.get() == coin; });
  // This makes landing happen once per flight: a second call for the same coin sends no event and
  // despawns nothing.
  if (it == flights_.end()) return;
  // Erased before the event goes out, so a listener that hides the page does not make OnDisable
  // land this coin again.
  flights_.erase(it);
  GameData::OnCoinChanged.Invoke();
  pool->Despawn(coin);
  UpdateSortMissionItem();
  GlobalInfo::lockUIHomeMenu.Invoke(false);
}

void HomeMenuV2_TabMission::OnDisable() {
  // Hidden mid-flight (the home screen closed): the coins land now, so the coin bar is told
  // and the home screen is never left locked.
  const std::vector<engine::Ref<engine::Transform>> flying = flights_;
  // Walks a copy, since Land erases from flights_.
  for (const auto& coin : flying)
    if (coin) {
      // Killed first, so the tween cannot go on moving a coin that is back in the pool.
      engine::Tweens::Kill(coin.get());
      Land(coin.get());
    }
  // Drops the entries whose coin was already destroyed, which the loop skips.
  flights_.clear();
}
