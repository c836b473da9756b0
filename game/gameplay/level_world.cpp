/*
 * Builds the object tree of the level world in code: the parts of each mode, the win burst, the
 * white mask and the tutorial hand, with the level manager's component on the root.
 * BuildLevelWorld drives it and calls each mode row's buildWorld under a shared InGame object. The
 * parts are then handed to the manager as plain references. HandSprite and StyleHintLine give
 * hands and hint lines one common look.
 */
#include "game/gameplay/level_world.h"

#include "engine/motion/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/modes/mode_table.h"
#include "game/gameplay/tutorial_manager.h"

using engine::GameObject;

namespace {

// The hands' height in world units.
constexpr float kHandHeight = 1.3f;

// The hand's own animations: at rest, and the Word tutorial's tap of its art (the first child),
// looping.
std::shared_ptr<engine::AnimatorController> TutorialHandAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "TutorialHand";
  auto curve = [](engine::AnimatedProperty property, std::vector<std::pair<float, float>> keys) {
    // The curves find their target by the name "Art", so it must stay the same as the name of the
    // hand's child in BuildTutorial.
    return engine::AnimationCurve{"Art", property, std::move(keys)};
  };
  // Rest keys the same three properties as the tap, with their neutral values, so that going back
  // to it does not leave the art lowered or shrunk.
  engine::AnimationClip rest{"Idle",
                             0.1f,
                             true,
                             {curve(engine::AnimatedProperty::PositionY, {{0, 0}}),
                              curve(engine::AnimatedProperty::ScaleX, {{0, 1}}),
                              curve(engine::AnimatedProperty::ScaleY, {{0, 1}})}};
  // Within 0.25 s the art dips 0.12 units and shrinks to 0.9, is back at 0.4 s, and then holds
  // still until 0.9 s, which leaves a pause between two taps of the loop.
  engine::AnimationClip tap{
      TutorialManager::kWordTapState,
      0.9f,
      true,
      {curve(engine::AnimatedProperty::PositionY, {{0, 0}, {0.25f, -0.12f}, {0.4f, 0}, {0.9f, 0}}),
       curve(engine::AnimatedProperty::ScaleX, {{0, 1}, {0.25f, 0.9f}, {0.4f, 1}, {0.9f, 1}}),
       curve(engine::AnimatedProperty::ScaleY, {{0, 1}, {0.25f, 0.9f}, {0.4f, 1}, {0.9f, 1}})}};
  // Idle goes in first because the default state below is chosen by index 0.
  controller->AddState("Idle", controller->AddClip(std::move(rest)));
  controller->AddState(TutorialManager::kWordTapState, controller->AddClip(std::move(tap)));
  controller->defaultState = 0;
  return controller;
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
  // The hand's own tap animation; its states come with the modes that play them.
  auto* tapAnim = hand->AddComponent<engine::Animator>();
  tapAnim->SetController(TutorialHandAnimations());
  // Only the hand is switched off; the tutorial component sits on the root above it and stays
  // active.
  hand->SetActive(false);

  auto* tutorial = root->AddComponent<TutorialManager>();
  tutorial->TutorialHand = hand;
  tutorial->TutorialAnim = tapAnim;
  tutorial->TutorialIcon = icon;
  tutorial->TutorialInfos = {
      ToolInfo{HandSprite("Sprites/tool_eraser", kToolEraserMiddle), 1, {}},
      ToolInfo{HandSprite("Sprites/hand_pen", kPenTip), 1, {}},
      ToolInfo{HandSprite("Sprites/xray_tool", kFingerTip), 1, {}},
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
  // No steady emission: the two bursts make 48 + 24 = 72 particles. The last start at 0.25 s and
  // live at most 1.2 s, so they are gone at 1.45 s, inside the 1.5 s duration.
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

engine::Sprite HandSprite(const char* path, engine::Vec2 tipFromTopLeft) {
  engine::Sprite s = engine::Sprite::Load(path);
  // The scale follows from the image's own height: 260 pixels give 200 pixels per unit, so 260 /
  // 200 = 1.3 units. An image without a height keeps its scale, which avoids a zero value here.
  if (s.nativeSize.y > 0) s.pixelsPerUnit = s.nativeSize.y / kHandHeight;
  // Tips are measured from the top but the pivot counts from the bottom, so the fingertip's 0.050
  // becomes 0.950.
  s.pivot = {tipFromTopLeft.x, 1.0f - tipFromTopLeft.y};
  return s;
}

void StyleHintLine(engine::LineRenderer& line) {
  line.sortingOrder = kOrderHintLine;
  line.startWidth = line.endWidth = 0.09f;
  line.startColor = line.endColor = engine::Color{0.949f, 0.4f, 0.353f, 1.0f};
  line.texture = engine::Sprite::Load("Sprites/hint_dash");
  line.textureMode = engine::LineTextureMode::Stretch;
}

LevelManager* BuildLevelWorld(GameObject* parent) {
  GameObject* root = GameObject::Create("LevelManager", parent);
  GameObject* inGame = GameObject::Create("InGame", root);
  for (const ModeRow& mode : ModeRows()) mode.buildWorld(inGame);
  GameObject* fx = BuildCompletionBurst(root);

  GameObject* maskObject = GameObject::Create("WhiteMask", root);
  auto* mask = maskObject->AddComponent<engine::SpriteRenderer>();
  // Larger than any portrait view of the 10-unit-high camera.
  mask->sprite = engine::Sprite::LoadSized("Sprites/white", {40, 40});
  mask->sortingOrder = kOrderWhiteMask;
  maskObject->SetActive(false);

  TutorialManager* tutorial = BuildTutorial(root);

  auto* levels = root->AddComponent<LevelManager>();
  // These references are set after AddComponent has returned, so code that runs while the manager
  // is being added cannot count on them.
  levels->inGame = inGame;
  levels->fx_complete = fx;
  levels->whiteMask = mask;
  levels->tutorialManager = tutorial;
  return levels;
}
