// The tester panel ("CheatPopup"): a small button in a corner that opens a panel over the game
// to jump to any level, win the current one, unlock the floors, make the daily reward claimable
// again, add coins, switch the language and the time scale, tune the eraser, switch ads off
// and show the log. It lies on the top layer with a see-through root, so whatever is under it
// stays playable; the back key closes it. Only a tester's run opens it (tester_tools.h).
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine::ui

class CheatPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  CheatPopup() { _UILayer = ZelkFramework::eUILayer::AlwaysOnTop; }

  engine::Ref<engine::ui::Button> ButtonUnlockFloor, ButtonShowDaily, EN, JP, buttonWinLevel,
      buttonShowHideDebugLog, ButtonPlay, Button1000Coins, ButtonShow, ButtonBack, ButtonTimeScale1,
      ButtonTimeScale10, ButtonBlockRewardAds, ButtonBlockFullAds;
  engine::Ref<engine::GameObject> Group_;
  engine::Ref<engine::ui::Dropdown> ModeDropdown;
  engine::Ref<engine::ui::InputField> InputFieldLevel, InputFieldSpeed;
  engine::Ref<engine::ui::Text> textInfo;
  engine::Ref<engine::GameObject> logOverlayTemplate;
  engine::Ref<engine::GameObject> debug;  // the console, made on first use

  // What each control does.
  void UnlockFloors();
  void ShowDaily();
  void SetLanguage(const std::string& code);
  void WinLevel();
  void ToggleDebugLog();
  void PlayLevel();
  void AddCoins();
  void ShowGroup(bool show);
  void SetTimeScale(float scale);
  void ToggleBlockReward();
  void ToggleBlockFull();
  void ApplySpeed(const std::string& text);
  // Closes the open full-screen menu and pushes it again.
  void RefreshUi();

  // What textInfo shows now: where the player is while a level is played, else nothing.
  static std::string InfoText();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Update() override;
  void HandleSafeChoice() override { Pop(); }

 private:
  void LabelAdButtons();
  void FillDropdown();
  bool dropdownFilled_ = false;
};
