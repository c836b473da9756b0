#include "game/meta/floor_controller.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/object.h"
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
#include "game/meta/floor_info_popup.h"
#include "game/meta/floor_lock_panel.h"
#include "game/meta/floor_object_controller.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/floor_top_bar.h"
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
  if (signs.empty()) return;
  GameHelper::Shuffle(signs);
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
  if (!_isStarted) return;
  RandomShowMore();
  UpdateFloorState();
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

void FloorController::AddObject(const FloorItemConfig& object) {
  engine::GameObject* node = skeleton->gameObject()->FindDeepChild(object.objectName);
  if (node) {
    auto* o = node->AddComponent<FloorObjectController>();
    (object.isCharacter ? characters : items).push_back(o);
    all.push_back(o);
    o->skeleton = skeleton;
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
  if (object.awayRun && !object.anims.empty())
    skeleton->state()->SetAnimation(object.appearIndex, object.anims[0], true);
}

void FloorController::RandomShowMore() {
  FloorUnlockInfo* info = unlockInfo();
  if (!info) return;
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
        for (FloorObjectController* o : characters)
          if (o && o->buyMore && o->config.id == config->characters[0].id) {
            o->ShowBuyMore();
            oldItemChar = o;
          }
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
    if (!o || o->config.id != bought.id || o->config.isCharacter != bought.isCharacter) continue;
    o->EnableAnim();
    if (o->buyMore) o->HideBuyMore();
  }
}

void FloorController::OnClaimCoin(FloorTopBar& topBar) {
  if (FloorTimeController* timer = FloorTimeController::I()) {
    engine::Vec3 from =
        topBar.buttonClaim ? topBar.buttonClaim->transform()->position() : transform()->position();
    timer->Claim(floorId, from);
  }
  topBar.UpdateTextCoin();
  topBar.SaveFloor();
}

void FloorController::OnShopButton() {
  GlobalInfo::CurrentFloorIndex = floorId;
  FloorUnlockInfo* info = unlockInfo();
  if (!info) return;
  auto locked = [](const std::vector<FloorItemUnlockInfo>& list) {
    return std::any_of(list.begin(), list.end(), [](const auto& r) { return !r.isUnlocked; });
  };
  if (!locked(info->characters) && !locked(info->items)) return;
  CanvasManager::Push(GlobalInfo::FloorShopPopup);
}

void FloorController::OnItemClick(const FloorItemConfig& object) {
  (void)object;
  GlobalInfo::CurrentFloorIndex = floorId;
  CanvasManager::Push(GlobalInfo::FloorShopPopup);
}
