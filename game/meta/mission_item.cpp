/*
 * Keeps one row of the missions page in step with the mission's saved state and handles its two
 * buttons. InitItem copies the mission's configuration, then Build works out everything visible
 * from that copy and the mission manager. Build also leaves indexStar and hasClaim behind, which
 * the button handlers act on, so they describe the row as last drawn. A claim ends in RefreshItem,
 * which moves the row on to its next star.
 */
#include "game/meta/mission_item.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/mission_manager.h"
#include "game/data/mission_rules.h"
#include "game/meta/home_tab_mission.h"
#include "game/meta/mission_go.h"
#include "game/meta/mission_row_rules.h"
#include "game/meta/mission_stars.h"

void MissionItem::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(localizeName, "TextName");
  b.Bind(localizeDescription, "TextDescription");
  b.Bind(textProgress, "Progress/TextProgress");
  b.Bind(rectLayoutProgress, "Progress/Mask/Fill");
  b.Bind(chooseObject, "Choose");
  // Cleared first so that binding again leaves four stars, not eight.
  arrayStar.clear();
  for (int i = 0; i < 4; ++i) b.Bind(arrayStar.emplace_back(), "Stars/Star_" + std::to_string(i));
  b.Bind(textAmountReward, "Reward/TextAmountReward");
  b.Bind(buttonGoNow, "ButtonGoNow");
  b.Bind(buttonClaim, "ButtonClaim");
  b.Bind(imageButtonClaim, "ButtonClaim");
  b.Bind(localizeButtonClaim, "ButtonClaim/Label");
  b.Bind(notifyObject, "Notify");
  b.Value("spriteStarNormal", spriteStarNormal);
  b.Value("spriteStarHasGet", spriteStarHasGet);
  b.Value("colorClaim", arrayColorButtonClaim[0]);
  b.Value("colorClaimed", arrayColorButtonClaim[1]);
  b.Value("posXDefault", posXDefault);
}

void MissionItem::Awake() {
  if (buttonClaim)
    ZelkFramework::SoundExt::AddClickListener(
        buttonClaim.get(), [this] { OnClaimButton(); }, this);
  if (buttonGoNow)
    ZelkFramework::SoundExt::AddClickListener(
        buttonGoNow.get(), [this] { UserGoNow(); }, this);
}

// Reads the configuration afresh on each call, so nameMission must be set before it.
void MissionItem::InitItem() {
  hasInfor = false;
  if (MissionManager* missions = MissionManager::I())
    if (const MissionInfor* info = missions::Info(missions->missionConfig, nameMission)) {
      missionInfor = *info;
      hasInfor = true;
    }
  if (localizeName) localizeName->SetTerm(hasInfor ? missionInfor.nameMission : std::string());
  Build();
}

// Looks the configuration up only while the row has no copy, for the case where the manager was
// not ready at InitItem. Later refreshes reuse the copy and read just the progress and claims
// anew.
void MissionItem::RefreshItem() {
  if (!hasInfor)
    if (MissionManager* missions = MissionManager::I())
      if (const MissionInfor* info = missions::Info(missions->missionConfig, nameMission)) {
        missionInfor = *info;
        hasInfor = true;
      }
  Build();
}

void MissionItem::Build() {
  MissionManager* missions = MissionManager::I();
  const StarInfor* star = nullptr;
  if (missions && hasInfor) {
    // Chosen again on each build: once star 0 is claimed and star 1 is still in progress, the row
    // shows star 1.
    indexStar = mission_rows::ShownStar(missions->Data, missions->missionConfig, nameMission);
    // ShownStar also answers 0 for a mission without stars, so the index is checked before it is
    // used.
    if (indexStar >= 0 && static_cast<size_t>(indexStar) < missionInfor.starInfors.size())
      star = &missionInfor.starInfors[static_cast<size_t>(indexStar)];
  }
  if (!star) {
    // A mission the configuration lacks is shown empty and offers nothing.
    hasClaim = false;
    if (buttonGoNow) buttonGoNow->gameObject()->SetActive(false);
    if (buttonClaim) buttonClaim->gameObject()->SetActive(false);
    if (chooseObject) chooseObject->SetActive(false);
    if (notifyObject) notifyObject->SetActive(false);
    return;
  }
  if (localizeDescription) localizeDescription->SetTerm(star->descriptionStar);
  const int progress = missions->GetValueListProgress(nameMission, indexStar);
  const int target = star->amountProgress;
  if (textProgress) textProgress->SetText(mission_rows::ProgressText(progress, target));
  amountReward = star->amountReward;
  if (textAmountReward) textAmountReward->SetText(std::to_string(amountReward));
  SetProgress(std::min(progress, target), target);

  // Progress alone decides which button is visible, so exactly one of the two shows. Progress 5 of
  // 5 shows the claim button, 4 of 5 the go-now button.
  hasClaim = progress >= target;
  if (buttonGoNow) buttonGoNow->gameObject()->SetActive(!hasClaim);
  if (buttonClaim) buttonClaim->gameObject()->SetActive(hasClaim);

  const bool allClaimed = missions->hasGetAllRewardMission(nameMission);
  // Written only when the stored flag differs, so an ordinary refresh changes nothing in it.
  if (missions->GetMissionClaim(static_cast<int>(nameMission)) != allClaimed)
    missions->UpdateMissionClaim(static_cast<int>(nameMission), allClaimed);
  // Must stay below the button switch. A finished mission keeps its claim button, disabled and
  // labelled as claimed; cleared earlier, hasClaim would bring the go-now button back.
  if (allClaimed) hasClaim = false;
  if (imageButtonClaim) imageButtonClaim->SetColor(arrayColorButtonClaim[allClaimed ? 1 : 0]);
  if (buttonClaim) buttonClaim->SetInteractable(!allClaimed);
  if (localizeButtonClaim) localizeButtonClaim->SetTerm(allClaimed ? "TXT_CLAIMED" : "TXT_CLAIM1");
  // The highlight and the badge mark a star to claim, not a mission done.
  if (chooseObject) chooseObject->SetActive(hasClaim);
  if (notifyObject) notifyObject->SetActive(hasClaim);
  ShowMissionStars(arrayStar, missions->Data, nameMission, spriteStarNormal, spriteStarHasGet);
}

void MissionItem::SetProgress(int progress, int limitProgress) {
  if (!rectLayoutProgress) return;
  rectLayoutProgress->SetAnchoredPosition(
      {mission_rows::BarX(progress, limitProgress, posXDefault), 0});
}

void MissionItem::OnClaimButton() {
  // hasClaim is false for a finished or unconfigured mission, so a click there is neither counted
  // nor paid.
  if (!hasClaim) return;
  mission_go::TrackTap(mission_go::Tap::Claim);
  ClaimCoin();
}

void MissionItem::ClaimCoin() {
  MissionManager* missions = MissionManager::I();
  GameData* data = GameData::I();
  HomeMenuV2_TabMission* page = HomeMenuV2_TabMission::I.get();
  // Claimed meanwhile in the mission popup: nothing is paid twice.
  const int32_t coins = missions && data ? missions->ClaimStar(nameMission, indexStar) : 0;
  // A positive amount implies that data is not null, since the line above gives 0 without it.
  if (coins > 0) {
    // Paid now; the coin's landing tells the coin bar.
    data->AddCoinWithoutEvent(coins);
    spdlog::info("missions: {} star {} claimed, +{} coins", missions::Name(nameMission), indexStar,
                 coins);
    if (page && buttonClaim) page->FlyCoin(buttonClaim->transform()->position());
  }
  // Runs even when nothing was paid, so a row left stale by a claim in the popup corrects itself.
  RefreshItem();
  if (page) page->UpdateMissionHasClaim();
}

void MissionItem::UserGoNow() {
  mission_go::TrackTap(mission_go::Tap::GoNow);
  // The star matters for Tutorial and Master, whose chapter depends on it.
  mission_go::GoNow(nameMission, indexStar);
}
