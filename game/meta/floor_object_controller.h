// A character or item of a floor, attached to its node of the floor's picture: an owned object
// idles on its own track and answers a tap with a random animation or a short walk; a locked
// one may carry a buy-more sign.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/tween.h"
#include "engine/ui/pointer_events.h"
#include "game/data/floor_configs.h"

namespace engine {
class SkeletonGraphic;
}

class CharacterCoin;
class FloorController;
struct FloorItemUnlockInfo;

class FloorObjectController : public engine::Behaviour, public engine::ui::PointerClickHandler {
 public:
  static constexpr float kWalkSpeed = 200;  // canvas units per second
  static constexpr float kSignSeconds = 0.3f;

  engine::Ref<FloorController> controller;
  engine::Ref<engine::SkeletonGraphic> skeleton;
  FloorItemConfig config;
  engine::Ref<engine::GameObject> buyMore;
  engine::Ref<engine::GameObject> clickRegion;
  bool _isBlockClick = false;
  engine::Vec2 _defaultAnchorPosition;
  bool _canMove = false;
  engine::Ref<engine::Transform> coinPos;
  engine::Ref<CharacterCoin> characterCoin;
  int _oldIndex = 0;

  void Awake() override;
  void Init(const FloorItemConfig& object, FloorController& floor);
  FloorItemUnlockInfo* unlockInfo() const;
  bool IsUnlocked() const;
  void EnableAnim();
  void AddCoinToCharacter(CharacterCoin& coin);
  void ShowBuyMore();
  void HideBuyMore(bool atOnce = false);
  void OnPointerClick(engine::ui::PointerEventData& e) override;
  // The tap, also from the character coin.
  void Tap();

  engine::Routine RunAction();

 private:
  void EndAction();
  bool walkWarned_ = false;
};
