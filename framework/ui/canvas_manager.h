// The screen and popup stack. CanvasManager sits on the UI canvas and owns every screen: it
// loads a screen by identifier (DefaultDataPath + identifier, e.g. "UI/" + "Popup/WinPopup":
// a prefab registered in code under that path, else the layout file; see base_ui_menu.h),
// keeps closed instances in a cache per identifier, opens them on one of four layers with an
// ordered argument list and closes them back into the cache. Each frame it times the open
// full-screen menu (real time) and turns the held back key into HandleSafeChoice on the top
// screen, at most every 0.15 s of real time. It also shows a full-screen loading blocker
// outside the stack.
//
//   CanvasManager::Init("UI/", "GameMenu")->Pop();          // load the in-level screen once
//   if (auto* popup = CanvasManager::Push("Popup/NotEnoughCoinPopup", {100})) ...;
//   CanvasManager::PopAllLayer(eUILayer::Menu);
//
// A push that cannot load its screen (no asset, a broken one, a root without a screen class)
// logs an error naming the identifier and returns nullptr; callers check for it. A freshly
// loaded screen is hidden until it is opened (a layout saved active wakes at load, then hides).
//
// The stack's state lives on the manager of the current scene; the operations are static and
// reach it through I(). Main thread only.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/singleton.h"
#include "framework/ui/base_ui_menu.h"
#include "framework/ui/e_ui_layer.h"
#include "framework/ui/init_params.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace ZelkFramework {

class SystemLoadingPopup;

class CanvasManager : public SingletonComponent<CanvasManager> {
 public:
  // Seconds of real time between two back-key actions while the key is held.
  static constexpr float kBackKeyRepeat = 0.15f;

  // Sets the resource folder of the screens and pushes the first one.
  static BaseUIMenu* Init(std::string dataPath, const std::string& defaultMenuIdentifier);
  static BaseUIMenu* Push(const std::string& identifier, InitParams initParams = {});
  // Closes `menu` without its own Pop(): back into the cache, or destroyed. False when it is
  // not open; true without effect when its layer has nothing open.
  static bool PopSelf(BaseUIMenu* menu, bool destroy = false);
  // Closes the first open screen with that identifier at once (its own Pop() is skipped).
  static bool Pop(const std::string& identifier);
  // Each open screen's own Pop(), the last opened first.
  static void PopAllLayer(eUILayer layer);
  static void PopTop(eUILayer layer);

  // The last opened screen of the highest non-empty layer from `topLayer` down.
  static BaseUIMenu* GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
  static BaseUIMenu* GetCurrentMenuByLayer(eUILayer layer);
  // The first open screen with that identifier (layers from Background, opening order).
  static BaseUIMenu* IsSpecificUIShown(const std::string& identifier);
  static bool IsPopupShown();
  // The open screen, else a cached one, else (autoCreated) a freshly loaded one that is not
  // opened and not shown.
  static BaseUIMenu* GetMenu(const std::string& identifier, bool autoCreated);
  // Frees the cached, closed instances whose screens allow it.
  static void DestroyAllUICanDestroy();

  static void ShowSystemLoadingPopup(bool show);
  static bool IsSystemLoadingScreenShowing();

  static int GetUIStackCount(eUILayer layer);
  // Every open screen, layer by layer from Background, each in opening order.
  static std::vector<BaseUIMenu*> GetAllOpenedUI();
  // Adopts a screen placed in the scene: it joins its identifier's cache (its object name when
  // it has none) and is hidden.
  static void AddUIToCache(BaseUIMenu* menu);

  static engine::ui::Canvas* UICanvas();
  // Canvas pixel height / canvas scale factor / 1080.
  static float ScreenScale();
  static engine::ui::RectTransform* UIRectTrans();
  static engine::ui::RectTransform* AdsRectTrans();
  static engine::ui::RectTransform* LayerRectTrans(eUILayer layer);
  static const std::string& DefaultDataPath();

  // Raised at the end of every push and every close.
  static engine::Event<BaseUIMenu*>& EventOnMenuPushed();
  static engine::Event<BaseUIMenu*>& EventOnMenuPopped();

  // Earliest real time of the next back-key action.
  float mLastBackeyTime = -1;

  void Awake() override;
  void Update() override;

 private:
  using Stack = std::vector<engine::Ref<BaseUIMenu>>;
  static CanvasManager* Self();
  void Build();
  void Tidy();
  BaseUIMenu* TryCacheUI(const std::string& identifier);
  void PushToCache(BaseUIMenu* menu);
  bool IsOpen(const BaseUIMenu* menu) const;
  engine::GameObject* Container(eUILayer layer) const;

  bool built_ = false;
  engine::Ref<engine::ui::Canvas> canvas_;
  engine::Ref<engine::GameObject> canvasObject_;
  engine::Ref<engine::GameObject> ui_, ads_, staging_;
  std::array<engine::Ref<engine::GameObject>, kUILayerCount> layers_;
  std::string dataPath_ = "UI/";
  std::map<std::string, Stack> cached_;
  std::array<Stack, kUILayerCount> opened_;
  engine::Ref<SystemLoadingPopup> loading_;
  engine::Event<BaseUIMenu*> pushed_, popped_;
};

}  // namespace ZelkFramework
