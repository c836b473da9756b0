#include "game/gameplay/level_world.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/paint/paint_renderer.h"
#include "engine/paint/painter.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/gameplay/draw_mode_controller.h"
#include "game/gameplay/hint_line_scroll_offset.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/my_input_controller.h"
#include "game/gameplay/tutorial_manager.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// Where the pen tip and the fingertip lie in the hand images, from their top-left corner.
constexpr Vec2 kPenTip{0.047f, 0.911f};
constexpr Vec2 kFingerTip{0.147f, 0.050f};
// The hands' height in world units.
constexpr float kHandHeight = 1.3f;

engine::Sprite HandSprite(const char* path, Vec2 tipFromTopLeft) {
  engine::Sprite s = engine::Sprite::Load(path);
  if (s.nativeSize.y > 0) s.pixelsPerUnit = s.nativeSize.y / kHandHeight;
  s.pivot = {tipFromTopLeft.x, 1.0f - tipFromTopLeft.y};
  return s;
}

void BuildDrawMode(GameObject* inGame) {
  GameObject* root = GameObject::Create("DrawModeController", inGame);

  GameObject* picture = GameObject::Create("Skeleton", root);
  auto* skeleton = picture->AddComponent<engine::SkeletonAnimation>();
  skeleton->sortingOrder = kOrderPicture;

  GameObject* hintObject = GameObject::Create("HintLine", root);
  auto* hint = hintObject->AddComponent<engine::LineRenderer>();
  hint->sortingOrder = kOrderHintLine;
  hint->startWidth = hint->endWidth = 0.09f;
  hint->startColor = hint->endColor = engine::Color{0.949f, 0.4f, 0.353f, 1.0f};
  hint->texture = engine::Sprite::Load("Sprites/hint_dash");
  hint->textureMode = engine::LineTextureMode::Stretch;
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
}

TutorialManager* BuildTutorial(GameObject* parent) {
  GameObject* root = GameObject::Create("TutorialManager", parent);
  GameObject* hand = GameObject::Create("TutorialHand", root);
  // The first child carries the art, so the hand's own tap animation can move it.
  GameObject* art = GameObject::Create("Art", hand);
  GameObject* iconObject = GameObject::Create("Icon", art);
  auto* icon = iconObject->AddComponent<engine::SpriteRenderer>();
  icon->sortingOrder = kOrderTutorialHand;
  engine::Sprite point = HandSprite("Sprites/hand_point", kFingerTip);
  icon->sprite = point;
  hand->SetActive(false);

  auto* tutorial = root->AddComponent<TutorialManager>();
  tutorial->TutorialHand = hand;
  tutorial->TutorialIcon = icon;
  // Eraser and scanner art come with their modes; until then the pointing hand stands in.
  tutorial->TutorialInfos = {
      ToolInfo{point, 1, {}},
      ToolInfo{HandSprite("Sprites/hand_pen", kPenTip), 1, {}},
      ToolInfo{point, 1, {}},
  };
  return tutorial;
}

GameObject* BuildCompletionBurst(GameObject* parent) {
  GameObject* fx = GameObject::Create("fx_complete", parent);
  fx->transform()->SetPosition({0, 0.3f, 0});
  auto* ps = fx->AddComponent<engine::ParticleSystem>();
  ps->sortingOrder = kOrderFxComplete;
  ps->main.duration = 1.5f;
  ps->main.loop = false;
  ps->main.playOnAwake = false;
  ps->main.startLifetime = {0.7f, 1.2f};
  ps->main.startSpeed = {2.5f, 5.5f};
  ps->main.startSize = {0.12f, 0.26f};
  ps->main.startColor = engine::Color{1.0f, 0.79f, 0.24f, 1.0f};
  ps->main.gravityModifier = 0.35f;
  ps->main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
  ps->emission.rateOverTime = 0;
  ps->emission.bursts = {{0.0f, 48}, {0.25f, 24}};
  ps->shape.kind = engine::ParticleSystem::ShapeKind::Circle;
  ps->shape.radius = 0.4f;
  ps->overLifetime.colorEnabled = true;
  ps->overLifetime.endColor = engine::Color{1, 1, 1, 0};
  ps->overLifetime.sizeEnabled = true;
  ps->overLifetime.endSize = 0.3f;
  ps->texture = engine::Sprite::Load("Sprites/brush_dot");
  return fx;
}

}  // namespace

LevelManager* BuildLevelWorld(GameObject* parent) {
  GameObject* root = GameObject::Create("LevelManager", parent);
  GameObject* inGame = GameObject::Create("InGame", root);
  BuildDrawMode(inGame);
  GameObject* fx = BuildCompletionBurst(root);

  GameObject* maskObject = GameObject::Create("WhiteMask", root);
  auto* mask = maskObject->AddComponent<engine::SpriteRenderer>();
  // Larger than any portrait view of the 10-unit-high camera.
  mask->sprite = engine::Sprite::LoadSized("Sprites/white", {40, 40});
  mask->sortingOrder = kOrderWhiteMask;
  maskObject->SetActive(false);

  TutorialManager* tutorial = BuildTutorial(root);

  auto* levels = root->AddComponent<LevelManager>();
  levels->inGame = inGame;
  levels->fx_complete = fx;
  levels->whiteMask = mask;
  levels->tutorialManager = tutorial;
  return levels;
}
