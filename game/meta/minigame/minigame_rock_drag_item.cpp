/*
 * Turns a touch on a loose piece into a reveal, a return or a removal. Awake wires the touch
 * callbacks, and each selection update judges the piece's distance from posDefault against
 * limitDrag. A small drag changes only the drawn skin, which Deselect can undo; a long one goes
 * through TakeOff, which records the loss and either opens the next turn or wins the level.
 */
#include "game/meta/minigame/minigame_rock_drag_item.h"

#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/minigame/minigame_hud.h"
#include "game/meta/minigame/minigame_rock_controller.h"
#include "game/meta/minigame/minigame_rules.h"

namespace {
// The pieces' SVGs are drawn at the skeleton's scale: 1024 picture pixels to 6 world units.
constexpr float kPiecePixelsPerUnit = 1024.0f / 6.0f;
}  // namespace

void MinigameRockDragItem::Awake() {
  if (!imageItem) imageItem = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!imageItem) imageItem = gameObject()->AddComponent<engine::SpriteRenderer>();
  if (!gameObject()->GetComponent<engine::BoxCollider2D>())
    gameObject()->AddComponent<engine::BoxCollider2D>();
  tapSelectable = gameObject()->AddComponent<engine::TouchSelectable>();
  tapSelectable->onSelect = [this](int finger) { OnClick(finger); };
  tapSelectable->onSelectUpdate = [this](int finger) { OnSelectUpdate(finger); };
  tapSelectable->onDeselect = [this] { Deselect(); };
  dragTranslator = gameObject()->AddComponent<engine::DragTranslate>();
  dragTranslator->selectable = tapSelectable;
  dragTranslator->damping = Dampening;
  dragTranslator->lockX = isLockX;
  dragTranslator->lockY = isLockY;
}

void MinigameRockDragItem::InitItem() {
  hasRemoveSkin = false;
  // Undoes the disabling that TakeOff applies to the underwear.
  if (tapSelectable) tapSelectable->set_enabled(true);
  if (auto* c = MinigameRockController::I()) skinInfor = c->OutfitOf(hasBoy);
  // Only the outer pieces get their picture and resting place from the outfit; the underwear keeps
  // the ones it already has.
  if (skinInfor && imageItem &&
      (typeSkin == skinCharacter::shirt || typeSkin == skinCharacter::trousers)) {
    const bool shirt = typeSkin == skinCharacter::shirt;
    imageItem->sprite = engine::Sprite::Load(
        shirt ? skinInfor->spriteShirt : skinInfor->spriteTrousers, kPiecePixelsPerUnit);
    posDefault = shirt ? skinInfor->posShirt : skinInfor->posTrousers;
  }
  if (imageItem) {
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>())
      box->size = imageItem->sprite.size();
    engine::Tweens::Kill(imageItem.get());
  }
  SetOpaque(false);
  transform()->SetLocalPosition(posDefault);
  gameObject()->SetActive(true);
}

// Only alpha changes: a resting piece stays active behind its invisible picture, so a touch can
// still find it.
void MinigameRockDragItem::SetOpaque(bool opaque) {
  if (!imageItem) return;
  engine::Color c = imageItem->color;
  c.a = opaque ? 1.0f : 0.0f;
  imageItem->color = c;
}

// Measured in the local xy plane. From a rest at 0, 0 a piece at 0.9, 1.2 is 1.5 away, past the
// default limitDrag of 1.2.
float MinigameRockDragItem::DistanceFromRest() const {
  const engine::Vec3 p = transform()->localPosition();
  return engine::Vec2::Distance({p.x, p.y}, {posDefault.x, posDefault.y});
}

void MinigameRockDragItem::Replace() { transform()->SetLocalPosition(posDefault); }

void MinigameRockDragItem::OnClick(int /*finger*/) {
  if (auto* c = MinigameRockController::I()) c->StopTutorialMiniGame(hasBoy);
}

void MinigameRockDragItem::Reveal() {
  if (imageItem) engine::Tweens::Kill(imageItem.get());
  SetOpaque(true);
  if (auto* c = MinigameRockController::I()) c->RemoveSkin(typeSkin, hasBoy);
  hasRemoveSkin = true;
}

void MinigameRockDragItem::OnSelectUpdate(int /*finger*/) {
  switch (minigame::DragStageAt(DistanceFromRest(), limitDrag)) {
    case minigame::DragStage::Rest:
      return;
    case minigame::DragStage::Reveal:
      Reveal();
      return;
    case minigame::DragStage::Off:
      TakeOff();
      return;
  }
}

void MinigameRockDragItem::TakeOff() {
  // A fast drag can jump from rest to off between two updates and skip the reveal.
  if (!hasRemoveSkin) Reveal();
  auto* c = MinigameRockController::I();
  // Recorded before NewTurn below, which would otherwise dress the opponent in the lost piece
  // again.
  if (c) c->SetSkinHas(typeSkin, hasBoy, false);
  if (MinigameHud::current) MinigameHud::current->UnlockUI();
  if (typeSkin == skinCharacter::shirt || typeSkin == skinCharacter::trousers) {
    PlayGameSound(&ZelkFramework::SoundController::level_complete1);
    SetOpaque(false);
    if (tapSelectable) tapSelectable->Deselect();
    gameObject()->SetActive(false);
    if (c) c->NewTurn();
    if (MinigameHud::current) MinigameHud::current->ShowTutorial(true);
    return;
  }
  // Further updates of the same drag must not take the underwear off twice.
  if (tapSelectable) tapSelectable->set_enabled(false);
  if (c) c->ShowWin(hasBoy);
}

void MinigameRockDragItem::Deselect() {
  // At limitDrag or beyond the piece is not brought back. Let go at 1.0 with the default limit of
  // 1.2, it returns to rest.
  if (DistanceFromRest() >= limitDrag) return;
  if (auto* c = MinigameRockController::I()) c->ReplaceSkin(typeSkin, hasBoy);
  Replace();
  if (imageItem) engine::Tweens::Kill(imageItem.get());
  SetOpaque(false);
  hasRemoveSkin = false;
}
