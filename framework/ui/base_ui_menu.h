// The base of every screen and popup. A screen is a layout file, assets/UI/<identifier>.json,
// whose "behaviour" names a class derived from this one (registered under that name at start-up),
// or a prefab registered in code under "UI/<identifier>". The layout's "layer", "canDestroy"
// and "unique" become the fields below; a prefab's class sets them in its constructor.
//
//   class WinPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
//    public:
//     engine::ui::Button* ButtonNext = nullptr;
//     void BindLayout(engine::ui::LayoutBinder& b) override { b.Bind(ButtonNext,
//     "Panel/ButtonNext"); } void Init(const ZelkFramework::InitParams& args) override { ... }  //
//     after it is shown void Pop() override { /* animate out, then */ BaseUIMenu::Pop(); } void
//     HandleSafeChoice() override { Pop(); }                      // the back key
//   };
//   engine::ui::UiRegistry::RegisterBehaviour<WinPopup>("WinPopup");
//
// Arguments are read by position (init_params.h). Buttons play the click sound through
// SoundExt::AddClickListener (framework/widgets/sound_ext.h).
#pragma once

#include <string>

#include "framework/ui/base_ui_comp.h"
#include "framework/ui/e_ui_layer.h"
#include "framework/ui/init_params.h"

namespace ZelkFramework {

class BaseUIMenu : public BaseUIComp {
 public:
  // Set by the screen's layout (or its class); read by the stack.
  eUILayer _UILayer = eUILayer::Menu;
  bool _Unique = true;       // not consulted by the stack
  bool _canDestroy = false;  // DestroyAllUICanDestroy may free a closed instance
  // The identifier the instance was loaded under (its cache key).
  std::string UIIdentifier;
  // Seconds of real time on top of the Menu layer since the last push.
  float MenuActiveTime = 0;

  eUILayer UILayer() const { return _UILayer; }
  bool IsUnique() const { return _Unique; }
  bool CanDestroy() const { return _canDestroy; }
  void UpdateActiveTime(float delta) { MenuActiveTime += delta; }
  void ResetActiveTime() { MenuActiveTime = 0; }

  // Called by Push once the screen is open, with the push arguments (possibly none).
  virtual void Init(const InitParams& initParams);
  // Closes this screen. Screens that animate out or restore game state override it and call
  // the base when they are done.
  virtual void Pop();
  // The back key's action on this screen.
  virtual void HandleSafeChoice();
};

}  // namespace ZelkFramework
