/*
 * Builds the objects of the erase mode under one root and wires them into its controller, which is
 * returned. BuildStrokeWorld makes the parts shared with other stroke modes; the two painters for
 * the cover, the circles' holder and template, and the eraser's middle are added here. The
 * controller comes after the objects it refers to: HandTo fills the shared references, then the
 * assignments below it fill the rest.
 */
#include "game/gameplay/modes/erase/erase_world.h"

#include "engine/paint/paint_renderer.h"
#include "engine/paint/painter.h"
#include "engine/physics2d/collider2d.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/erase/erase_mode_controller.h"
#include "game/gameplay/modes/stroke/stroke_world.h"

using engine::GameObject;

BaseModeController* BuildEraseWorld(GameObject* inGame) {
  GameObject* root = GameObject::Create("EraseModeController", inGame);
  StrokeWorld world =
      BuildStrokeWorld(root, {"Sprites/hand_eraser", kEraserMiddle, "RubSound", "Sounds/rub"});

  // What shows the cover: the whole cover, faded out at each touch-down, under the one the
  // eraser rubs away.
  GameObject* transparent = GameObject::Create("Transparent", root);
  GameObject* underObject = GameObject::Create("CoverUnderlay", transparent);
  auto* under = underObject->AddComponent<engine::Painter>();
  auto* underRenderer = underObject->AddComponent<engine::PaintRenderer>();
  underRenderer->painter = under;
  underRenderer->sortingOrder = kOrderCoverUnderlay;
  underRenderer->SetEnabled(false);
  GameObject* coverObject = GameObject::Create("Cover", transparent);
  auto* painter = coverObject->AddComponent<engine::Painter>();
  auto* coverRenderer = coverObject->AddComponent<engine::PaintRenderer>();
  coverRenderer->painter = painter;
  coverRenderer->sortingOrder = kOrderCover;

  GameObject* circles = GameObject::Create("Colliders", root);
  GameObject* circleTemplate = GameObject::Create("ColliderTemplate", root);
  circleTemplate->SetLayer(kDrawColliderLayer);
  circleTemplate->AddComponent<engine::CircleCollider2D>();
  circleTemplate->SetActive(false);

  // The eraser's middle is the hand's pivot: what the player sees rubbing is what counts.
  GameObject* center = GameObject::Create("EraseCenter", world.hand);
  // EraseCenter is a child of the hand, so it is parked along with it.
  world.hand->transform()->SetPosition(EraseModeController::kHandPark);

  auto* erase = root->AddComponent<EraseModeController>();
  world.HandTo(*erase);
  // HandTo leaves the brush alone, so without this the base class's dot brush would stay.
  // SetUpPainter reads the name, so it must be set before that runs.
  erase->DrawSprite = "Sprites/erase_brush";
  erase->paintManager = painter;
  erase->coverUnderlay = under;
  erase->coverUnderlayRenderer = underRenderer;
  erase->colliderContainer = circles->transform();
  erase->colliderTemplate = circleTemplate;
  // A mask with one bit set, while SetLayer above takes the layer's index; both must come from the
  // same constant.
  erase->drawColliderLayer = 1u << kDrawColliderLayer;
  erase->transparent = transparent;
  erase->EraseCenter = center->transform();
  return erase;
}
