// Screens and widgets that nothing in the game opens; tests push them by their layouts' names.
//
// TimesUpPopup: the result of a time limit (close leads to the lose popup, a video closes it, so
// do 200 coins). PolicyPopup ([action]): accepting the privacy policy; its text opens the policy
// page ("PolicyUrl" of its layout). ShopPopup: a list whose extra items show on "more".
// StoryPopup ([action]): four pictures fading in one after another; a tap skips to the end of
// the current one, then closes. SettingPanel: a panel that slides open by its height. GenderTab:
// an on/off tab.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class TimesUpPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr int kCoinPrice = 200;
  TimesUpPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonClose, ButtonWatch, ButtonCoin;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;
  void HandleSafeChoice() override;

 private:
  bool wired_ = false;
};

class PolicyPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  PolicyPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonOk, Content;
  std::string PolicyUrl;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void HandleSafeChoice() override {}

  void OnOk();

 private:
  std::function<void()> _callback;
};

class ShopPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  ShopPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  static inline bool IsShow = false;
  engine::Ref<engine::ui::Button> ButtonBack, ButtonShowMore, ButtonShowLess;
  bool IsShowMore = false;
  // The list's items; the extra ones ("IsMore") show only while IsShowMore.
  struct Item {
    engine::Ref<engine::GameObject> object;
    bool IsMore = false;
    bool DisableShow = false;
  };
  std::vector<Item> Items;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Pop() override;
  void OnDisable() override { IsShow = false; }
  void HandleSafeChoice() override { Pop(); }

  void OnShowMore();
  void UpdateList();
};

class StoryPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr float kStep = 3;  // seconds between two pictures
  static constexpr float kFade = 2;
  StoryPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  std::vector<engine::ui::Image*> img;
  engine::Ref<engine::ui::Text> ContinueText;
  engine::Ref<engine::ui::Button> TapArea;
  // The timeline: picture i fades in from i x kStep for kFade seconds; each finished fade
  // counts a step; once all are in, the continue text blinks.
  float elapsed = 0;
  int curStep = 0;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Update() override;
  void HandleSafeChoice() override { OnClick(); }

  void OnClick();

 private:
  void Render();
  std::function<void()> callBack;
  bool wired_ = false;
};

class SettingPanel : public ZelkFramework::BaseUIComp {
 public:
  static constexpr float kSeconds = 0.3f;
  bool IsRunningAnim = false;
  bool isShow = false;
  engine::Ref<engine::ui::RectTransform> Rect;
  float _length = 0;

  void Awake() override;
  void OnEnable() override;
  void Show();
  void Hide();
};

class GenderTab : public ZelkFramework::BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Image> Img;
  engine::Sprite OnSprite, OffSprite;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void SetOn();
  void SetOff();
};
