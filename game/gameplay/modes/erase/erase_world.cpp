#include "game/gameplay/modes/erase/erase_world.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/paint/paint_renderer.h"
#include "engine/paint/painter.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/gameplay/hint_line_scroll_offset.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/erase/erase_mode_controller.h"
#include "game/gameplay/my_input_controller.h"

using engine::GameObject;

BaseModeController* BuildEraseWorld(GameObject* inGame) {
  GameObject* root = GameObject::Create("EraseModeController", inGame);

  GameObject* picture = GameObject::Create("Skeleton", root);
  auto* skeleton = picture->AddComponent<engine::SkeletonAnimation>();
  skeleton->sortingOrder = kOrderPicture;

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

  GameObject* hintObject = GameObject::Create("HintLine", root);
  auto* hint = hintObject->AddComponent<engine::LineRenderer>();
  StyleHintLine(*hint);
  auto* scroll = hintObject->AddComponent<HintLineScrollOffset>();
  scroll->Line = hint;

  GameObject* regionObject = GameObject::Create("DrawRegion", root);
  regionObject->SetLayer(kDrawRegionLayer);
  auto* region = regionObject->AddComponent<engine::PolygonCollider2D>();

  GameObject* circles = GameObject::Create("Colliders", root);
  GameObject* circleTemplate = GameObject::Create("ColliderTemplate", root);
  circleTemplate->SetLayer(kDrawColliderLayer);
  circleTemplate->AddComponent<engine::CircleCollider2D>();
  circleTemplate->SetActive(false);

  GameObject* handObject = GameObject::Create("Hand", root);
  auto* handArt = handObject->AddComponent<engine::SpriteRenderer>();
  handArt->sprite = HandSprite("Sprites/hand_eraser", kEraserMiddle);
  handArt->sortingOrder = kOrderPenHand;
  // The eraser's middle is the hand's pivot: what the player sees rubbing is what counts.
  GameObject* center = GameObject::Create("EraseCenter", handObject);

  GameObject* cameraObject = GameObject::Create("SecondCamera", root);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->cullingMask = 1u << kInkLayer;
  camera->backgroundColor = engine::Color::Clear();
  camera->depth = -1;

  GameObject* canvasObject = GameObject::Create("DrawCanvas", root);
  auto* canvasImage = canvasObject->AddComponent<engine::SpriteRenderer>();
  canvasImage->sortingOrder = kOrderInk;

  GameObject* soundObject = GameObject::Create("RubSound", root);
  auto* sound = soundObject->AddComponent<engine::AudioSource>();
  sound->clip = engine::AudioClip::Load("Sounds/rub");
  sound->loop = true;

  auto* input = root->AddComponent<MyInputController>();
  auto* erase = root->AddComponent<EraseModeController>();
  erase->DrawSprite = "Sprites/erase_brush";
  erase->paintManager = painter;
  erase->coverUnderlay = under;
  erase->coverUnderlayRenderer = underRenderer;
  erase->skeleton = skeleton;
  erase->drawRegion = region;
  erase->drawRegionLayer = 1u << kDrawRegionLayer;
  erase->colliderContainer = circles->transform();
  erase->colliderTemplate = circleTemplate;
  erase->drawColliderLayer = 1u << kDrawColliderLayer;
  erase->myInputController = input;
  erase->hintLineRenderer = hint;
  erase->secondCamera = camera;
  erase->drawCanvas = canvasObject;
  erase->drawCanvasImage = canvasImage;
  erase->transparent = transparent;
  erase->drawSound = sound;
  erase->hand = handObject->transform();
  erase->EraseCenter = center->transform();
  handObject->transform()->SetPosition(EraseModeController::kHandPark);
  handObject->SetActive(false);
  return erase;
}
