// One row of the missions page: a mission's title, the star it shows with its task, progress
// and coins, its stars, and a claim or go-now button. A claim pays at once and flies a coin to
// the home coin bar.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "game/data/mission_config.h"

namespace engine::ui {
class Button;
class Image;
class LocalizedText;
class RectTransform;
class Text;
}  // namespace engine::ui

class MissionItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  NameMission nameMission = NameMission::SpecialGift;  // set by the page
  engine::Ref<engine::ui::LocalizedText> localizeName;
  engine::Ref<engine::ui::Text> textProgress;
  engine::Ref<engine::ui::LocalizedText> localizeDescription;
  engine::Ref<engine::GameObject> chooseObject;
  std::vector<engine::Ref<engine::ui::Image>> arrayStar;
  engine::Ref<engine::ui::Text> textAmountReward;
  engine::Ref<engine::ui::Button> buttonGoNow;
  engine::Ref<engine::ui::Button> buttonClaim;
  // [0] claimable, [1] every star claimed.
  std::array<engine::Color, 2> arrayColorButtonClaim{engine::Color::White(),
                                                     engine::Color::White()};
  engine::Sprite spriteStarNormal;
  engine::Sprite spriteStarHasGet;
  engine::Ref<engine::ui::RectTransform> rectLayoutProgress;
  bool hasClaim = false;
  engine::Ref<engine::ui::Image> imageButtonClaim;
  engine::Ref<engine::GameObject> notifyObject;
  engine::Ref<engine::ui::LocalizedText> localizeButtonClaim;
  int32_t amountReward = 0;
  int32_t indexStar = 0;
  MissionInfor missionInfor;
  bool hasInfor = false;
  float posXDefault = 385.0f;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;

  void InitItem();
  void RefreshItem();
  // Pays the shown star at once (when it is claimable) and flies a coin to the coin bar.
  void ClaimCoin();
  void UserGoNow();
  void SetProgress(int progress, int limitProgress);

 private:
  void Build();
  void OnClaimButton();
};
