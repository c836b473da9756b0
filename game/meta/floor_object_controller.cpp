/*
 * Drives one character or item through being locked, bought, idling and acting. Init ties it to
 * its config and floor, builds the sign of a locked object and ends in EnableAnim, which does
 * nothing until the object is unlocked and then records its home position and starts the idle. A
 * tap hands over a waiting coin, blocks further taps and starts RunAction, which ends in EndAction
 * to lift the block. The unlocked state is read from the floor record each time and is not cached
 * here.
 */
#include "game/meta/floor_object_controller.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/motion/ease.h"
#include "engine/motion/ui_tweens.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/floor_data.h"
#include "game/data/floor_sprites.h"
#include "game/meta/character_coin.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_screen_rules.h"

namespace {

constexpr float kSignSize = 110;

// The match is on a part of the name and minds case: Walk2 is a walk, walk is not.
bool IsWalk(const std::string& name) { return name.find("Walk") != std::string::npos; }

}  // namespace

void FloorObjectController::Awake() {
  if (engine::GameObject* c = gameObject()->FindChild("CoinPos")) coinPos = c->transform();
}

void FloorObjectController::Init(const FloorItemConfig& object, FloorController& floor) {
  // Config and controller are set first, since unlockInfo() looks the record up by both.
  config = object;
  controller = &floor;
  unlockInfo();  // the record exists from now on
  _canMove = !config.moveRang.empty();
  if (_canMove)
    if (auto* link = GetComponent<engine::SkeletonBoneLink>())
      link->mode = engine::BoneLinkMode::Override;  // the node walks, its bone follows
  if (clickRegion && !IsUnlocked()) {
    // A sign on a locked object opens the shop on it.
    auto* sign =
        engine::GameObject::Create<engine::ui::RectTransform>("BuyMore", clickRegion.get());
    auto* rt = dynamic_cast<engine::ui::RectTransform*>(sign->transform());
    rt->SetSizeDelta({kSignSize, kSignSize});
    rt->SetAnchoredPosition({0, 0});
    auto* image = sign->AddComponent<engine::ui::Image>();
    image->SetSprite(engine::Sprite::Load(config.isCharacter ? floor_sprites::kSignCharacter
                                                             : floor_sprites::kSignItem));
    auto* button = sign->AddComponent<engine::ui::Button>();
    // The sign was made inside the click region to sit at its centre; it then moves to the
    // object's own node, so it does not depend on the region being active.
    sign->SetParent(gameObject(), true);
    sign->transform()->SetAsLastSibling();
    sign->SetActive(false);
    buyMore = sign;
    engine::Ref<FloorController> owner = controller;
    const FloorItemConfig shown = config;
    ZelkFramework::SoundExt::AddClickListener(
        button,
        [owner, shown] {
          if (owner) owner->OnItemClick(shown);
        },
        this);
  }
  EnableAnim();
}

FloorItemUnlockInfo* FloorObjectController::unlockInfo() const {
  FloorData* data = FloorData::I();
  if (!data || !controller) return nullptr;
  return config.isCharacter ? data->GetCharacterUnlockInfo(controller->floorId, config.id)
                            : data->GetItemUnlockInfo(controller->floorId, config.id);
}

bool FloorObjectController::IsUnlocked() const {
  const FloorItemUnlockInfo* info = unlockInfo();
  return info && info->isUnlocked;
}

void FloorObjectController::EnableAnim() {
  if (!IsUnlocked()) return;
  if (clickRegion) clickRegion->SetActive(true);
  // This is home for every walk. Calling the method again after a walk makes the spot reached the
  // new home.
  if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(transform()))
    _defaultAnchorPosition = rt->anchoredPosition();
  if (!skeleton || !skeleton->valid() || config.anims.empty()) return;
  // An object that runs by itself (a pendulum, a dripping tap) keeps running once bought.
  if (config.anims.size() > 1 || config.awayRun) {
    skeleton->state()->SetAnimation(config.appearIndex, config.anims[0], true);
  } else {
    // A single animation plays once and keeps its last pose.
    auto entry = skeleton->state()->SetAnimation(config.appearIndex, config.anims[0], false);
    // Moving the track to its end shows the last pose at once instead of playing the motion.
    if (entry) entry->SetTrackTime(skeleton->AnimationDuration(config.anims[0]));
    skeleton->Refresh();
  }
}

void FloorObjectController::ShowBuyMore() {
  if (!buyMore) return;
  engine::Transform* t = buyMore->transform();
  // A hide still shrinking would switch the sign off at its end, so it is killed first.
  engine::Tweens::Kill(t);
  t->SetLocalScale({0, 0, 1});
  buyMore->SetActive(true);
  engine::Tweens::Scale(t, 1.0f, kSignSeconds).SetEase(engine::Ease::OutBack);
}

void FloorObjectController::HideBuyMore(bool atOnce) {
  if (!buyMore) return;
  engine::Transform* t = buyMore->transform();
  engine::Tweens::Kill(t);
  if (atOnce) {
    buyMore->SetActive(false);
    return;
  }
  engine::Ref<engine::GameObject> sign = buyMore;
  engine::Tweens::Scale(t, 0.0f, kSignSeconds).OnComplete([sign] {
    if (sign) sign->SetActive(false);
  });
}

void FloorObjectController::OnPointerClick(engine::ui::PointerEventData& /*e*/) { Tap(); }

void FloorObjectController::AddCoinToCharacter(CharacterCoin& coin) {
  engine::Transform* t = coin.transform();
  t->SetParent(clickRegion ? clickRegion->transform() : transform(), true);
  t->SetLocalScale({0, 0, 1});
  coin.gameObject()->SetActive(true);
  engine::Tweens::Scale(t, 1.0f, kSignSeconds).SetEase(engine::Ease::OutBack);
  // A world position, set after the reparenting, puts the coin at CoinPos whatever its parent;
  // without that node this step is left out.
  if (coinPos) t->SetPosition(coinPos->position());
  characterCoin = &coin;
  coin.owner = this;
}

void FloorObjectController::Tap() {
  // Locked or busy: the tap is lost, and a coin on the character stays.
  if (_isBlockClick || !IsUnlocked() || config.anims.empty()) return;
  if (CharacterCoin* coin = characterCoin.get()) {
    if (auto* sound = ZelkFramework::SoundController::I())
      ZelkFramework::SoundExt::PlaySound(sound->getCoin);
    // Cleared before the claim, so a second tap cannot claim the same coin.
    characterCoin = nullptr;
    if (controller) controller->ClaimCoin(*coin);
  }
  // Set before the routine starts; every way out of RunAction has to reach EndAction, or the
  // object stays deaf to taps.
  _isBlockClick = true;
  StartCoroutine(RunAction());
}

engine::Routine FloorObjectController::RunAction() {
  const int count = static_cast<int>(config.anims.size());
  // For a pick that comes from Tap the old index is 0, because taps are blocked during an action
  // and EndAction resets it.
  const int index = floor_screen::PickTapAnimation(
      count, _oldIndex, [](int min, int max) { return engine::Random::Range(min, max); });
  _oldIndex = index;
  const std::string name = config.anims[static_cast<size_t>(index)];
  const bool walk = IsWalk(name) && config.moveRang.size() >= 2;
  if (IsWalk(name) && !walk && !walkWarned_) {
    walkWarned_ = true;
    spdlog::warn("floor screen: {} walks without a range; it plays the walk in place",
                 config.objectName);
  }
  auto* rt = dynamic_cast<engine::ui::RectTransform*>(transform());
  if (!walk || !rt || !skeleton) {
    if (skeleton && skeleton->valid()) {
      skeleton->state()->SetAnimation(config.appearIndex, name, false);
      co_await engine::WaitForSeconds(skeleton->AnimationDuration(name));
    }
    EndAction();
    co_return;
  }
  skeleton->state()->SetAnimation(config.appearIndex, name, true);
  const float d = engine::Random::Range(config.moveRang[0], config.moveRang[1]);
  // Measured from home, not from where the last walk ended, so walks do not add up and drift away.
  // With a range of -2 to 3, a d of 1.5 puts the target 150 units right of home and a d of -2 puts
  // it 200 units left.
  const engine::Vec2 target = _defaultAnchorPosition + engine::Vec2{d * 100, 0};
  // Facing the way it goes: the pictures face left.
  engine::Vec3 scale = rt->localScale();
  scale.x = target.x > rt->anchoredPosition().x ? -std::abs(scale.x) : std::abs(scale.x);
  rt->SetLocalScale(scale);
  // Speed based makes kWalkSpeed a rate and not a duration: 150 units at 200 per second take 0.75
  // seconds. The walk animation loops until the move ends.
  auto move = engine::Tweens::AnchorPos(rt, target, kWalkSpeed)
                  .SetSpeedBased()
                  .SetEase(engine::Ease::Linear);
  co_await move.WaitForCompletion();
  EndAction();
}

void FloorObjectController::EndAction() {
  _isBlockClick = false;
  _oldIndex = 0;
  // An object with a single animation has no idle to go back to.
  if (config.anims.size() >= 2 && skeleton && skeleton->valid())
    skeleton->state()->SetAnimation(config.appearIndex, config.anims[0], true);
}
