#include "game/gameplay/modes/draw/draw_world.h"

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
#include "game/gameplay/modes/draw/draw_mode_controller.h"
#include "game/gameplay/my_input_controller.h"

using engine::GameObject;

BaseModeController* BuildDrawWorld(GameObject* inGame) {
  GameObject* root = GameObject::Create("DrawModeController", inGame);

  GameObject* picture = GameObject::Create("Skeleton", root);
  auto* skeleton = picture->AddComponent<engine::SkeletonAnimation>();
  skeleton->sortingOrder = kOrderPicture;

  GameObject* hintObject = GameObject::Create("HintLine", root);
  auto* hint = hintObject->AddComponent<engine::LineRenderer>();
  StyleHintLine(*hint);
  auto* scroll = hintObject->AddComponent<HintLineScrollOffset>();
  scroll->Line = hint;

  GameObject* regionObject = GameObject::Create("DrawRegion", root);
  regionObject->SetLayer(kDrawRegionLayer);
  auto* region = regionObject->AddComponent<engine::PolygonCollider2D>();

  GameObject* handObject = GameObject::Create("Hand", root);
  auto* handArt = handObject->AddComponent<engine::SpriteRenderer>();
  handArt->sprite = HandSprite("Sprites/hand_pen", kPenTip);
  handArt->sortingOrder = kOrderPenHand;

  GameObject* inkObject = GameObject::Create("Ink", root);
  inkObject->SetLayer(kInkLayer);
  auto* painter = inkObject->AddComponent<engine::Painter>();
  auto* inkRenderer = inkObject->AddComponent<engine::PaintRenderer>();
  inkRenderer->painter = painter;

  GameObject* cameraObject = GameObject::Create("SecondCamera", root);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->cullingMask = 1u << kInkLayer;
  camera->backgroundColor = engine::Color::Clear();
  camera->depth = -1;

  GameObject* canvasObject = GameObject::Create("DrawCanvas", root);
  auto* canvasImage = canvasObject->AddComponent<engine::SpriteRenderer>();
  canvasImage->sortingOrder = kOrderInk;

  GameObject* soundObject = GameObject::Create("PenSound", root);
  auto* sound = soundObject->AddComponent<engine::AudioSource>();
  sound->clip = engine::AudioClip::Load("Sounds/pen");
  sound->loop = true;

  auto* input = root->AddComponent<MyInputController>();
  auto* draw = root->AddComponent<DrawModeController>();
  draw->paintManager = painter;
  draw->skeleton = skeleton;
  draw->drawRegion = region;
  draw->drawRegionLayer = 1u << kDrawRegionLayer;
  draw->myInputController = input;
  draw->hintLineRenderer = hint;
  draw->secondCamera = camera;
  draw->drawCanvas = canvasObject;
  draw->drawCanvasImage = canvasImage;
  draw->drawSound = sound;
  draw->hand = handObject->transform();
  handObject->SetActive(false);
  return draw;
}
