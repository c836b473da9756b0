/*
 * Assembles the duel's object tree in code: a root with the skeleton and, for each character, a
 * clothing layer holding three pieces and a hint hand. BuildMinigameWorld makes these parts first,
 * then joins them on the controller and hands the root to the level manager. The root, the layers
 * and the hands all start inactive, so building the world shows nothing.
 */
#include "game/meta/minigame/minigame_world.h"

#include "engine/core/object.h"
#include "engine/motion/animator.h"
#include "engine/physics2d/collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/data/minigame_skin_config.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"
#include "game/meta/minigame/minigame_rock_controller.h"

namespace {
// The duel stands a little above the middle, clear of the pick buttons.
constexpr engine::Vec3 kWorldOrigin{0, 0.4f, 0};
// Higher orders draw on top: the pieces cover the skeleton, and the hand covers the pieces.
constexpr int kOrderSkeleton = 0;
constexpr int kOrderPieces = 5;
constexpr int kOrderHand = 8;
// The hand a little smaller than the level's, beside the duel's figures.
constexpr float kHandScale = 0.8f;
// How far a piece is dragged before it comes off.
constexpr float kLimitDrag = 1.2f;

// Makes a draggable piece: a sprite, a box collider and the drag item that ties them to a
// character. A null `underwear`, as for shirt and trousers, leaves the piece without a sprite or a
// resting position of its own; otherwise both come from the config. The returned item belongs to
// its object, not to the caller.
MinigameRockDragItem* MakePiece(engine::GameObject* layer, const char* name, skinCharacter type,
                                bool boy, const MinigameUnderwearPiece* underwear) {
  engine::GameObject* go = engine::GameObject::Create(name, layer);
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->sortingOrder = kOrderPieces;
  go->AddComponent<engine::BoxCollider2D>();
  auto* item = go->AddComponent<MinigameRockDragItem>();
  item->imageItem = sprite;
  item->typeSkin = type;
  item->hasBoy = boy;
  item->limitDrag = kLimitDrag;
  if (underwear) {
    sprite->sprite = engine::Sprite::Load(underwear->sprite, 1024.0f / 6.0f);
    item->posDefault = underwear->pos;
  }
  return item;
}

// The drag hint's hand: its object goes to the chosen piece, and its states move the art (a
// child, its pivot at the fingertip) from there.
engine::Animator* MakeHand(engine::GameObject* layer) {
  engine::GameObject* hand = engine::GameObject::Create("DragHand", layer);
  hand->transform()->SetLocalScale({kHandScale, kHandScale, 1});
  engine::GameObject* art = engine::GameObject::Create("Art", hand);
  auto* sprite = art->AddComponent<engine::SpriteRenderer>();
  sprite->sortingOrder = kOrderHand;
  sprite->sprite = HandSprite("Sprites/hand_point", kFingerTip);
  auto* animator = hand->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Load(kMinigameHandAnimator));
  hand->SetActive(false);
  return animator;
}

// Builds one character's layer. `boy` picks the object names, the side marked on the layer and its
// pieces, and the underwear entry of the config, so these can't get out of step.
MinigameRockCharacterItem* MakeCharacter(engine::GameObject* root, bool boy,
                                         const MinigameRockSkinConfig& config) {
  const char* who = boy ? "Boy" : "Girl";
  engine::GameObject* layer = engine::GameObject::Create(boy ? "BoyClothes" : "GirlClothes", root);
  auto* item = layer->AddComponent<MinigameRockCharacterItem>();
  item->hasBoy = boy;
  const std::string prefix(who);
  item->shirtObject =
      MakePiece(layer, (prefix + "_Shirt").c_str(), skinCharacter::shirt, boy, nullptr);
  item->trousersObject =
      MakePiece(layer, (prefix + "_Trousers").c_str(), skinCharacter::trousers, boy, nullptr);
  item->underWearObject =
      MakePiece(layer, (prefix + "_Underwear").c_str(), skinCharacter::underwear, boy,
                boy ? &config.underwearBoy : &config.underwearGirl);
  item->animatorHand = MakeHand(layer);
  // Hidden until a throw is lost: TurnUnlock::loserIsBoy tells which of the two layers is to show.
  layer->SetActive(false);
  return item;
}
}  // namespace

MinigameRockController* BuildMinigameWorld(LevelManager* levels) {
  engine::GameObject* parent = levels && levels->inGame ? levels->inGame.get() : nullptr;
  engine::GameObject* root = engine::GameObject::Create("MinigameRock", parent);
  // A local position, so the duel moves along with the in-game root it hangs under.
  root->transform()->SetLocalPosition(kWorldOrigin);
  engine::GameObject* skeletonObject = engine::GameObject::Create("Skeleton", root);
  auto* view = skeletonObject->AddComponent<engine::SkeletonAnimation>();
  view->sortingOrder = kOrderSkeleton;

  // Loaded before the characters, since their underwear pieces are filled from it.
  MinigameRockSkinConfig config = LoadMinigameRockSkinConfig();
  MinigameRockCharacterItem* boy = MakeCharacter(root, true, config);
  MinigameRockCharacterItem* girl = MakeCharacter(root, false, config);

  // Added last, so that its wake finds the view and the layers in place.
  root->SetActive(false);
  auto* controller = root->AddComponent<MinigameRockController>();
  // These links are set while the root is still inactive, so they are in place before the duel is
  // first shown.
  controller->skeletonMinigameRocks = view;
  controller->characterItemBoy = boy;
  controller->characterItemGirl = girl;
  // `config` is moved from here and must not be read afterwards, which is why the skeleton path
  // below is taken from the controller's copy. Both characters are built by now and keep no
  // reference to it.
  controller->skinConfig = std::move(config);
  if (!controller->skinConfig.skeleton.empty())
    view->SetSkeletonDataPath(controller->skinConfig.skeleton);
  // Without a manager the world is still built and returned, but the caller is then the one that
  // has to keep track of it.
  if (levels) levels->minigameRockController = root;
  return controller;
}
