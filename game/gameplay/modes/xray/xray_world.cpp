/*
 * Builds the object tree of the X-ray mode in code and hands its parts to the controller it
 * returns. The picture's box carries both skeletons, the items and the tap box, so moving the box
 * moves them together, while scanners, tray and hints hang from the root and stay put. Scanners,
 * items, squares and hint lines are not made here: the pool gets a template and a maker function
 * for each. The x-ray look shows only where a spawned scanner's mask lies over it.
 */
#include "game/gameplay/modes/xray/xray_world.h"

#include "engine/motion/animator.h"
#include "engine/physics2d/collider2d.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/gameplay/hint_line_scroll_offset.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/xray/scanner.h"
#include "game/gameplay/modes/xray/xray_mode_controller.h"

using engine::GameObject;
using engine::Transform;

namespace {

// Sorting orders of the mode, back to front: the outside look, the x-ray look in the windows,
// the tray, the scanners, the found items, the hint lines and the hand.
constexpr int kOrderXray = kOrderPicture + 1;
constexpr int kOrderSquare = 2;
// A scanner takes three orders from here, 3 for its back, 4 for its glow and 5 for its check mark,
// so another layer must start at 6 or above to stay over it.
constexpr int kOrderScanner = 3;
constexpr int kOrderItem = 7;
constexpr int kOrderXrayHint = kOrderHintLine + 3;
constexpr int kOrderHintHand = kOrderPenHand;

// The scanner's window, in world units across.
constexpr float kScannerSize = 1.6f;

engine::SpriteRenderer* Art(GameObject* parent, const char* name, const char* sprite,
                            engine::Vec2 size, int order) {
  // The renderer belongs to the new child object; the returned pointer is only for wiring and
  // further placement.
  GameObject* o = GameObject::Create(name, parent);
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = engine::Sprite::LoadSized(sprite, size);
  r->sortingOrder = order;
  return r;
}

GameObject* MakeScanner(Transform* parent) {
  // The parent may be null, in which case the scanner is created without one.
  GameObject* root = GameObject::Create("Scanner", parent ? parent->gameObject() : nullptr);
  root->SetTag("Scanner");
  auto* box = root->AddComponent<engine::BoxCollider2D>();
  box->size = {kScannerSize, kScannerSize};
  // The mask opens the x-ray skeleton, which is set to VisibleInsideMask; it has the same size as
  // the collider, so the area that reveals the picture is also the area that can be touched.
  auto* window = root->AddComponent<engine::SpriteMask>();
  window->sprite =
      engine::Sprite::LoadSized("Sprites/xray_scan_window", {kScannerSize, kScannerSize});
  // The frame art is 1.6 * 1.25 = 2.0 units across, so it reaches 0.2 past the window on each
  // side.
  const engine::Vec2 whole{kScannerSize * 1.25f, kScannerSize * 1.25f};
  auto* bg = Art(root, "scanBg", "Sprites/xray_scan_bg", whole, kOrderScanner);
  auto* glow = Art(root, "scan2", "Sprites/xray_scan2", whole, kOrderScanner + 1);
  auto* check = Art(root, "check", "Sprites/xray_check", {0.7f, 0.7f}, kOrderScanner + 2);
  // The mark's centre sits 0.672 right of and above the scanner's centre, just inside the window's
  // corner at 0.8.
  check->transform()->SetLocalPosition({kScannerSize * 0.42f, kScannerSize * 0.42f, 0});
  check->gameObject()->SetActive(false);
  auto* scanner = root->AddComponent<Scanner>();
  scanner->scanBg = bg;
  scanner->scan2 = glow;
  scanner->check = check;
  scanner->scanBox = box;
  return root;
}

GameObject* MakeItem(Transform* parent) {
  GameObject* o = GameObject::Create("_item", parent ? parent->gameObject() : nullptr);
  // No sprite is set, so a fresh item draws nothing until its user gives it one.
  o->AddComponent<engine::SpriteRenderer>()->sortingOrder = kOrderItem;
  return o;
}

GameObject* MakeSquare(Transform* parent) {
  GameObject* o = GameObject::Create("Square", parent ? parent->gameObject() : nullptr);
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = engine::Sprite::LoadSized("Sprites/xray_square", {kXraySquareSize, kXraySquareSize});
  r->sortingOrder = kOrderSquare;
  return o;
}

// Draw's outline look: the same dash, width and scrolling.
GameObject* MakeHintLine(Transform* parent) {
  GameObject* o = GameObject::Create("HintLine", parent ? parent->gameObject() : nullptr);
  auto* line = o->AddComponent<engine::LineRenderer>();
  line->sortingOrder = kOrderXrayHint;
  line->startWidth = line->endWidth = 0.09f;
  line->startColor = line->endColor = engine::Color{0.949f, 0.4f, 0.353f, 1.0f};
  line->texture = engine::Sprite::Load("Sprites/hint_dash");
  line->textureMode = engine::LineTextureMode::Stretch;
  auto* scroll = o->AddComponent<HintLineScrollOffset>();
  // The scroller works on the line it is given, so both components must sit on the same hint line.
  scroll->Line = line;
  return o;
}

GameObject* Template(GameObject* parent, const char* name, const char* tag) {
  // A template is an empty, inactive object that stands as the pool's key for a maker; the visible
  // parts come from the maker, so changes to the look belong there.
  GameObject* t = GameObject::Create(name, parent);
  if (tag) t->SetTag(tag);
  t->SetActive(false);
  return t;
}

// The hint hand's two states: a tap that bobs on the tap object, and a push toward the edge.
std::shared_ptr<engine::AnimatorController> HintHandController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "HintHand";
  // The scale dips to 0.85 at 0.4 s and is back at 1 by 0.8 s; equal first and last keys let the
  // loop repeat without a jump. "Art" must match the name of the hand's child in BuildXrayWorld,
  // or the tracks find no target.
  engine::AnimationClip tap{
      "HintXRayTap",
      0.8f,
      true,
      {{"Art", engine::AnimatedProperty::ScaleX, {{0, 1}, {0.4f, 0.85f}, {0.8f, 1}}},
       {"Art", engine::AnimatedProperty::ScaleY, {{0, 1}, {0.4f, 0.85f}, {0.8f, 1}}}}};
  // The art moves 0.35 along local x and returns within one second, so a mirrored parent scale
  // turns the push the other way.
  engine::AnimationClip drag{
      "HintXRayDrag",
      1.0f,
      true,
      {{"Art", engine::AnimatedProperty::PositionX, {{0, 0}, {0.5f, 0.35f}, {1, 0}}}}};
  c->AddState("HintXRayTap", c->AddClip(std::move(tap)));
  c->AddState("HintXRayDrag", c->AddClip(std::move(drag)));
  return c;
}

}  // namespace

BaseModeController* BuildXrayWorld(GameObject* inGame) {
  GameObject* root = GameObject::Create("XRayModeController", inGame);

  GameObject* boxObject = GameObject::Create("SkeletonBox", root);
  boxObject->transform()->SetPosition({0, 0, 0.01f});
  auto* box = boxObject->AddComponent<engine::BoxCollider2D>();
  // The picture's area; in Drag levels a touch anywhere on it drags it.
  box->size = {12, 6};
  // With the size above, the area spans x from -6 to 6 and y from -2.7 to 3.3 around the box
  // object.
  box->offset = {0, 0.3f};

  auto* full =
      GameObject::Create("SkeletonFull", boxObject)->AddComponent<engine::SkeletonAnimation>();
  full->sortingOrder = kOrderPicture;
  // Both skeletons share the same parent and local origin, so the inside look lines up with the
  // outside one; its higher order lets it cover the outside look within a window.
  auto* xray = GameObject::Create("skeleton", boxObject)->AddComponent<engine::SkeletonAnimation>();
  xray->sortingOrder = kOrderXray;
  xray->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
  // Items are placed under the box so that they keep their spot on the picture while it is
  // dragged.
  GameObject* items = GameObject::Create("itemContainer", boxObject);

  GameObject* scans = GameObject::Create("ScanContainer", root);
  GameObject* squares = GameObject::Create("SquareContainer", root);
  GameObject* hints = GameObject::Create("HintLineContainer", root);

  GameObject* tapObject = GameObject::Create("tapBox", boxObject);
  tapObject->SetTag("TapObj");
  auto* tap = tapObject->AddComponent<engine::BoxCollider2D>();
  // The collider gets no size here and the object starts inactive, so it takes no touches until a
  // level sets it up.
  tapObject->SetActive(false);

  GameObject* handObject = GameObject::Create("HintHandAnim", root);
  // The sprite sits on a child because the clips write its local position and scale; the parent
  // stays free for placing and mirroring the hand.
  GameObject* handArt = GameObject::Create("Art", handObject);
  auto* handSprite = handArt->AddComponent<engine::SpriteRenderer>();
  handSprite->sprite = HandSprite("Sprites/xray_hint_hand", kFingerTip);
  handSprite->sortingOrder = kOrderHintHand;
  auto* hand = handObject->AddComponent<engine::Animator>();
  hand->SetController(HintHandController());
  handObject->SetActive(false);

  GameObject* templates = GameObject::Create("Templates", root);
  GameObject* scanTemplate = Template(templates, "ScanTemplate", "Scanner");
  GameObject* itemTemplate = Template(templates, "ItemXrayTemplate", nullptr);
  GameObject* squareTemplate = Template(templates, "SquareTemplate", nullptr);
  GameObject* hintTemplate = Template(templates, "HintLineTemplate", nullptr);
  auto* pool = root->AddComponent<engine::SpawnPool>();
  // Each maker must be paired with the same template object that the controller receives below,
  // since spawning looks the maker up by template.
  pool->RegisterPrefab(scanTemplate, &MakeScanner);
  pool->RegisterPrefab(itemTemplate, &MakeItem);
  pool->RegisterPrefab(squareTemplate, &MakeSquare);
  pool->RegisterPrefab(hintTemplate, &MakeHintLine);

  auto* c = root->AddComponent<XRayModeController>();
  c->skeleton = xray;
  c->SkeletonFull = full;
  c->SkeletonBox = box;
  c->ScanContainer = scans;
  c->ScanTemplate = scanTemplate;
  c->itemContainer = items;
  c->ItemXrayTemplate = itemTemplate;
  c->SquareContainer = squares;
  c->SquareTemplate = squareTemplate;
  c->tapBox = tap;
  c->HintLineContainer = hints;
  c->HintLineTemplate = hintTemplate;
  c->HintHandAnim = hand;
  c->Pool = pool;
  return c;
}
