// One row of the mission popup: a reached star with its mission's title, task, progress,
// stars and coins. Its claim button pays the star in place; a tap on the row goes to the
// missions page.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "game/data/mission_config.h"

namespace engine::ui {
class Button;
class Image;
class LocalizedText;
class Text;
}  // namespace engine::ui

class MissionPopupItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Button> buttonClaim;
  engine::Ref<engine::ui::Button> buttonItem;  // the row itself
  engine::Ref<engine::ui::LocalizedText> localizeButtonClaim;
  std::vector<engine::Ref<engine::ui::Image>> arrayStar;
  engine::Sprite spriteStarNormal;
  engine::Sprite spriteStarHasGet;
  engine::Ref<engine::ui::LocalizedText> localizeName;
  engine::Ref<engine::ui::LocalizedText> localizeDescription;
  engine::Ref<engine::ui::Text> textAmountReward;
  engine::Ref<engine::ui::Text> textProgress;
  int32_t amountReward = 0;
  int32_t indexStar = 0;
  MissionInfor missionInfor;
  NameMission nameMission = NameMission::SpecialGift;

  // What the popup does on a claim and on a tap of the row.
  std::function<void(MissionPopupItem&)> onClaim;
  std::function<void(MissionPopupItem&)> onTap;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void InitItem(const MissionPoupInfor& entry);
  // A star claimed meanwhile (on the missions page) shows as claimed and takes no claim.
  void ShowClaimable(bool claimable);
};
