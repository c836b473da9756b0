// The top bar of an unlocked floor: its whole coins, its rate, its characters owned, the claim,
// booster and double-coin buttons, and a guide that invites the player to buy more characters.
// While the floor holds a whole coin it keeps a character coin on one of its characters.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class FloorController;
struct FloorConfig;

class FloorTopBar : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::GameObject> notify;
  engine::Ref<engine::ui::Text> textFloorCoin, textCoinSpeed, textCharacterCount;
  engine::Color colorClaimOn = engine::Color::White();
  engine::Color colorClaimOff{0.7f, 0.7f, 0.7f, 1};
  engine::Ref<engine::ui::Button> buttonClaim;
  engine::Ref<engine::GameObject> claimParticle;
  engine::Ref<engine::GameObject> upSpeedParticle;
  engine::Ref<engine::ui::Image> upSpeedAvatar;
  engine::Ref<engine::ui::Image> imgButton;
  engine::Ref<engine::ui::Button> buttonBooster;
  engine::Ref<engine::ui::Image> imgBgCoinSpeed;
  engine::Ref<engine::ui::Button> buttonX2Coin;
  engine::Ref<engine::GameObject> upSpeedGuide;
  engine::Ref<engine::Animator> animUpSpeedGuides;  // its states "Show" and "Hide"
  engine::Ref<engine::ui::RectTransform> rectLayoutCharacterIcon, rectLayoutCoinIcon;
  engine::Ref<FloorController> controller;
  bool _isCreated = false;
  bool isFullCharacter = false;
  engine::Color activeColor{1, 0.79f, 0.24f, 1};

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int floorId() const;
  void OnInfoChanged(int floorId);
  void OnEndBoosterTime(int floorId);
  void UpdateBoosterState();
  void UpdateTextCoin();
  void SaveFloor();
  void StartGuide();
  // The double-coin reward's count-up: the pool already holds the doubled coins, so only the
  // number counts, from `from` up to the pool, before the claim button takes them.
  void X2Coin(int32_t from);
  // The shown number counts from `from` up to the pool's whole coins after `delay` in
  // `seconds`, then `done` runs.
  void CountUp(int32_t from, float delay, float seconds, std::function<void()> done);
  bool IsCountingUp() const { return countUp_ >= 0; }

  engine::Routine UpSpeedAnim();

 private:
  void PlaceIcons();
  void ShowCoins(int32_t coins);
  int32_t countUp_ = -1;
  engine::TweenHandle x2_;
  engine::Subscription infoSub_, boosterSub_;
  engine::RoutineHandle guide_;
};
