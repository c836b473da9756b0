/*
 * Strips and restores one character's clothes as the duel goes on. A lost turn starts the delayed
 * strip, which picks a piece, updates the controller's flags and skin, flies the piece sideways
 * and then either ends the level or opens the next turn. The worn flags are shared with the
 * controller, which reads them whenever it dresses the skeleton.
 */
#include "game/meta/minigame/minigame_rock_character_item.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "game/data/minigame_skin_config.h"
#include "game/gameplay/game_sound.h"
#include "game/meta/minigame/minigame_hud.h"
#include "game/meta/minigame/minigame_rock_controller.h"
#include "game/meta/minigame/minigame_rules.h"

MinigameRockDragItem* MinigameRockCharacterItem::Piece(skinCharacter piece) const {
  switch (piece) {
    case skinCharacter::shirt:
      return shirtObject.get();
    case skinCharacter::trousers:
      return trousersObject.get();
    default:
      return underWearObject.get();
  }
}

void MinigameRockCharacterItem::InitCharacter() {
  hasShirt = hasTrousers = true;
  for (auto* p : {shirtObject.get(), trousersObject.get(), underWearObject.get()})
    if (p) p->InitItem();
  // InitItem activates the piece it resets, so the underwear has to be hidden after the loop, not
  // before.
  if (underWearObject) underWearObject->gameObject()->SetActive(false);
  if (animatorHand) animatorHand->gameObject()->SetActive(false);
}

engine::Routine MinigameRockCharacterItem::WaitRunAutoRemoveSkin(bool boy) {
  co_await engine::WaitForSeconds(0.25f);
  AutoRemoveSkin(boy);
}

void MinigameRockCharacterItem::AutoRemoveSkin(bool boy) {
  const skinCharacter piece =
      minigame::AutoStripPiece(hasShirt, hasTrousers, engine::Random::Range(0, 2) == 0);
  MinigameRockDragItem* item = Piece(piece);
  auto* c = MinigameRockController::I();
  // Without a piece object there is nothing to fly, but the turn still has to finish and unlock
  // the UI.
  if (!item) {
    StripDone(piece, boy);
    return;
  }
  if (piece == skinCharacter::underwear) item->gameObject()->SetActive(true);
  const engine::Vec3 from = item->transform()->position();
  const engine::Vec3 to{from.x + minigame::StripFlightX(piece, boy), from.y, from.z};
  item->SetOpaque(true);
  if (c) {
    c->SetSkinHas(piece, boy, false);
    c->RemoveSkin(piece, boy);
  }
  PlayGameSound(&ZelkFramework::SoundController::pen_fail);
  engine::Ref<MinigameRockDragItem> ref = item;
  engine::Ref<MinigameRockCharacterItem> self = this;
  engine::Tweens::Move(item->transform(), to, 1.0f).OnComplete([ref, self, piece, boy] {
    // A second passes before this runs, so both objects are tested again.
    if (ref) {
      ref->SetOpaque(false);
      ref->gameObject()->SetActive(false);
    }
    if (self) self->StripDone(piece, boy);
  });
}

void MinigameRockCharacterItem::StripDone(skinCharacter piece, bool boy) {
  // The unlock has to precede ShowLose, which puts the full blocker back up for the end of the
  // level.
  if (MinigameHud::current) MinigameHud::current->UnlockUIFull();
  auto* c = MinigameRockController::I();
  if (!c) return;
  if (piece == skinCharacter::underwear || piece == skinCharacter::underwear2) {
    c->ShowLose(boy);
    return;
  }
  c->NewTurn();
  if (MinigameHud::current) MinigameHud::current->ShowTutorial(true);
}

// The returned choice lets the caller play the stroke animation that matches the hand, so it is
// drawn even when there is no hand.
int MinigameRockCharacterItem::ShowTutorial() {
  const int choice = engine::Random::Range(0, 2);
  if (!animatorHand) return choice;
  animatorHand->gameObject()->SetActive(true);
  MinigameRockDragItem* piece = choice == 0 ? shirtObject.get() : trousersObject.get();
  if (piece) animatorHand->transform()->SetPosition(piece->transform()->position());
  animatorHand->Play(hasBoy ? kMinigameHandStateBoy : kMinigameHandStateGirl, -1, 0.0f);
  return choice;
}

void MinigameRockCharacterItem::StopTutorial() {
  if (animatorHand) animatorHand->gameObject()->SetActive(false);
}

void MinigameRockCharacterItem::ReplaceWhenUseHint() {
  for (auto* p : {shirtObject.get(), trousersObject.get(), underWearObject.get()})
    if (p) p->Replace();
}
