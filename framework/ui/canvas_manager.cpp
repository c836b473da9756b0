/*
 * Runs the screen stack: opened_ holds one list per layer, newest at the back, and cached_ holds
 * closed instances by identifier. Push takes an instance from the cache, loading one if there is
 * none, activates it, lists it as open and calls its Init; PopSelf takes it off the list and
 * caches or destroys it. The static calls reach the manager through Self, which builds the layer
 * objects on first use. Screen code run along the way may push, pop or destroy screens, so the
 * lists hold engine handles and Tidy drops dead ones before they are read.
 */
#include "framework/ui/canvas_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registry.h"
#include "framework/tracking_hub.h"
#include "framework/ui/system_loading_popup.h"

namespace ZelkFramework {

using engine::GameObject;
using engine::ui::RectTransform;

namespace {

GameObject* CreateFullScreen(const std::string& name, GameObject* parent) {
  auto* go = GameObject::Create<RectTransform>(name, parent);
  engine::ui::RectOf(go)->SetFullScreen();
  return go;
}

// remove_if keeps the order of the survivors, so the back of a list is still its top screen.
void EraseDead(std::vector<engine::Ref<BaseUIMenu>>& list) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [](const engine::Ref<BaseUIMenu>& r) { return !r; }),
      list.end());
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------

void CanvasManager::Awake() { Build(); }

void CanvasManager::Build() {
  // Both Awake and Self come here, and a static call may find the scene's object before it has
  // woken; whichever is first does the work.
  if (built_) return;
  built_ = true;
  GameObject* self = gameObject();
  auto* canvas = self->GetComponent<engine::ui::Canvas>();
  GameObject* root = self;
  if (!canvas || !engine::ui::RectOf(self)) {
    // Made by the accessor rather than placed on a canvas: give it a canvas of its own.
    root = GameObject::Create<RectTransform>("UICanvas", self);
    canvas = root->AddComponent<engine::ui::Canvas>();
  }
  canvas_ = canvas;
  canvasObject_ = root;
  ui_ = CreateFullScreen("UI", root);
  // Created after "UI", so drawn above it; nothing places a banner there.
  ads_ = CreateFullScreen("Ads", root);
  // Layers are created in index order, so a higher index is a later sibling and draws above the
  // lower ones.
  for (int i = 0; i < kUILayerCount; ++i)
    layers_[static_cast<size_t>(i)] = CreateFullScreen(kUILayerNames[i], ui_.get());
  // Screens are built here, inactive, and wake only once they sit in their layer.
  staging_ = GameObject::Create<RectTransform>("ScreenStaging", root);
  staging_->SetActive(false);
}

// Null when I() has no instance to give, as off the main thread before one exists; the static
// calls check for it.
CanvasManager* CanvasManager::Self() {
  CanvasManager* m = I();
  if (m) m->Build();
  return m;
}

GameObject* CanvasManager::Container(eUILayer layer) const {
  return layers_[static_cast<size_t>(LayerIndex(layer))].get();
}

// Destroyed screens count as absent everywhere.
void CanvasManager::Tidy() {
  // After this every handle in both containers is live, so callers may use back() and the list
  // entries without a null check. An identifier whose stack becomes empty stays in the map.
  for (auto& list : opened_) EraseDead(list);
  for (auto& [id, stack] : cached_) EraseDead(stack);
}

bool CanvasManager::IsOpen(const BaseUIMenu* menu) const {
  for (const auto& list : opened_)
    for (const auto& r : list)
      if (r.get() == menu) return true;
  return false;
}

// ---- loading -----------------------------------------------------------------------------

BaseUIMenu* CanvasManager::TryCacheUI(const std::string& identifier) {
  auto it = cached_.find(identifier);
  if (it == cached_.end()) {
    // The empty entry remains if the load below fails; an empty stack counts as not loaded, so the
    // next request tries again.
    cached_.emplace(identifier, Stack{});
  } else if (!it->second.empty()) {
    // Null here means an instance is already waiting, not a failure. Push therefore ignores the
    // result and looks at the stack itself.
    return nullptr;
  }
  const std::string path = dataPath_ + identifier;
  // A prefab registered in code under the path, else the layout file there. Either is built
  // in the (inactive) staging area, so that nothing wakes before it sits in its layer.
  GameObject* root = nullptr;
  std::shared_ptr<const engine::ui::LayoutFile> file;
  if (engine::ui::UiRegistry::FindPrefab(path)) {
    root = engine::ui::Instantiate(path, staging_.get());
  } else if ((file = engine::ui::LayoutFile::Load(path))) {
    root = file->Instantiate(staging_.get());
  }
  // root is still null here when neither a prefab nor a layout file was found.
  if (!engine::IsAlive(root)) {
    spdlog::error("screen '{}' could not be loaded from '{}'", identifier, path);
    return nullptr;
  }
  auto* menu = root->GetComponent<BaseUIMenu>();
  if (!menu) {
    spdlog::error("screen '{}' could not be loaded: '{}' has no screen class on its root",
                  identifier, path);
    engine::Object::Destroy(root);
    return nullptr;
  }
  // A prefab has no layout info, so it keeps the values its class set.
  if (file) {
    const engine::ui::ScreenInfo& info = file->info();
    menu->_UILayer = static_cast<eUILayer>(info.layer);
    menu->_canDestroy = info.canDestroy;
    menu->_Unique = info.unique;
  }
  // Must come before Container, which uses the layer as an array index without checking it.
  if (!IsValidUILayer(static_cast<int>(menu->_UILayer))) {
    spdlog::error("screen '{}' names layer {}, which does not exist; it opens on Menu", identifier,
                  static_cast<int>(menu->_UILayer));
    menu->_UILayer = eUILayer::Menu;
  }
  menu->UIIdentifier = identifier;
  const bool savedActive = root->activeSelf();
  root->SetParent(Container(menu->UILayer()), false);
  // A screen saved active has woken by now; a loaded screen is never shown before it is opened.
  if (savedActive) root->SetActive(false);
  // Looked up again because `it` is still end() when the entry was added above.
  cached_[identifier].push_back(menu);
  return menu;
}

// The key is the screen's own UIIdentifier, so that has to be set before a screen is cached.
void CanvasManager::PushToCache(BaseUIMenu* menu) { cached_[menu->UIIdentifier].push_back(menu); }

// ---- the stack ---------------------------------------------------------------------------

BaseUIMenu* CanvasManager::Init(std::string dataPath, const std::string& defaultMenuIdentifier) {
  CanvasManager* self = Self();
  if (!self) return nullptr;
  // Stored before Push, which loads from it. The identifier is appended as is, so the path brings
  // its own separator: "UI/" and "Shop" give "UI/Shop".
  self->dataPath_ = std::move(dataPath);
  return Push(defaultMenuIdentifier, {});
}

BaseUIMenu* CanvasManager::Push(const std::string& identifier, InitParams initParams) {
  CanvasManager* self = Self();
  if (!self) return nullptr;
  self->Tidy();
  self->TryCacheUI(identifier);
  auto& stack = self->cached_[identifier];
  if (stack.empty()) return nullptr;  // the load failed and said so
  // An open screen is out of the cache, so pushing the same identifier again while it is open
  // loads a second instance.
  BaseUIMenu* menu = stack.back().get();
  stack.pop_back();

  // A new Menu screen closes the popups first, each through its own Pop(), so one that animates
  // out may still be open when the screen appears.
  if (menu->UILayer() == eUILayer::Menu && IsPopupShown()) PopAllLayer(eUILayer::Popup);
  // A popup's Pop() may have run game code that destroyed this screen.
  if (!engine::IsAlive(menu)) return nullptr;

  menu->gameObject()->SetActive(true);
  // Listed before Init runs, so code in Init that asks the stack already finds this screen open.
  self->opened_[static_cast<size_t>(LayerIndex(menu->UILayer()))].push_back(menu);
  menu->Init(initParams);
  // Init may have destroyed its own screen; then nothing more may touch it and no pushed event is
  // raised.
  if (!engine::IsAlive(menu)) return nullptr;
  // A reused instance still carries the time of its last visit, which would be added to the next
  // report.
  menu->ResetActiveTime();
  // A reused instance may sit below screens created after it; moving it last makes the drawing
  // order match the list.
  menu->transform()->SetAsLastSibling();
  self->pushed_.Invoke(menu);
  return menu;
}

bool CanvasManager::PopSelf(BaseUIMenu* menu, bool destroy) {
  if (!engine::IsAlive(menu)) return false;
  CanvasManager* self = Self();
  if (!self) return false;
  self->Tidy();
  if (!IsValidUILayer(static_cast<int>(menu->UILayer()))) return false;
  auto& list = self->opened_[static_cast<size_t>(LayerIndex(menu->UILayer()))];
  // With nothing open in the layer the answer is true, though no event is raised; a layer holding
  // only other screens gives false.
  if (list.empty()) return true;
  auto it = std::find_if(list.begin(), list.end(),
                         [menu](const engine::Ref<BaseUIMenu>& r) { return r.get() == menu; });
  if (it == list.end()) return false;
  if (menu->UILayer() == eUILayer::Menu)
    TrackingHub::TrackMenuActiveTime(menu->UIIdentifier, menu->MenuActiveTime, {});
  // Taken off the list before it is deactivated, so code run by the deactivation no longer finds
  // it open.
  list.erase(it);
  if (destroy) {
    engine::Object::Destroy(menu->gameObject());
  } else {
    menu->gameObject()->SetActive(false);
    self->PushToCache(menu);
  }
  self->popped_.Invoke(menu);
  return true;
}

bool CanvasManager::Pop(const std::string& identifier) {
  // Goes straight to PopSelf, so a screen's own Pop() override, with any closing animation, does
  // not run; PopTop and PopAllLayer do call it.
  if (BaseUIMenu* menu = IsSpecificUIShown(identifier)) return PopSelf(menu, false);
  return false;
}

void CanvasManager::PopAllLayer(eUILayer layer) {
  CanvasManager* self = Self();
  if (!self || !IsValidUILayer(LayerIndex(layer))) return;
  self->Tidy();
  // A copy: each Pop() changes the list, and an animated one stays open for a while.
  Stack copy = self->opened_[static_cast<size_t>(LayerIndex(layer))];
  // Newest first. The copy holds handles, so a screen destroyed by an earlier Pop() reads as null
  // and is skipped.
  for (auto it = copy.rbegin(); it != copy.rend(); ++it)
    if (BaseUIMenu* menu = it->get()) menu->Pop();
}

void CanvasManager::PopTop(eUILayer layer) {
  if (BaseUIMenu* menu = GetCurrentMenuByLayer(layer)) menu->Pop();
}

BaseUIMenu* CanvasManager::GetCurrentMenu(eUILayer topLayer) {
  CanvasManager* self = Self();
  if (!self || !IsValidUILayer(LayerIndex(topLayer))) return nullptr;
  self->Tidy();
  // Walks down from topLayer and ignores the layers above it: starting at index 2 with layer 2
  // empty and layer 1 holding A then B, it returns B.
  for (int i = LayerIndex(topLayer); i >= 0; --i) {
    const auto& list = self->opened_[static_cast<size_t>(i)];
    if (!list.empty()) return list.back().get();
  }
  return nullptr;
}

BaseUIMenu* CanvasManager::GetCurrentMenuByLayer(eUILayer layer) {
  CanvasManager* self = Self();
  if (!self || !IsValidUILayer(LayerIndex(layer))) return nullptr;
  self->Tidy();
  const auto& list = self->opened_[static_cast<size_t>(LayerIndex(layer))];
  return list.empty() ? nullptr : list.back().get();
}

BaseUIMenu* CanvasManager::IsSpecificUIShown(const std::string& identifier) {
  CanvasManager* self = Self();
  if (!self) return nullptr;
  self->Tidy();
  // Searches from the lowest layer and the oldest screen up, so of two open copies in one layer
  // the earlier one is returned.
  for (const auto& list : self->opened_)
    for (const auto& r : list)
      if (r->UIIdentifier == identifier) return r.get();
  return nullptr;
}

bool CanvasManager::IsPopupShown() { return GetUIStackCount(eUILayer::Popup) > 0; }

BaseUIMenu* CanvasManager::GetMenu(const std::string& identifier, bool autoCreated) {
  if (BaseUIMenu* open = IsSpecificUIShown(identifier)) return open;
  CanvasManager* self = Self();
  if (!self) return nullptr;
  auto it = self->cached_.find(identifier);
  // The screen is looked at, not taken out: it stays closed in the cache, and Push takes from the
  // same end of the stack.
  if (it != self->cached_.end() && !it->second.empty()) return it->second.back().get();
  if (!autoCreated) return nullptr;
  // Reached only when nothing is cached, so null from here means the load failed.
  return self->TryCacheUI(identifier);
}

void CanvasManager::DestroyAllUICanDestroy() {
  CanvasManager* self = Self();
  if (!self) return;
  self->Tidy();
  std::vector<std::string> emptied;
  for (auto& [identifier, stack] : self->cached_) {
    Stack kept;
    bool destroyedAny = false;
    // Off the top first; the kept ones go back in that order.
    while (!stack.empty()) {
      BaseUIMenu* menu = stack.back().get();
      stack.pop_back();
      // A screen handed to AddUIToCache can be cached and open at once; such a one must not be
      // destroyed.
      if (self->IsOpen(menu) || !menu->CanDestroy()) {
        spdlog::info("screen '{}' is kept", identifier);
        kept.push_back(menu);
      } else {
        engine::Object::Destroy(menu->gameObject());
        destroyedAny = true;
      }
    }
    // Kept screens end up reversed: A, B, C with C on top becomes C, B, A, so the next Push takes
    // A.
    stack = std::move(kept);
    if (destroyedAny && stack.empty()) emptied.push_back(identifier);
  }
  // Erased after the loop, since removing the current entry inside it would invalidate the
  // iterator.
  for (const auto& id : emptied) self->cached_.erase(id);
}

int CanvasManager::GetUIStackCount(eUILayer layer) {
  CanvasManager* self = Self();
  if (!self || !IsValidUILayer(LayerIndex(layer))) return 0;
  self->Tidy();
  return static_cast<int>(self->opened_[static_cast<size_t>(LayerIndex(layer))].size());
}

std::vector<BaseUIMenu*> CanvasManager::GetAllOpenedUI() {
  std::vector<BaseUIMenu*> out;
  CanvasManager* self = Self();
  if (!self) return out;
  self->Tidy();
  // Lowest layer first, and oldest first within a layer. The pointers are plain, so they are good
  // only until a screen is destroyed.
  for (const auto& list : self->opened_)
    for (const auto& r : list) out.push_back(r.get());
  return out;
}

void CanvasManager::AddUIToCache(BaseUIMenu* menu) {
  if (!engine::IsAlive(menu)) return;
  CanvasManager* self = Self();
  if (!self) return;
  // Without an identifier the object's name becomes the cache key, and later calls must use that
  // name to find the screen.
  if (menu->UIIdentifier.empty()) menu->UIIdentifier = menu->gameObject()->name();
  self->PushToCache(menu);
  menu->gameObject()->SetActive(false);
}

// ---- the loading blocker -----------------------------------------------------------------

void CanvasManager::ShowSystemLoadingPopup(bool show) {
  CanvasManager* self = Self();
  if (!self) return;
  if (!self->loading_) {
    // Hiding a blocker that was never shown does not create one.
    if (!show) return;
    // Placed on the canvas root after "UI" and "Ads", so it draws above both; being outside the
    // layers, it is not seen by the stack's lookups.
    auto* go = GameObject::Create<RectTransform>("SystemLoadingPopup", self->canvasObject_.get());
    go->transform()->SetLocalPosition({0, 0, 0});
    engine::ui::RectOf(go)->SetFullScreen();
    self->loading_ = go->AddComponent<SystemLoadingPopup>();
  }
  self->loading_->gameObject()->SetActive(show);
}

bool CanvasManager::IsSystemLoadingScreenShowing() {
  CanvasManager* self = Self();
  return self && self->loading_ && self->loading_->gameObject()->activeSelf();
}

// ---- properties --------------------------------------------------------------------------

engine::ui::Canvas* CanvasManager::UICanvas() {
  CanvasManager* self = Self();
  return self ? self->canvas_.get() : nullptr;
}

float CanvasManager::ScreenScale() {
  engine::ui::Canvas* canvas = UICanvas();
  if (!canvas || canvas->scaleFactor() <= 0) return 1;
  // The height in canvas units relative to 1080: 2160 pixels at a scale factor of 1.5 are 1440
  // units, giving about 1.33.
  return canvas->pixelRect().height / canvas->scaleFactor() / 1080.0f;
}

RectTransform* CanvasManager::UIRectTrans() {
  CanvasManager* self = Self();
  return self ? engine::ui::RectOf(self->ui_.get()) : nullptr;
}

RectTransform* CanvasManager::AdsRectTrans() {
  CanvasManager* self = Self();
  return self ? engine::ui::RectOf(self->ads_.get()) : nullptr;
}

RectTransform* CanvasManager::LayerRectTrans(eUILayer layer) {
  CanvasManager* self = Self();
  if (!self || !IsValidUILayer(LayerIndex(layer))) return nullptr;
  return engine::ui::RectOf(self->Container(layer));
}

const std::string& CanvasManager::DefaultDataPath() {
  // Static, so the returned reference stays valid when there is no manager.
  static const std::string none;
  CanvasManager* self = Self();
  return self ? self->dataPath_ : none;
}

// Off the main thread there is no manager to reach; such a caller gets an event nobody raises.
engine::Event<BaseUIMenu*>& CanvasManager::EventOnMenuPushed() {
  static engine::Event<BaseUIMenu*> none;
  CanvasManager* self = Self();
  return self ? self->pushed_ : none;
}

engine::Event<BaseUIMenu*>& CanvasManager::EventOnMenuPopped() {
  static engine::Event<BaseUIMenu*> none;
  CanvasManager* self = Self();
  return self ? self->popped_ : none;
}

// ---- per frame ---------------------------------------------------------------------------

void CanvasManager::Update() {
  Tidy();
  // Real time, so the timer runs on under popups and while the game is paused.
  auto& menus = opened_[static_cast<size_t>(LayerIndex(eUILayer::Menu))];
  // Screens underneath do not gain time: one on top for 10 s and then covered for 5 s by another
  // Menu screen still stands at 10.
  if (!menus.empty()) menus.back()->UpdateActiveTime(engine::Time::unscaledDeltaTime());

  // The blocker holds back the back key too, but the timer above has already advanced.
  if (IsSystemLoadingScreenShowing()) return;
  engine::App* app = engine::App::CurrentOrNull();
  if (app && !app->focused()) return;
  if (!engine::Input::GetKey(engine::Key::Back)) return;
  const float now = engine::Time::unscaledTime();
  if (mLastBackeyTime < now) {
    // Holds the moment up to which the key is ignored, not the last press: handled at time t, it
    // acts again only after t + kBackKeyRepeat. Unscaled time keeps this working while the game is
    // paused.
    mLastBackeyTime = now + kBackKeyRepeat;
    // One screen gets the key: the newest on the highest layer in use, counting down from
    // AlwaysOnTop.
    if (BaseUIMenu* top = GetCurrentMenu(eUILayer::AlwaysOnTop)) top->HandleSafeChoice();
  }
}

}  // namespace ZelkFramework
