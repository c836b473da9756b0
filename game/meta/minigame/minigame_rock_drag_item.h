// One loose clothing piece over a character: transparent while it rests; the player drags it
// off the opponent after winning a turn (a little reveals the body beneath, a release returns
// it, far enough takes it off), and the player's own pieces fly off when a turn is lost.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/input/touch_gestures.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/minigame_skin_config.h"
#include "game/gameplay/minigame_link.h"

class MinigameRockDragItem : public engine::Behaviour {
 public:
  float Dampening = 25.0f;
  bool isLockX = false;
  bool isLockY = false;
  engine::Ref<engine::TouchSelectable> tapSelectable;
  engine::Ref<engine::DragTranslate> dragTranslator;
  skinCharacter typeSkin = skinCharacter::shirt;
  bool hasBoy = false;
  engine::Vec3 posDefault{};  // resting local position
  engine::Ref<engine::SpriteRenderer> imageItem;
  float limitDrag = 1.2f;
  bool hasRemoveSkin = false;
  const SkinInfor* skinInfor = nullptr;

  void Awake() override;
  void InitItem();
  // Back to the resting position.
  void Replace();
  void OnClick(int finger);
  void OnSelectUpdate(int finger);
  void Deselect();

  // The piece's picture: opaque while it is being taken off, else transparent.
  void SetOpaque(bool opaque);
  float DistanceFromRest() const;

 private:
  void Reveal();
  void TakeOff();
};
