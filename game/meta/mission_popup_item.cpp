/*
 * Fills one popup row from a queue entry and passes its clicks on to the popup. InitItem copies
 * the entry, then takes live progress and claim state from the mission manager, so the row shows
 * the present state and not that of the moment it was queued. Payment is left to the owner's
 * onClaim, which may call ShowClaimable to turn the row down.
 */
#include "game/meta/mission_popup_item.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/mission_manager.h"
#include "game/meta/mission_row_rules.h"
#include "game/meta/mission_stars.h"

void MissionPopupItem::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonItem, "");
  b.Bind(buttonClaim, "ButtonClaim");
  b.Bind(localizeButtonClaim, "ButtonClaim/Label");
  b.Bind(localizeName, "TextName");
  b.Bind(localizeDescription, "TextDescription");
  b.Bind(textProgress, "TextProgress");
  b.Bind(textAmountReward, "Reward/TextAmountReward");
  arrayStar.clear();
  for (int i = 0; i < 4; ++i) b.Bind(arrayStar.emplace_back(), "Stars/Star_" + std::to_string(i));
  b.Value("spriteStarNormal", spriteStarNormal);
  b.Value("spriteStarHasGet", spriteStarHasGet);
}

void MissionPopupItem::Awake() {
  // The listeners are added once, while the callbacks are looked up at each click. The popup can
  // therefore set them after the row has been spawned, and again when the row is reused.
  if (buttonClaim)
    ZelkFramework::SoundExt::AddClickListener(
        buttonClaim.get(),
        [this] {
          if (onClaim) onClaim(*this);
        },
        this);
  if (buttonItem)
    ZelkFramework::SoundExt::AddClickListener(
        buttonItem.get(),
        [this] {
          if (onTap) onTap(*this);
        },
        this);
}

void MissionPopupItem::InitItem(const MissionPoupInfor& entry) {
  missionInfor = entry.missionInfor;
  indexStar = entry.indexStar;
  amountReward = entry.amountReward;
  nameMission = entry.missionInfor.enumName;
  if (localizeName) localizeName->SetTerm(missionInfor.nameMission);
  const auto star = static_cast<size_t>(indexStar);
  // A negative index is ruled out before the converted value counts; as size_t, -1 would be huge.
  const StarInfor* info = indexStar >= 0 && star < missionInfor.starInfors.size()
                              ? &missionInfor.starInfors[star]
                              : nullptr;
  MissionManager* missions = MissionManager::I();
  if (info) {
    if (localizeDescription) localizeDescription->SetTerm(info->descriptionStar);
    const int progress = missions ? missions->GetValueListProgress(nameMission, indexStar) : 0;
    if (textProgress)
      textProgress->SetText(mission_rows::ProgressText(progress, info->amountProgress));
    // The configured amount wins; the entry's own amount stays only when the star is not in the
    // configuration.
    amountReward = info->amountReward;
  }
  if (textAmountReward) textAmountReward->SetText(std::to_string(amountReward));
  if (missions)
    ShowMissionStars(arrayStar, missions->Data, nameMission, spriteStarNormal, spriteStarHasGet);
  // Without a mission manager the claim stays disabled.
  ShowClaimable(missions && missions->IsStarClaimable(nameMission, indexStar));
}

void MissionPopupItem::ShowClaimable(bool claimable) {
  if (buttonClaim) buttonClaim->SetInteractable(claimable);
  if (localizeButtonClaim) localizeButtonClaim->SetTerm(claimable ? "TXT_CLAIM1" : "TXT_CLAIMED");
}
