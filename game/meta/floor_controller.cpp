/*
 * Runs one floor: builds its objects from the configuration, applies a pending unlock, picks the
 * buy-more signs and handles the coins tapped on characters. Start does the building through
 * InitFloor, and later enables repeat just the sign choice and the lock display. A character coin
 * goes from ShowCoin to ClaimCoin, which pays at once and starts a flight that ends in Landed.
 * _hasCharacterCoin spans that whole path and holds back a second coin. The shop button and the
 * signs both lead to ShowShop after making this floor the current one.
 */
#include "game/meta/floor_controller.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/motion/ease.h"
#include "engine/pool/spawn_pool.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/game_helper.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/character_coin.h"
#include "game/meta/coin_bar.h"
#include "game/meta/floor_info_popup.h"
#include "game/meta/floor_lock_panel.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_object_controller.h"
#include "game/meta/floor_shop_popup.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/floor_top_bar.h"
#include "game/meta/floor_tutorial.h"
#include "services/analytics/game_tracking.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::SoundExt;

namespace {

// The locked objects of `list` that carry a sign, shuffled; the first one shows its sign.
void ShowOneSign(std::vector<FloorObjectController*>& list,
                 engine::Ref<FloorObjectController>& shown) {
  std::vector<FloorObjectController*> signs;
  for (FloorObjectController* o : list)
    if (o && o->buyMore && !o->IsUnlocked()) signs.push_back(o);
  // With nothing left to buy, the remembered sign stays as it is.
  if (signs.empty()) return;
  GameHelper::Shuffle(signs);
  // The old sign is hidden before the new one is shown, because the shuffle may pick the same
  // object again and the reverse order would leave it hidden.
  if (shown) shown->HideBuyMore();
  signs.front()->ShowBuyMore();
  shown = signs.front();
}

}  // namespace

void FloorController::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("floorId", floorId);
  b.Value("skeleton", skeletonPath_);
  b.Bind(black, "Black");
  b.Bind(buttonShop, "UnlockedGroup/ButtonShop");
  b.Bind(lockGroup, "LockGroup");
  b.Bind(unlockedGroup, "UnlockedGroup");
  b.Bind(lockPanel, "LockGroup/LockPanel");
  b.Bind(floorTopBar, "UnlockedGroup/TopBar");
  if (engine::GameObject* picture = b.Find("Picture")) {
    skeleton = picture->AddComponent<engine::SkeletonGraphic>();
  } else {
    b.Error("a floor needs its Picture");
  }
}

void FloorController::Awake() {
  const auto& floors = GlobalInfo::FloorConfigs.floors;
  // An id out of range leaves config null; unlockInfo then returns null and the floor counts as
  // locked.
  if (floorId >= 0 && static_cast<size_t>(floorId) < floors.size())
    config = &floors[static_cast<size_t>(floorId)];
  else
    spdlog::error("floor screen: floor {} is not configured; it stays empty", floorId);
  if (black) black->gameObject()->SetActive(false);
  if (skeleton && !skeletonPath_.empty()) skeleton->SetSkeletonDataPath(skeletonPath_);
}

void FloorController::Start() {
  InitFloor();
  _isStarted = true;
  if (lockGroup)
    if (auto* lockButton = lockGroup->GetComponent<engine::ui::Button>())
      SoundExt::AddClickListener(
          lockButton,
          [this] {
            // The popup opens in its unlocked variant, so it is switched over right after the
            // push.
            auto* popup = dynamic_cast<FloorInfoPopup*>(
                CanvasManager::Push(GlobalInfo::FloorInfoPopup, {floorId}));
            if (popup) popup->SetLockedInfo();
          },
          this);
  if (buttonShop)
    SoundExt::AddClickListener(
        buttonShop.get(), [this] { OnShopButton(); }, this);
}

void FloorController::OnEnable() {
  // The first enable comes before Start, when no objects exist yet; InitFloor does both of these
  // steps itself.
  if (!_isStarted) return;
  RandomShowMore();
  // Comes after RandomShowMore, which may have just turned a pending unlock into a real one.
  UpdateFloorState();
}

void FloorController::OnDisable() {
  // A flight cut short by the screen closing: the coin was paid at the tap, so only the
  // counters hear of it and a new coin may come.
  if (flying_) {
    // Killed first so the sequence no longer moves the object that Landed hands back to the pool.
    flight_.Kill();
    Landed();
  }
}

FloorUnlockInfo* FloorController::unlockInfo() const {
  FloorData* data = FloorData::I();
  return data && config ? data->GetFloorUnlockInfo(floorId) : nullptr;
}

bool FloorController::IsUnlocked() const {
  const FloorUnlockInfo* info = unlockInfo();
  return info && info->isUnlocked;
}

void FloorController::UpdateFloorState() {
  const bool unlocked = IsUnlocked();
  if (lockGroup) lockGroup->SetActive(!unlocked);
  if (unlockedGroup) unlockedGroup->SetActive(unlocked);
}

void FloorController::InitFloor() {
  if (skeleton && skeleton->valid()) {
    skeleton->state()->SetEmptyAnimation(0, 0);
    if (config) {
      // Characters are added before items, so `all` lists them in that order.
      for (const FloorItemConfig& c : config->characters) AddObject(c);
      for (const FloorItemConfig& c : config->items) AddObject(c);
    }
  } else {
    spdlog::error("floor screen: floor {} has no picture ({}); it shows no objects", floorId,
                  skeletonPath_);
  }
  RandomShowMore();
  UpdateFloorState();
}

// Uses the skeleton without a test; InitFloor calls it only when the skeleton is valid.
void FloorController::AddObject(const FloorItemConfig& object) {
  engine::GameObject* node = skeleton->gameObject()->FindDeepChild(object.objectName);
  if (node) {
    auto* o = node->AddComponent<FloorObjectController>();
    (object.isCharacter ? characters : items).push_back(o);
    all.push_back(o);
    o->skeleton = skeleton;
    // The region is optional. Without one the object is still initialised, but ShowCoin passes it
    // over. Images on the region and its direct children are made transparent; deeper ones keep
    // their colour.
    if (engine::GameObject* region = node->FindChild("RegionClick")) {
      o->clickRegion = region;
      region->SetActive(false);
      o->Init(object, *this);
      // The region takes taps but never shows.
      for (auto* image : region->GetComponentsInChildren<engine::ui::Image>(true))
        if (image->gameObject() == region || image->gameObject()->parent() == region)
          image->SetColor({1, 1, 1, 0});
    } else {
      o->Init(object, *this);
    }
  } else {
    spdlog::warn("floor screen: floor {} has no node {} in its picture", floorId,
                 object.objectName);
  }
  // Set even when the node was not found. appearIndex is the animation track, so objects with
  // different indices can loop side by side.
  if (object.awayRun && !object.anims.empty())
    skeleton->state()->SetAnimation(object.appearIndex, object.anims[0], true);
}

void FloorController::RandomShowMore() {
  FloorUnlockInfo* info = unlockInfo();
  if (!info) return;
  // Clearing the mark makes the tracking event, the guide and the tutorial check run once per
  // unlock and not at each showing.
  if (info->markUnlock) {
    GameTracking::TrackingUnlockBase(floorId);
    info->isUnlocked = true;
    info->markUnlock = false;
    if (FloorData* data = FloorData::I()) data->SetDataChanged(true);
    spdlog::info("floors: floor {} unlocked", floorId);
    if (floorTopBar) floorTopBar->StartGuide();
    // The first floor's first character is the one to buy first: only its sign shows.
    if (floorId == 0 && config && !config->characters.empty()) {
      FloorData* data = FloorData::I();
      if (data && !data->IsUnlockCharacter(0, config->characters[0].id)) {
        for (FloorObjectController* o : all)
          if (o && o->buyMore && !o->IsUnlocked()) o->HideBuyMore(true);
        // Remembered as the shown sign, so the next random choice hides it before showing another.
        for (FloorObjectController* o : characters)
          if (o && o->buyMore && o->config.id == config->characters[0].id) oldItemChar = o;
        floor_tutorial::Start(*this);
        // Leaves before the random choice below, which would put up other signs beside the
        // tutorial's.
        return;
      }
    }
  }
  if (info->isUnlocked) {
    ShowOneSign(items, oldItemItem);
    ShowOneSign(characters, oldItemChar);
  } else {
    for (FloorObjectController* o : all)
      if (o && o->buyMore && !o->IsUnlocked()) o->HideBuyMore(true);
  }
}

void FloorController::EnableItem(const FloorItemConfig& bought) {
  for (FloorObjectController* o : all) {
    // Both the id and the kind must match, so a character and an item that share an id are kept
    // apart.
    if (!o || o->config.id != bought.id || o->config.isCharacter != bought.isCharacter) continue;
    o->EnableAnim();
    if (o->buyMore) o->HideBuyMore();
  }
}

void FloorController::ShowCoin() {
  // The flag also covers a coin in flight, so no new coin appears until Landed clears it.
  if (_hasCharacterCoin) return;
  FloorMenu* menu = FloorMenu::I();
  if (!menu || !menu->pool) return;
  std::vector<FloorObjectController*> owned;
  for (FloorObjectController* o : characters)
    if (o && o->clickRegion && o->IsUnlocked()) owned.push_back(o);
  // The flag is set only once a coin is placed, so a character bought later gets one.
  if (owned.empty()) return;
  engine::Transform* t = menu->pool->Spawn(CharacterCoin::kPrefab, transform());
  auto* coin = t ? t->gameObject()->GetComponent<CharacterCoin>() : nullptr;
  if (!coin) return;
  _hasCharacterCoin = true;
  GameHelper::Shuffle(owned);
  coin->controller = this;
  currentCoin = coin;
  owned.front()->AddCoinToCharacter(*coin);
}

// Cuts the links between coin and character in both directions before the coin returns to the
// pool. The _hasCharacterCoin flag is left to the callers, since ClaimCoin must keep it set during
// the flight.
void FloorController::RemoveCoin() {
  CharacterCoin* coin = currentCoin.get();
  currentCoin = nullptr;
  if (!coin) return;
  if (coin->owner) coin->owner->characterCoin = nullptr;
  coin->owner = nullptr;
  if (FloorMenu* menu = FloorMenu::I(); menu && menu->pool) menu->pool->Despawn(coin->transform());
}

void FloorController::ClaimCoin(CharacterCoin& coin) {
  // Read before RemoveCoin gives the object back to the pool.
  const engine::Vec3 from = coin.transform()->position();
  RemoveCoin();
  // The coin is the player's at the tap; the flight only shows it.
  if (FloorTimeController* timer = FloorTimeController::I()) timer->AddNumCoins(floorId, -1);
  if (GameData* data = GameData::I()) data->AddCoinWithoutEvent(1);
  spdlog::info("floors: floor {} character coin +1", floorId);
  if (floorTopBar) floorTopBar->UpdateTextCoin();
  FloorMenu* menu = FloorMenu::I();
  engine::Transform* fly = menu && menu->pool
                               ? menu->pool->Spawn(CharacterCoin::kFlyPrefab, menu->transform())
                               : nullptr;
  // With no flight to wait for, the landing is done now; otherwise the flag would stay set and the
  // coin event would not be raised.
  if (!fly) {
    Landed();
    return;
  }
  flying_ = fly->gameObject();
  fly->SetPosition(from);
  fly->SetLocalScale({0.3f, 0.3f, 1});
  // Without a bound counter the coin returns to where it started.
  const engine::Vec3 to = menu->coinPos ? menu->coinPos->transform()->position() : from;
  engine::Ref<FloorController> self = this;
  auto seq = engine::Tweens::NewSequence();
  seq.Insert(0, engine::Tweens::Scale(fly, {0.68f, 0.68f, 1}, 0.6f));
  // Drifts 2 units toward the middle: from x = 1.5 to -0.5, from x = -1 to 1. On the sequence's
  // own time line the drift and the bounce last until 1.0, the coin rests until 1.5 and then flies
  // to the counter until 2.0.
  seq.Insert(0, engine::Tweens::MoveX(fly, from.x + (from.x > 0 ? -2.0f : 2.0f), 1.0f)
                    .SetEase(engine::Ease::InOutSine));
  seq.Insert(0, engine::Tweens::MoveY(fly, from.y - 1.5f, 1.0f).SetEase(engine::Ease::OutBounce));
  seq.Insert(1.5f, engine::Tweens::Move(fly, to, 0.5f));
  seq.SetEase(engine::Ease::OutQuad);
  seq.OnComplete([self] {
    if (self) self->Landed();
  });
  seq.SetTarget(fly);
  flight_ = seq;
}

// Reached when the flight completes, when OnDisable cuts it short, or straight from ClaimCoin when
// no flying coin could be spawned; in that last case flying_ is null and there is nothing to
// despawn. The event here announces the coin that was added silently at the tap.
void FloorController::Landed() {
  if (flying_)
    if (FloorMenu* menu = FloorMenu::I(); menu && menu->pool)
      menu->pool->Despawn(flying_->transform());
  flying_ = nullptr;
  _hasCharacterCoin = false;
  GameData::OnCoinChanged.Invoke();
}

void FloorController::OnClaimCoin(FloorTopBar& topBar) {
  // The claim takes the shown coin too; a new one comes once the floor holds a coin again.
  if (currentCoin) {
    RemoveCoin();
    // While a coin is still flying, the flag is left for Landed to clear.
    if (!flying_) _hasCharacterCoin = false;
  }
  // The claim comes before the text and the save, so both work from the pool as it is after the
  // claim.
  if (FloorTimeController* timer = FloorTimeController::I()) {
    engine::Vec3 from =
        topBar.buttonClaim ? topBar.buttonClaim->transform()->position() : transform()->position();
    timer->Claim(floorId, from);
  }
  topBar.UpdateTextCoin();
  topBar.SaveFloor();
}

FloorShopPopup* FloorController::ShowShop() {
  FloorMenu* menu = FloorMenu::I();
  if (FloorShopPopup* open = FloorShopPopup::Shown()) {
    // Another floor's shop: that floor is the one left undimmed.
    if (menu) menu->DimOthers(true);
    return open;
  }
  if (menu) menu->ShowShop(true);
  return dynamic_cast<FloorShopPopup*>(CanvasManager::Push(GlobalInfo::FloorShopPopup));
}

void FloorController::OnShopButton() {
  // Read before it is overwritten, to tell below whether the shop was last used for this same
  // floor.
  const int previous = GlobalInfo::CurrentFloorIndex;
  GlobalInfo::CurrentFloorIndex = floorId;
  FloorUnlockInfo* info = unlockInfo();
  if (!info) return;
  // An empty list counts as having nothing locked.
  auto locked = [](const std::vector<FloorItemUnlockInfo>& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& r) { return !r.isUnlocked; });
  };
  const bool characterLeft = locked(info->characters);
  // With everything on the floor bought, the shop does not open.
  if (!characterLeft && !locked(info->items)) return;
  FloorShopPopup* shop = ShowShop();
  if (!shop) return;
  if (floorId == previous && !shop->items.empty()) return;  // the tab stays
  // Characters come first: the items tab is chosen only once no character is left to buy.
  shop->ShowTab(characterLeft);
}

void FloorController::OnItemClick(const FloorItemConfig& object) {
  // Set before ShowShop, as in OnShopButton, so the shop opens with this floor as the current one.
  GlobalInfo::CurrentFloorIndex = floorId;
  if (FloorShopPopup* shop = ShowShop()) shop->FocusItem(object);
}
