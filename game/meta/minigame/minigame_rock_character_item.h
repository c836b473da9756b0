// One character's clothing layer: its three loose pieces and what it still wears. It strips the
// player's own character when a turn is lost and points a hand at the opponent's pieces.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/animator.h"
#include "game/meta/minigame/minigame_rock_drag_item.h"

class MinigameRockCharacterItem : public engine::Behaviour {
 public:
  bool hasShirt = true;
  bool hasTrousers = true;
  engine::Ref<MinigameRockDragItem> shirtObject;
  engine::Ref<MinigameRockDragItem> trousersObject;
  engine::Ref<MinigameRockDragItem> underWearObject;
  // The drag hint's hand (kMinigameHandStateBoy / Girl); may be none.
  engine::Ref<engine::Animator> animatorHand;
  bool hasBoy = false;

  void InitCharacter();
  // Strips one piece 0.25 s from now (started on this layer, which is shown).
  engine::Routine WaitRunAutoRemoveSkin(bool hasBoy);
  void AutoRemoveSkin(bool hasBoy);
  // Shows the hand over the shirt (0) or the trousers (1), chosen at random.
  int ShowTutorial();
  void StopTutorial();
  void ReplaceWhenUseHint();

  MinigameRockDragItem* Piece(skinCharacter piece) const;

 private:
  void StripDone(skinCharacter piece, bool hasBoy);
};
