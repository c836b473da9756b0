/*
 * Runs an X-ray level from its asset to the win: InitLevel fills the containers from the pool, and
 * Update turns a single touch into a grabbed scanner, a dragged picture or a pending tap. A moving
 * or just released scanner goes through RunFindPass, which ends in ShowItemObject or, in Bone
 * levels, LockScanner; both lead to CheckItemFound, which counts and starts the win after the last
 * item. An item's active flag is its found flag. Work that finishes later compares the level
 * session first where it could otherwise touch the next level.
 */
#include "game/gameplay/modes/xray/xray_mode_controller.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/pool/spawn_pool.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/event_system.h"
#include "framework/game_helper.h"
#include "game/data/game_data.h"
#include "game/gameplay/game_menu.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/modes/xray/scanner.h"
#include "game/gameplay/tutorial_manager.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// The hit test's reach along the controller's forward axis.
constexpr float kPickDistance = 100;
// Sets the length of the winning slide in Drag levels: 3.5 units take half a second.
constexpr float kSlideSpeed = 7;  // units per second
// A found item in its tray square: its longest side, and how far above the centre it sits.
constexpr float kTrayItemSize = 0.6f;
constexpr float kTrayItemRaise = 0.04f;

}  // namespace

// The containers are emptied here so that what they held at load is not mixed with the pieces
// InitLevel spawns.
void XRayModeController::Awake() {
  instance_ = this;
  TakeScreenPoint();
  for (auto* container :
       {ScanContainer.get(), itemContainer.get(), SquareContainer.get(), HintLineContainer.get()})
    if (container) GameHelper::DeleteAllChilds(container->transform());
  HideHintHand();
}

void XRayModeController::OnDestroy() {
  // Another controller may have taken the instance in its own Awake; only the current holder
  // clears it.
  if (instance_.get() == this) instance_ = nullptr;
}

void XRayModeController::TakeScreenPoint() {
  engine::Camera* cam = engine::Camera::main();
  // The size is stored even without a camera, and Update calls this again only when the size
  // changes.
  screenWidth_ = engine::Input::screenWidth();
  screenHeight_ = engine::Input::screenHeight();
  if (!cam) return;
  // The x is the screen's far edge and the y its height divided by 1.8, so pixel 1000 of 1800. The
  // hint code compares item positions with this x to choose a side.
  Vec3 p = cam->ScreenToWorldPoint(
      {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_) / 1.8f, 0});
  ScreenPoint = {p.x, p.y, 0};
}

// Callers keep this number when they start a tween and hand it to SessionLive when the tween ends.
uint64_t XRayModeController::Session() const {
  LevelManager* lm = LevelManager::I();
  return lm ? lm->session() : 0;
}

bool XRayModeController::SessionLive(uint64_t session) {
  LevelManager* lm = LevelManager::I();
  // Without a manager no session is live, not even the 0 that Session() returns in that case.
  return lm && lm->session() == session;
}

XRayGameplay XRayModeController::Kind() const {
  return levelConfig ? levelConfig->xrayGameplay : XRayGameplay::Normal;
}

bool XRayModeController::IsFound(size_t itemIndex) const {
  if (itemIndex >= ItemList.size()) return false;
  engine::GameObject* item = ItemList[itemIndex].get();
  // InitLevel leaves each item inactive and a find activates it, so nothing else may toggle an
  // item without changing what counts as found.
  return item && item->activeSelf();
}

// The key, not the text, decides what is a repeat. InitLevel empties the list, so a warning can
// appear once again in the next level.
void XRayModeController::WarnOnce(const std::string& key, const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  spdlog::warn("X-ray {}: {}", levelConfig ? levelConfig->name : std::string("level"), message);
}

void XRayModeController::ReturnPieces() {
  engine::SpawnPool* pool = Pool.get();
  // A piece going back keeps none of its old level's motion.
  for (auto* container :
       {ScanContainer.get(), itemContainer.get(), SquareContainer.get(), HintLineContainer.get()}) {
    if (!container) continue;
    for (int i = 0; i < container->childCount(); ++i) {
      engine::GameObject* piece = container->GetChild(i);
      engine::Tweens::Kill(piece->transform());
      // The flag takes in inactive children too: unfound items and hidden check marks are
      // inactive.
      for (auto* r : piece->GetComponentsInChildren<engine::SpriteRenderer>(true))
        engine::Tweens::Kill(r);
      for (auto* t : piece->GetComponentsInChildren<engine::Transform>(true))
        engine::Tweens::Kill(t);
    }
  }
  // Comes after the kills, while the pieces are still reachable through their containers.
  if (pool) pool->DespawnAll();
}

void XRayModeController::InitLevel(const std::shared_ptr<LevelAsset>& asset) {
  warned_.clear();
  levelConfig = std::dynamic_pointer_cast<const XrayLevelConfig>(asset);
  if (!levelConfig) {
    spdlog::error("X-ray: InitLevel without an X-ray level asset");
    // An empty config stands in, so the rest of the setup can use levelConfig without a check and
    // the last level's pieces still go back.
    levelConfig = std::make_shared<XrayLevelConfig>();
  }
  const XrayLevelConfig& level = *levelConfig;
  const bool tap = level.xrayGameplay == XRayGameplay::Tap;
  TakeScreenPoint();

  // 1-2. Both views on the picture's data.
  if (auto* x = skeleton.get()) x->gameObject()->SetActive(true);
  for (auto* view : {skeleton.get(), SkeletonFull.get()}) {
    if (!view) continue;
    // The data path is set only when it differs or the view is not valid; Initialize then runs for
    // either case, so a replay also starts afresh.
    if (!view->valid() || view->skeletonDataPath() != level.assetAndroid)
      view->SetSkeletonDataPath(level.assetAndroid);
    view->Initialize(true);
  }
  for (auto* view : {skeleton.get(), SkeletonFull.get()}) {
    if (!view || !view->state()) continue;
    // In Tap levels both views start on anim1, and the second picture comes only with
    // CRDoTapObject. In the others the two views show anim1 and anim2 from the start.
    if (tap)
      view->state()->SetAnimation(0, level.anim1, true);
    else
      view->state()->SetAnimation(0, view == skeleton.get() ? level.anim1 : level.anim2, true);
    view->UpdateView(0);
  }

  // 3. Every piece of the last level goes back.
  ReturnPieces();
  scanList.clear();
  ItemList.clear();
  SquarePosList.clear();
  HintLineRenderList.clear();
  HintCheckList.clear();
  // Must come before PreviousScanner is cleared: EndGrab moves an unlocked held scanner into it,
  // and a scanner of the old level would go on searching in the new one.
  EndGrab();
  PreviousScanner = nullptr;
  CurrentTapObj = nullptr;
  CountItem = 0;
  CountCheck = 0;
  IsChecking = false;
  _countTutorial = 0;
  CurrentHintHandIndex = -1;
  HideHintHand();

  // 4. The box.
  ResetSkeletonBox();
  const bool drag = level.xrayGameplay == XRayGameplay::Drag;
  // Only Drag levels let the picture be grabbed; elsewhere the disabled box also keeps out of the
  // touch test.
  if (auto* box = SkeletonBox.get()) box->SetEnabled(drag);
  SkeletonDragLimit = drag ? level.skeletonDragLimit : Vec2{};

  // 5-7. Scanners, items, squares.
  engine::SpawnPool* pool = Pool.get();
  if (pool && ScanTemplate && ScanContainer)
    for (const auto& info : level.scannerInfos) {
      engine::Transform* t = pool->Spawn(ScanTemplate.get(), ScanContainer->transform());
      auto* scanner = t ? t->gameObject()->GetComponent<Scanner>() : nullptr;
      if (!scanner) continue;
      scanner->InitScanner(info);
      scanList.emplace_back(scanner);
    }
  if (pool && ItemXrayTemplate && itemContainer)
    for (size_t i = 0; i < level.itemInfos.size(); ++i) {
      const auto& info = level.itemInfos[i];
      engine::Transform* t = pool->Spawn(ItemXrayTemplate.get(), itemContainer->transform());
      if (!t) continue;
      if (auto* art = t->gameObject()->GetComponent<engine::SpriteRenderer>()) {
        art->sprite = engine::Sprite::Load(info.Image, kXrayItemPixelsPerUnit);
        art->color = engine::Color::White();
        if (!art->sprite.valid())
          WarnOnce(fmt::format("sprite{}", i), fmt::format("item {} has no sprite \"{}\"; it "
                                                           "still counts",
                                                           i + 1, info.Image));
      }
      t->SetLocalPosition(info.Position);
      t->SetLocalScale({1, 1, 1});
      t->gameObject()->SetName(fmt::format("_item_0{}", i + 1));
      // Inactive means not found yet, which IsFound and RunFindPass both read.
      t->gameObject()->SetActive(false);
      ItemList.emplace_back(t->gameObject());
    }
  if (pool && SquareTemplate && SquareContainer)
    for (const auto& p : level.squarePosList) {
      engine::Transform* t = pool->Spawn(SquareTemplate.get(), SquareContainer->transform());
      if (t) t->SetLocalPosition(p);
      // The position is kept even when no square was spawned, because the item's flight needs only
      // the position.
      SquarePosList.push_back(p);
    }

  // 8. The tap box.
  if (auto* box = tapBox.get()) {
    box->gameObject()->SetActive(tap);
    box->offset = level.tapBoxOffset;
    box->size = level.tapBoxSize;
  }
  // Levels without a tap count as tapped already, so finding and hints work at once; in Tap levels
  // both wait for CRDoTapObject.
  HasTapped = !tap;

  // 9-10. The hint path and the per-item hint state.
  HintLine.clear();
  for (const auto& line : level.hintLines) {
    HintLine.insert(HintLine.end(), line.HintLine.begin(), line.HintLine.end());
    // Holds the place of one line per item; ShowHint fills it when that item is hinted.
    HintLineRenderList.emplace_back();
  }
  HintCheckList.assign(level.itemInfos.size(), false);

  for (const char* name : {"hint lines", "tray squares"}) {
    const size_t have = name[0] == 'h' ? level.hintLines.size() : level.squarePosList.size();
    // Three items with two hint lines give a warning. Bone levels are let off the square check, as
    // their items are marked by the locked scanner and never fly to a tray.
    if (have < level.itemInfos.size() &&
        (name[0] == 'h' || level.xrayGameplay != XRayGameplay::Bone))
      WarnOnce(name, fmt::format("{} {} for {} items", have, name, level.itemInfos.size()));
  }
}

void XRayModeController::ResetSkeletonBox() {
  if (auto* box = SkeletonBox.get()) {
    engine::Tweens::Kill(box->transform());
    box->transform()->SetPosition({0, 0, 0.01f});
  }
}

Vec3 XRayModeController::GetMousePosition() const {
  engine::Camera* cam = engine::Camera::main();
  // Without a touch the result is the origin, so it is read only after the touch count has been
  // checked.
  if (!cam || engine::Input::touchCount() == 0) return {};
  engine::Touch t = engine::Input::GetTouch(0);
  Vec3 p = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0});
  return {p.x, p.y, 0};
}

void XRayModeController::Update() {
  LevelManager* lm = LevelManager::I();
  if (!lm) return;
  // A rotation or resize moves the screen edge that the hint hand is measured against.
  if (engine::Input::screenWidth() != screenWidth_ ||
      engine::Input::screenHeight() != screenHeight_)
    TakeScreenPoint();
  if (!lm->isPlaying || lm->isFinish) {
    // Play stopped under the finger: the grab ends as a release would.
    if (CurrentScanner || CurrentObj) EndGrab();
    return;
  }
  // A second finger suspends the whole step: no drag, no counting for a released scanner and no
  // idle time until one or none is left.
  if (engine::Input::touchCount() >= 2) return;
  HandleTouch();
}

void XRayModeController::HandleTouch() {
  const float dt = engine::Time::deltaTime();
  if (engine::Input::touchCount() == 1) {
    engine::Touch t = engine::Input::GetTouch(0);
    const Vec3 p = GetMousePosition();
    if (t.phase == engine::TouchPhase::Began) {
      // A grab belongs to its touch: nothing of an earlier one is kept, and a press on a
      // button is the button's, not a grab.
      CurrentScanner = nullptr;
      // Clearing both here, not through EndGrab, means that a scanner left from an earlier touch
      // is not passed on as released.
      CurrentObj = nullptr;
      if (!engine::ui::EventSystem::IsPointerOverUi(t.fingerId)) TouchDown(p);
      _countTutorial = 0;
    } else if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
      TouchUp(p);
    } else {
      TouchHeld(p);
      // The grab's own work may have ended the level.
      if (LevelManager* lm = LevelManager::I(); !lm || lm->isFinish) return;
    }
  }
  // A released scanner dropped on its item goes on counting.
  if (Scanner* released = PreviousScanner.get()) {
    // Before the tap a released scanner is simply let go, since nothing can be found yet.
    if (!HasTapped) {
      PreviousScanner = nullptr;
    } else {
      RunFindPass(released);
      // The scanner stays here only while the pass is still counting; once it finds its item or
      // rests on none, it is dropped.
      if (!IsChecking) PreviousScanner = nullptr;
    }
  }
  // The idle hand.
  TutorialManager* tutorial = TutorialManager::I();
  if (tutorial && tutorial->IsStopped) {
    // Idle time runs only while the tutorial is stopped, and touches set it back to zero. At 5
    // seconds the hand is shown, and the flag keeps it from being started again each frame.
    _countTutorial += dt;
    if (_countTutorial >= 5 && !tutorial->_isXrayTutorial) {
      tutorial->ShowXrayTutorial(*this);
      tutorial->_isXrayTutorial = true;
    }
  }
}

void XRayModeController::TouchDown(Vec3 p) {
  // With a zero direction the ray tests the touched point itself.
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(p.xy(), {0, 0}, kPickDistance);
  if (!hit) return;
  engine::GameObject* obj = hit.collider->gameObject();
  if (obj->CompareTag("Scanner")) {
    Scanner* scanner = obj->GetComponent<Scanner>();
    if (!scanner) return;
    CurrentScanner = scanner;
    const Vec3 handOffset = levelConfig ? levelConfig->handOffset : Vec3{};
    xray::Grab g = xray::GrabAt(p, scanner->transform()->position(), handOffset);
    IsRight = g.isRight;
    IsUseOffset = g.useOffset;
    Offset = g.offset;
    // A scanner picked up again must leave the released role, or TouchHeld and HandleTouch would
    // both run its find pass and count each frame twice.
    if (PreviousScanner.get() == scanner) PreviousScanner = nullptr;
  } else if (obj->CompareTag("TapObj")) {
    CurrentTapObj = obj;
  } else {
    // Whatever is neither a scanner nor the tap box is dragged as the picture, so a new collider
    // in the scene needs a tag of its own or it will move under the finger.
    CurrentObj = obj;
    Offset = p - obj->transform()->position();
  }
}

void XRayModeController::TouchHeld(Vec3 p) {
  const float dt = engine::Time::deltaTime();
  // A locked scanner can be pressed but does not follow the finger.
  if (Scanner* scanner = CurrentScanner.get(); scanner && !scanner->isLock) {
    xray::Grab g{IsRight, IsUseOffset, Offset};
    Vec3 target = xray::GrabTarget(g, p, levelConfig ? levelConfig->handOffset : Vec3{});
    if (engine::Camera* cam = engine::Camera::main()) {
      Vec3 c = cam->transform()->position();
      Vec2 clamped = xray::ClampToView(target.xy(), c.xy(), cam->orthographicSize, cam->aspect());
      target = {clamped.x, clamped.y, 0};
    }
    engine::Transform* st = scanner->transform();
    Vec3 at = st->position();
    // Covers dt * 50 of the remaining way: about 0.83 at 60 frames a second, and all of it from
    // 0.02 s up, where the cap prevents overshooting. The scanner keeps its own z.
    st->SetPosition(Vec3::Lerp(at, {target.x, target.y, at.z}, std::min(1.0f, dt * 50)));
    // In a Tap level the scanner may be moved before the tap, but it searches for nothing.
    if (!HasTapped) {
      _countTutorial = 0;
      return;
    }
    RunFindPass(scanner);
  } else if (engine::GameObject* obj = CurrentObj.get()) {
    float x = xray::DragX(p.x, Offset.x, SkeletonDragLimit);
    // Only x follows the finger, within the level's limit; y is the controller's own and z is
    // fixed.
    obj->transform()->SetPosition({x, transform()->position().y, 0.01f});
  }
  if (CurrentHintHandIndex >= 0 && static_cast<size_t>(CurrentHintHandIndex) < ItemList.size()) {
    if (engine::GameObject* item = ItemList[static_cast<size_t>(CurrentHintHandIndex)].get();
        item && xray::HintHandDone(item->transform()->position().x, ScreenPoint.x)) {
      HideHintHand();
      CurrentHintHandIndex = -1;
    }
  }
  _countTutorial = 0;
}

void XRayModeController::TouchUp(Vec3 p) {
  // Runs first, so a release ends the drag even when no tap is pending.
  EndGrab();
  if (CurrentTapObj) {
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(p.xy(), {0, 0}, kPickDistance);
    // A release elsewhere leaves the tap pending.
    if (hit && hit.collider->gameObject()->CompareTag("TapObj")) {
      if (LevelManager* lm = LevelManager::I()) lm->StartLevelRoutine(CRDoTapObject());
      CurrentTapObj = nullptr;
      // The box goes away at once, so the tap can't be made twice while the animation plays.
      if (auto* box = tapBox.get()) box->gameObject()->SetActive(false);
      ShowHintButtons();
    }
  }
}

void XRayModeController::EndGrab() {
  // A released scanner is remembered so that HandleTouch can let it finish counting. A locked one
  // has done its work and is not.
  if (Scanner* s = CurrentScanner.get(); s && !s->isLock) PreviousScanner = s;
  CurrentScanner = nullptr;
  CurrentObj = nullptr;
}

void XRayModeController::RunFindPass(Scanner* scanner) {
  if (!scanner || !levelConfig) return;
  const auto& infos = levelConfig->itemInfos;
  // The pass works on a snapshot built anew each frame. An item whose object is gone is entered as
  // found, so it is never searched for.
  std::vector<xray::FindItem> items;
  items.reserve(ItemList.size());
  for (size_t i = 0; i < ItemList.size() && i < infos.size(); ++i) {
    engine::GameObject* obj = ItemList[i].get();
    items.push_back(
        {obj ? obj->transform()->position().xy() : Vec2{}, infos[i].id, !obj || obj->activeSelf()});
  }
  // The count and the checking flag are copied in and written back below, which is how the time
  // over an item adds up from frame to frame.
  xray::FindCounter counter{CountCheck, IsChecking};
  engine::Ref<Scanner> ref = scanner;
  xray::FindPass(scanner->transform()->position().xy(), scanner->info.id, scanner->distanceFind,
                 items, engine::Time::deltaTime(), TimeCheck, counter, [&](size_t i) {
                   // Marks the snapshot too, so the total logged next includes this item; its
                   // object becomes active only in the calls further down.
                   items[i].found = true;
                   size_t found = 0;
                   for (const auto& item : items) found += item.found;
                   spdlog::info("x-ray find: {} item {}, {} found out of {}, scanner id {}",
                                levelConfig->name, i + 1, found, items.size(), scanner->info.id);
                   // A Bone scanner stays on its find and is locked there; in the other kinds the
                   // item leaves for its tray square and the scanner stays free.
                   if (Kind() == XRayGameplay::Bone) {
                     if (Scanner* s = ref.get()) LockScanner(i, s);
                   } else {
                     // An item without a square is revealed where it was found.
                     Vec3 end = ItemList[i] ? ItemList[i]->transform()->position() : Vec3{};
                     bool hasSquare = i < SquarePosList.size();
                     if (!hasSquare)
                       WarnOnce(fmt::format("square{}", i),
                                fmt::format("item {} has no tray square; it stays where it was "
                                            "found",
                                            i + 1));
                     ShowItemObject(i, hasSquare ? SquarePosList[i] : end);
                   }
                 });
  CountCheck = counter.count;
  IsChecking = counter.checking;
}

void XRayModeController::HideSlot(const std::vector<std::string>& slotNameList) {
  engine::SkeletonAnimation* view = skeleton.get();
  engine::Skeleton* sk = view ? view->skeleton() : nullptr;
  if (!sk) return;
  for (const auto& name : slotNameList)
    if (engine::Slot* slot = sk->FindSlot(name)) {
      slot->RemoveAttachment();
      slot->SetAlpha(0);
      // The names are alternatives: the first one the skeleton has is emptied and the rest are
      // left alone.
      return;
    }
}

void XRayModeController::ClearHintLine(size_t itemIndex) {
  // The line may not exist yet, as an item can be found without having been hinted.
  if (itemIndex < HintLineRenderList.size())
    if (auto* line = HintLineRenderList[itemIndex].get()) line->SetPositionCount(0);
}

void XRayModeController::ShowItemObject(size_t itemIndex, Vec3 endPos) {
  if (itemIndex >= ItemList.size() || !ItemList[itemIndex]) return;
  PlayGameSound(&ZelkFramework::SoundController::level_complete1);
  const int32_t id = levelConfig ? levelConfig->id : 0;
  HideSlot(XraySlotNames(id, itemIndex));
  engine::GameObject* item = ItemList[itemIndex].get();
  engine::Transform* t = item->transform();
  const bool hasSquare = itemIndex < SquarePosList.size();
  // The new parent is set before the flight, because endPos is local to SquareContainer.
  if (hasSquare && SquareContainer) t->SetParent(SquareContainer->transform(), true);
  // Counts as found from here on, so the next find pass skips the item while it is still flying.
  // CountItem rises only when it lands.
  item->SetActive(true);
  ClearHintLine(itemIndex);
  const uint64_t session = Session();
  engine::Ref<XRayModeController> self = this;
  auto counted = [self, session] {
    // The flight may land after its level has ended, and counting it then would add to the next
    // level's total.
    if (!SessionLive(session)) return;
    if (auto* c = self.get()) c->CheckItemFound();
  };
  if (!hasSquare) {
    // Revealed where it was found, and counted at once.
    counted();
    return;
  }
  // Items come in the picture's sizes; in the tray each ends its longest side kTrayItemSize
  // across, a little above the square's centre, where the square's shelf leaves it room.
  const auto* art = item->GetComponent<engine::SpriteRenderer>();
  const Vec2 size = art ? art->sprite.size() : Vec2{};
  const float longest = std::max(size.x, size.y);
  // A sprite 1.2 by 0.9 units gets 0.6 / 1.2 = 0.5 of its starting scale, leaving its longest side
  // at 0.6. An item without art or size keeps its scale.
  const float fit = longest > 0 ? kTrayItemSize / longest : 1.0f;
  const Vec3 start = t->localScale();
  // Half a second of growth to 1.5 times, then one second in which it shrinks and moves together,
  // so it is counted about 1.5 s after the find.
  engine::Tweens::Scale(t, start * 1.5f, 0.5f).SetEase(engine::Ease::Linear);
  engine::Tweens::Scale(t, start * fit, 1.0f).SetDelay(0.5f).SetEase(engine::Ease::OutSine);
  engine::Tweens::LocalMove(t, endPos + Vec3{0, kTrayItemRaise, 0}, 1.0f)
      .SetDelay(0.5f)
      .SetEase(engine::Ease::OutSine)
      .OnComplete(counted);
}

void XRayModeController::LockScanner(size_t itemIndex, Scanner* scanner) {
  if (!scanner || itemIndex >= ItemList.size()) return;
  PlayGameSound(&ZelkFramework::SoundController::level_complete1);
  scanner->ShowCheck();
  if (auto* item = ItemList[itemIndex].get()) item->SetActive(true);
  const int32_t id = levelConfig ? levelConfig->id : 0;
  HideSlot(XraySlotNames(id, itemIndex));
  // Set before the scanner is released below and checked by TouchHeld and EndGrab, so it can
  // neither be dragged further nor go on searching.
  scanner->isLock = true;
  if (auto* box = scanner->scanBox.get()) box->SetEnabled(false);
  scanner->DOFlash();
  ClearHintLine(itemIndex);
  if (CurrentScanner.get() == scanner) CurrentScanner = nullptr;
  if (PreviousScanner.get() == scanner) PreviousScanner = nullptr;
  // Comes last, since with the last item it clears the grabs and starts the win.
  CheckItemFound();
}

void XRayModeController::CheckItemFound() {
  LevelManager* lm = LevelManager::I();
  CountItem += 1;
  // The first find ends the running tutorial. In a Bone level it also starts a second one for the
  // next scanner, and the saved flag lets a player see that only once.
  if (CountItem == 1) {
    if (lm) lm->TutorialOver();
    GameData* data = GameData::I();
    if (Kind() == XRayGameplay::Bone && data && !data->IsTutorialXray2Scans()) {
      if (TutorialManager* tutorial = TutorialManager::I()) {
        tutorial->ShowXrayTutorial(*this);
        tutorial->_isXrayTutorial = true;
      }
      data->SetIsTutorialXray2Scans(true);
    }
  }
  // With three items the first two finds stop here and bring the hint buttons back; the third goes
  // on to the win.
  if (static_cast<size_t>(CountItem) < ItemList.size()) {
    ShowHintButtons();
    return;
  }
  // Every grab is dropped so that a finger still down moves nothing during the win.
  CurrentObj = nullptr;
  CurrentScanner = nullptr;
  PreviousScanner = nullptr;
  CurrentTapObj = nullptr;
  for (const auto& line : HintLineRenderList)
    if (auto* l = line.get()) l->SetPositionCount(0);
  if (levelConfig && levelConfig->turnOffScanOnWin)
    for (const auto& s : scanList)
      if (auto* scanner = s.get()) scanner->DoFadeScan(0.2f);
  if (!lm) return;
  if (Kind() == XRayGameplay::Drag) {
    engine::BoxCollider2D* box = SkeletonBox.get();
    if (!box) {
      lm->StartLevelRoutine(CRShowWin(0.2f));
      return;
    }
    // The player must not catch the picture while it slides to its end position.
    box->SetEnabled(false);
    const float endX = levelConfig->skeletonPosXEnd;
    engine::Transform* bt = box->transform();
    // From x -1.5 to 2 the way is 3.5 units, which takes 0.5 s. The speed is the same whatever the
    // distance.
    const float duration = std::fabs(endX - bt->localPosition().x) / kSlideSpeed;
    const uint64_t session = Session();
    engine::Ref<XRayModeController> self = this;
    engine::Tweens::LocalMoveX(bt, endX, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, session] {
          // The level may have been left during the slide; its win must not be started in another
          // session.
          if (!SessionLive(session)) return;
          if (auto* c = self.get())
            if (LevelManager* l = LevelManager::I()) l->StartLevelRoutine(c->CRShowWin(0.2f));
        });
    return;
  }
  // Without a picture to slide, the manager's own win routine starts directly.
  lm->StartLevelRoutine(lm->CRShowWin());
}

engine::Routine XRayModeController::CRShowWin(float delayTime) {
  co_await engine::WaitForSeconds{delayTime};
  // The manager is looked up after the wait, as it may have gone in the meantime. Awaiting the
  // handle makes this routine last as long as the win itself.
  if (LevelManager* lm = LevelManager::I()) {
    engine::RoutineHandle h = lm->StartLevelRoutine(lm->CRShowWin());
    co_await h;
  }
}

engine::Routine XRayModeController::CRDoTapObject() {
  PlayGameSound(&ZelkFramework::SoundController::level_complete1);
  // Set before the wait, so scanners can find items while the animation is still playing.
  HasTapped = true;
  spdlog::info("x-ray tap: {}", levelConfig ? levelConfig->name : std::string{});
  HideHintHand();
  CurrentHintHandIndex = -1;
  if (!levelConfig) co_return;
  // This copy keeps the config alive across the wait, even if InitLevel puts another in
  // levelConfig.
  std::shared_ptr<const XrayLevelConfig> level = levelConfig;
  for (auto* view : {skeleton.get(), SkeletonFull.get()})
    if (view && view->state()) {
      view->state()->ClearTracks();
      view->state()->SetAnimation(0, level->anim2, false);
    }
  float length = 0;
  if (auto* view = skeleton.get()) length = view->AnimationDuration(level->anim2);
  // anim2 plays once and the looping animations follow when it is over. Without the x-ray view the
  // length is 0.
  co_await engine::WaitForSeconds{length};
  if (auto* full = SkeletonFull.get(); full && full->state())
    full->state()->SetAnimation(0, level->GetAnim3(), true);
  if (auto* x = skeleton.get(); x && x->state())
    x->state()->SetAnimation(0, level->GetAnimX(4), true);
}

void XRayModeController::ShowHintHand(Vec3 localPosition, Vec3 scale, const char* state) {
  engine::Animator* hand = HintHandAnim.get();
  if (!hand) return;
  hand->gameObject()->SetActive(true);
  hand->transform()->SetLocalPosition(localPosition);
  hand->transform()->SetLocalScale(scale);
  hand->Play(state, -1, 0);
}

void XRayModeController::HideHintHand() {
  if (auto* hand = HintHandAnim.get()) hand->gameObject()->SetActive(false);
}

void XRayModeController::ShowHintButtons() {
  if (GameMenu* menu = GameMenu::I()) menu->SetHintButtonsShown(true);
}

// Returns whether a hint was given; the sound plays in either case. Before the tap the hint is the
// tapping hand, and asking again while it is up gives false.
bool XRayModeController::ShowHint() {
  PlayGameSound(&ZelkFramework::SoundController::hint);
  if (!HasTapped) {
    engine::Animator* hand = HintHandAnim.get();
    if (hand && hand->gameObject()->activeSelf()) return false;
    ShowHintHand({0, 1.2f, 0}, {1, 1, 1}, "HintXRayTap");
    return hand != nullptr;
  }
  if (!levelConfig) return false;
  const auto& lines = levelConfig->hintLines;
  for (size_t i = 0; i < ItemList.size() && i < HintCheckList.size(); ++i) {
    // Found and already hinted items are skipped, so each call moves on to a further item, and the
    // result is false once none is left.
    if (IsFound(i) || HintCheckList[i]) continue;
    // An item without an outline is passed over: the next one with one is hinted.
    if (i >= lines.size() || lines[i].HintLine.empty()) {
      WarnOnce(fmt::format("hint{}", i), fmt::format("item {} has no hint line", i + 1));
      continue;
    }
    // Marked before the line is spawned, so an item takes up one hint a level however the drawing
    // turns out.
    HintCheckList[i] = true;
    const auto& outline = lines[i].HintLine;
    engine::LineRenderer* line = nullptr;
    if (Pool && HintLineTemplate && HintLineContainer)
      if (engine::Transform* t =
              Pool->Spawn(HintLineTemplate.get(), HintLineContainer->transform()))
        line = t->gameObject()->GetComponent<engine::LineRenderer>();
    if (line) {
      // The outline is stored relative to the picture, so the box's position is added to meet a
      // picture that has been dragged.
      Vec3 b = SkeletonBox ? SkeletonBox->transform()->position() : Vec3{};
      std::vector<Vec3> points;
      points.reserve(outline.size() + 1);
      for (const auto& p : outline) points.push_back(p + b);
      // The first point is repeated to close the outline.
      points.push_back(outline.front() + b);
      line->SetPositions(std::move(points));
      float width = line->texture.nativeSize.x;
      // Repeats the texture along the line: a length of 6 with a texture 1200 wide gives 6 / 1200
      // * 400 = 2. A texture without width keeps its old scale.
      if (width > 0) line->textureScale.x = GameHelper::GetLength(outline) / width * 400.0f;
      if (i < HintLineRenderList.size()) HintLineRenderList[i] = line;
    }
    const float x = ItemList[i] ? ItemList[i]->transform()->position().x : 0;
    xray::HandSide side = xray::HintHandSide(x, ScreenPoint.x);
    // An item in easy view needs no hand. For one on the left the hand is mirrored by a negative x
    // scale.
    if (side != xray::HandSide::None) {
      ShowHintHand(xray::HintHandPosition(side, ScreenPoint),
                   {side == xray::HandSide::Left ? -1.0f : 1.0f, 1, 1}, "HintXRayDrag");
      CurrentHintHandIndex = static_cast<int32_t>(i);
    }
    return true;
  }
  return false;
}

// The mean of the drawn points, the repeated closing one included; zero when the item has no line
// or the line has no points.
Vec3 XRayModeController::GetCenterPointHint(size_t itemIndex) const {
  if (itemIndex >= HintLineRenderList.size()) return {};
  const engine::LineRenderer* line = HintLineRenderList[itemIndex].get();
  if (!line || line->positions.empty()) return {};
  Vec3 sum;
  for (const auto& p : line->positions) sum = sum + p;
  const float n = static_cast<float>(line->positions.size());
  return {sum.x / n, sum.y / n, sum.z / n};
}

engine::Routine XRayModeController::ShowTutorial() {
  TutorialManager* tutorial = TutorialManager::I();
  if (tutorial) tutorial->HideHand();
  // Comes before the path is built, because the hand's target is read from the line this draws.
  ShowHint();
  tutorial = TutorialManager::I();
  if (!tutorial) co_return;
  tutorial->IsTutorial = true;
  tutorial->SelectScanner();
  engine::GameObject* hand = tutorial->TutorialHand.get();
  // With no scanner the hand has nowhere to start; the hint alone shows the way.
  if (!hand || scanList.empty() || !scanList.front()) {
    tutorial->HideHand();
    co_return;
  }
  if (hand->childCount() > 0) hand->GetChild(0)->transform()->SetLocalPosition({0, 0, 0});
  const bool normal = !levelConfig || levelConfig->isNormalScan;
  // The hand starts a little to the right of the first scanner, and half a unit lower when
  // isNormalScan is set or there is no level.
  Vec3 start = scanList.front()->transform()->position() + Vec3{0.8f, normal ? -0.5f : 0.0f, 0};
  hand->transform()->SetPosition({start.x, start.y, hand->transform()->position().z});
  if (!HintLineRenderList.empty() && HintLineRenderList.front() &&
      !HintLineRenderList.front()->positions.empty()) {
    Vec3 end = GetCenterPointHint(0);
    // The hand keeps its own depth along the path, as the line's z belongs to the picture.
    end.z = hand->transform()->position().z;
    const float d = Vec2::Distance(start.xy(), end.xy());
    // A path without length gets no endless tween: the hand stands at its start.
    if (d > 1e-4f) {
      // The time grows with the square root of the distance: 3 units take 1 s, 12 units take 2 s,
      // so long paths are not tediously slow.
      engine::Tweens::Path(hand->transform(), {end}, std::sqrt(d / 3))
          .SetEase(engine::Ease::OutSine)
          .SetLoops(-1, engine::LoopType::Restart);
    }
  }
  co_await engine::NextFrame();
}

engine::Routine XRayModeController::CRRunAnimEnd() {
  std::shared_ptr<const XrayLevelConfig> level = levelConfig;
  if (!level) co_return;
  // Tested before keepScanOnWin, so a level with both set still hides the x-ray view and loops its
  // third animation.
  if (level->hasAnim3) {
    co_await engine::NextFrame();
    if (auto* x = skeleton.get()) x->gameObject()->SetActive(false);
    if (auto* full = SkeletonFull.get(); full && full->state())
      full->state()->SetAnimation(0, level->GetAnim3(), true);
    co_return;
  }
  // The x-ray view and the scanners' windows stay as the player left them.
  if (level->keepScanOnWin) co_return;
  if (auto* x = skeleton.get()) x->gameObject()->SetActive(false);
  if (auto* full = SkeletonFull.get(); full && full->state())
    full->state()->SetAnimation(0, level->anim2, true);
}

std::string XRayModeController::GetDescription() {
  // The level's name serves as the localization key.
  return levelConfig ? engine::Localization::Get(levelConfig->name) : std::string{};
}

engine::Routine XRayModeController::PrepareData() {
  co_await engine::NextFrame();
  for (auto* view : {skeleton.get(), SkeletonFull.get()})
    if (view) view->Initialize(true);
  co_await engine::NextFrame();
  // Set only after both views are initialized and one more frame has passed, so whoever waits for
  // the flag finds them ready.
  IsFinishLoadData = true;
}
