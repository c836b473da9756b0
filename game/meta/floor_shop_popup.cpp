/*
 * Runs the shop from slide-in to slide-out. ShowTab picks the objects and SpawnListItems replaces
 * the rows, then ShowNotifyBuy restarts the highlight routine. Update compares each row's world
 * position with the view and keeps itemInsideView, from which ShowNotify draws a random row.
 * FocusItem switches the tab and scrolls to one object. A purchase comes back through the static
 * OnObjectUnlocked, which refreshes floor and shop separately.
 */
#include "game/meta/floor_shop_popup.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/motion/ease.h"
#include "engine/motion/ui_tweens.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "framework/game_helper.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/block_ui.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_shop_item.h"
#include "game/meta/floor_shop_rules.h"
#include "game/meta/floor_top_bar.h"
#include "game/meta/floor_tutorial.h"

using ZelkFramework::BlockUI;
using ZelkFramework::SoundExt;

bool FloorShopPopup::IsShow = false;

FloorShopPopup* FloorShopPopup::Shown() {
  // A shop sliding out already counts as closed here, even if the canvas manager still reports it.
  if (!IsShow) return nullptr;
  return dynamic_cast<FloorShopPopup*>(
      ZelkFramework::CanvasManager::IsSpecificUIShown(GlobalInfo::FloorShopPopup));
}

void FloorShopPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(popup, "Panel");
  b.Bind(buttonClose, "Panel/ButtonClose");
  b.Bind(tabCharacter, "Panel/TabCharacter");
  b.Bind(tabItem, "Panel/TabItem");
  b.Bind(container, "Panel/Scroll/Viewport/Content");
  b.Bind(textInfo, "Panel/TextInfo");
  b.Value("tabOnColor", tabOnColor);
  b.Value("tabOffColor", tabOffColor);
}

void FloorShopPopup::Awake() {
  pool = gameObject()->AddComponent<engine::SpawnPool>();
  pool->RegisterPrefab(FloorShopItem::kPrefab, [](engine::Transform* parent) {
    return engine::ui::Instantiate(FloorShopItem::kPrefab, parent ? parent->gameObject() : nullptr);
  });
  // Removes the children that the layout put in the list, leaving it to pooled rows. Counting down
  // keeps the remaining indices valid if a child leaves at once.
  if (container)
    for (int i = container->gameObject()->childCount() - 1; i >= 0; --i)
      engine::Object::Destroy(container->gameObject()->GetChild(i));
}

void FloorShopPopup::Start() {
  if (buttonClose)
    SoundExt::AddClickListener(
        buttonClose.get(), [this] { Pop(); }, this);
  if (tabCharacter)
    SoundExt::AddClickListener(
        tabCharacter.get(), [this] { ShowTab(true); }, this);
  if (tabItem)
    SoundExt::AddClickListener(
        tabItem.get(), [this] { ShowTab(false); }, this);
}

void FloorShopPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  hasFocus = false;
  if (popup) popup->SetAnchoredPosition({0, kStartY});
  // Input stays blocked during the slide; the completion below, or the branch without a panel,
  // must lift the block again.
  BlockUI::Show();
  BgImageFade(0, kSlideSeconds);
  slide_.Kill();
  if (popup) {
    slide_ = engine::Tweens::AnchorPosY(popup.get(), kShownY, kSlideSeconds).OnComplete([] {
      BlockUI::Hide();
    });
    slide_.SetTarget(this);
  } else {
    BlockUI::Hide();
  }
  IsShow = true;
  // A shop opened without a tab shows the one its floor has something in.
  ShowTab(!ListedOnTab(true).empty());
}

void FloorShopPopup::Pop() {
  // A second call during the slide would block the input again and start another slide.
  if (!IsShow) return;  // already closing
  IsShow = false;
  if (FloorMenu* menu = FloorMenu::I()) menu->ShowShop(false);
  BlockUI::Show();
  BgImageFade(0, kSlideSeconds);
  // The routines and the scroll stop now, so no row is highlighted or focused while the panel
  // leaves.
  highlight_.Stop();
  focus_.Stop();
  scroll_.Kill();
  slide_.Kill();
  engine::Ref<FloorShopPopup> self = this;
  auto close = [self] {
    // The base version is named because this class's own Pop would return at once, IsShow being
    // false by now.
    if (self) self->BaseUIMenu::Pop();
    // Outside the check, so the input is freed even when the popup is gone before the slide ends.
    BlockUI::Hide();
  };
  if (!popup) {
    close();
    return;
  }
  slide_ = engine::Tweens::AnchorPosY(popup.get(), kHiddenY, kSlideSeconds).OnComplete(close);
  slide_.SetTarget(this);
}

void FloorShopPopup::BgImageFade(float value, float duration) {
  auto* image = GetComponent<engine::ui::Image>();
  if (!image) return;
  engine::Tweens::Kill(image);
  engine::Tweens::Fade(image, value, duration);
}

// Call it after Init, which clears hasFocus and lists a tab of its own choice. The tab is rebuilt
// before the routine starts, so the routine searches the new rows.
void FloorShopPopup::FocusItem(const FloorItemConfig& item) {
  config = item;
  hasFocus = true;
  ShowTab(item.isCharacter);
  focus_.Stop();
  if (gameObject()->activeInHierarchy()) focus_ = StartCoroutine(DelayFocus());
}

// The pointers lead into GlobalInfo::FloorConfigs and hold only while that list is unchanged; rows
// take copies. Missing floor data or a floor index out of range gives an empty list.
std::vector<const FloorItemConfig*> FloorShopPopup::ListedOnTab(bool characters) const {
  FloorData* data = FloorData::I();
  const auto& floors = GlobalInfo::FloorConfigs.floors;
  const int id = GlobalInfo::CurrentFloorIndex;
  if (!data || id < 0 || static_cast<size_t>(id) >= floors.size()) return {};
  const FloorConfig& floor = floors[static_cast<size_t>(id)];
  return floor_shop::Listed(
      characters ? floor.characters : floor.items, [&](const FloorItemConfig& c) {
        return characters ? data->IsUnlockCharacter(id, c.id) : data->IsUnlockItem(id, c.id);
      });
}

void FloorShopPopup::ShowTab(bool characters) {
  characterTab = characters;
  auto tint = [](engine::ui::Button* tab, engine::Color color) {
    if (tab)
      if (auto* image = tab->GetComponent<engine::ui::Image>()) image->SetColor(color);
  };
  tint(tabCharacter.get(), characters ? tabOnColor : tabOffColor);
  tint(tabItem.get(), characters ? tabOffColor : tabOnColor);
  SpawnListItems(ListedOnTab(characters));
}

void FloorShopPopup::SpawnListItems(const std::vector<const FloorItemConfig*>& objects) {
  // The view list holds raw pointers to rows that go back to the pool next, so it is emptied
  // first.
  itemInsideView.clear();
  for (FloorShopItem* row : items)
    if (row) pool->Despawn(row->transform());
  items.clear();
  // A focus scroll still running would drag the new list away from its start.
  scroll_.Kill();
  if (container) container->SetAnchoredPosition({0, container->anchoredPosition().y});
  // Rows are placed by their centres: 30 + 150 = 180 for the first, then 330 further each, so 510
  // and 840.
  float x = kRowGap + kRowWidth * 0.5f;
  for (const FloorItemConfig* object : objects) {
    engine::Transform* t =
        container ? pool->Spawn(FloorShopItem::kPrefab, container->transform()) : nullptr;
    auto* row = t ? t->gameObject()->GetComponent<FloorShopItem>() : nullptr;
    if (!row) continue;
    t->SetLocalScale({1, 1, 1});
    if (auto* rt = dynamic_cast<engine::ui::RectTransform*>(t)) rt->SetAnchoredPosition({x, 0});
    row->Init(*object, *this);
    // A stable name for testers' widget paths; pooled rows take the object they show.
    t->gameObject()->SetName(
        fmt::format("Row_{}_{}", object->isCharacter ? "Character" : "Item", object->id));
    items.push_back(row);
    x += kRowWidth + kRowGap;
  }
  // Room after the last row, so that a focus can bring any row to the middle.
  if (container && popup) {
    // x is one step past the last row, so this steps back to its centre. With three rows x is 1170
    // and last is 840; a panel 1000 wide needs 840 + 500 = 1340, which is the larger.
    const float last = x - kRowWidth - kRowGap;
    container->SetSizeDelta(
        {std::max(x, last + popup->rect().width * 0.5f), container->sizeDelta().y});
  }
  if (textInfo) textInfo->SetActive(objects.empty());
  ShowNotifyBuy();
}

void FloorShopPopup::ShowNotifyBuy() {
  if (currentNotify) currentNotify->ResetNotify();
  highlight_.Stop();
  itemInsideView.clear();
  // Every row enters the view anew, so the hand's 5 s count again.
  for (FloorShopItem* row : items)
    if (row) row->isInSide = false;
  // The routine waits half a second before its first pick, which gives Update time to refill the
  // view list.
  if (gameObject()->activeInHierarchy()) highlight_ = StartCoroutine(Tick());
}

void FloorShopPopup::ShowNotify() {
  const GameData* data = GameData::I();
  const int coins = data ? data->Coin() : 0;
  std::vector<FloorShopItem*> eligible;
  for (FloorShopItem* row : itemInsideView)
    if (row && floor_shop::MayHighlight(row->config.unlockType, row->config.price, coins))
      eligible.push_back(row);
  // With no row to pick, currentNotify keeps its earlier value.
  if (eligible.empty()) return;
  GameHelper::Shuffle(eligible);
  currentNotify = eligible.front();
  currentNotify->ShowNotify();
}

void FloorShopPopup::HideNotify() {
  if (currentNotify) currentNotify->HideNotify();
}

engine::Routine FloorShopPopup::Tick() {
  co_await engine::WaitForSeconds(0.5f);
  ShowNotify();
  co_await engine::WaitForSeconds(3);
  ShowNotify();
  co_await engine::WaitForSeconds(3);
  HideNotify();
  // From here a turn takes 9 s: 6 s of rest and 3 s highlighted. The loop has no end of its own;
  // ShowNotifyBuy and Pop stop it through highlight_.
  for (;;) {
    co_await engine::WaitForSeconds(6);
    ShowNotify();
    co_await engine::WaitForSeconds(3);
    HideNotify();
  }
}

void FloorShopPopup::Leave(FloorShopItem& row) {
  row.isInSide = false;
  // Removes the row from the view list only, so Update can call this while it walks items.
  std::erase(itemInsideView, &row);
  if (currentNotify.get() == &row) row.HideNotify();
  row.HideHand();
}

void FloorShopPopup::Update() {
  for (FloorShopItem* row : items) {
    // A bought row waits in the pool until the list is rebuilt; it is not in view.
    if (!row || !row->gameObject()->activeInHierarchy()) continue;
    const float x = row->transform()->position().x;
    if (floor_shop::Enters(row->isInSide, x)) {
      row->isInSide = true;
      row->countdown = FloorShopItem::kHandDelay;
      itemInsideView.push_back(row);
    } else if (floor_shop::Leaves(row->isInSide, x)) {
      Leave(*row);
    }
  }
}

engine::Routine FloorShopPopup::DelayFocus() {
  // The rows were spawned in this same frame; the search and the measuring wait until it is over.
  co_await engine::WaitForEndOfFrame{};
  FloorShopItem* row = nullptr;
  for (FloorShopItem* r : items)
    if (r && r->config.id == config.id) {
      row = r;
      break;
    }
  if (!row || !container || !popup) co_return;
  auto* rt = dynamic_cast<engine::ui::RectTransform*>(row->transform());
  // In a panel of half width 500, a row at 180 gives 0 and a row at 840 gives 500 - 840 = -340,
  // moving the list left.
  const float target =
      floor_shop::FocusX(rt ? rt->anchoredPosition().x : 0, popup->rect().width * 0.5f);
  const float distance = std::abs(target - container->anchoredPosition().x);
  // Time follows distance, so the speed is constant: 340 units at 1000 per second take 0.34 s.
  scroll_ = engine::Tweens::AnchorPosX(container.get(), target, distance / kFocusSpeed);
  scroll_.SetTarget(this);
  co_await scroll_.WaitForCompletion();
  // Back to scale 1 first, so the pulse goes from 1 to 1.1 and returns to 1, 0.3 s in all.
  engine::Tweens::Kill(row->transform());
  row->transform()->SetLocalScale({1, 1, 1});
  engine::Tweens::Scale(row->transform(), 1.1f, kPulseSeconds).SetLoops(2, engine::LoopType::Yoyo);
  floor_tutorial::OnShopFocused(*this, *row);
}

void FloorShopPopup::OnItemUnlocked(const FloorItemConfig& object) {
  for (FloorShopItem* row : items) {
    // The id alone does not identify an object, since characters and items are looked up
    // separately. The activity check passes over rows already returned to the pool.
    if (!row || row->config.id != object.id || row->config.isCharacter != object.isCharacter ||
        !row->gameObject()->activeSelf())
      continue;
    Leave(*row);
    pool->Despawn(row->transform());
  }
}

void FloorShopPopup::OnObjectUnlocked(int floorId, const FloorItemConfig& object) {
  if (FloorMenu* menu = FloorMenu::I(); menu && menu->gameObject()->activeInHierarchy())
    if (FloorController* floor = menu->GetFloorController(floorId)) {
      floor->EnableItem(object);
      if (floor->floorTopBar) floor->floorTopBar->UpdateTextCoin();
      floor->RandomShowMore();
    }
  // A video's reward may come after the player has moved to another floor; the shop then lists
  // other objects, where the same id could match a wrong row.
  if (FloorShopPopup* shop = Shown(); shop && GlobalInfo::CurrentFloorIndex == floorId)
    shop->OnItemUnlocked(object);
}
