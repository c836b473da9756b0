// The small popups of the shell: the offer of coins for a video when a price is out of reach,
// the notice that no video is ready, and the lose popup that takes the player home.
#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/gameplay/level_play_hold.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// Pushed with [int needAmount]: each video gives 10 coins, flown from ImgCoin; once the player
// has the amount the popup closes. Play goes back to what it was when the popup opened.
class NotEnoughCoinPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr int32_t kCoinsPerVideo = 10;
  NotEnoughCoinPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonClose;
  engine::Ref<engine::ui::Button> ButtonWatch;
  engine::Ref<engine::ui::Image> ImgCoin;
  engine::Ref<engine::ui::Text> TextPrice;
  int32_t needAmount = 0;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Pop() override;
  void HandleSafeChoice() override { Pop(); }
  void OnDisable() override { hold_.End(); }

  void OnWatch();

 private:
  LevelPlayHold hold_{LevelPlayHold::Kind::RestoreFound};
  uint64_t opening_ = 0;  // one per Init: a late reward knows whether its opening is still on
};

// "No video ready": play comes back on closing only if it was on when the notice opened.
class NoRewardAdsPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  NoRewardAdsPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonClose;
  engine::Ref<engine::ui::Button> ButtonOk;  // closes too

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Pop() override;
  void HandleSafeChoice() override { Pop(); }
  void OnDisable() override { hold_.End(); }

 private:
  LevelPlayHold hold_{LevelPlayHold::Kind::ResumeIfPlaying};
};

// One second of real time after it opens (also with game time stopped) the level ends and the
// home screen opens; closed before then, it does nothing.
class LosePopup : public ZelkFramework::BaseUIMenu {
 public:
  static constexpr float kDelay = 1.0f;
  LosePopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  void Init(const ZelkFramework::InitParams& initParams) override;

 private:
  engine::Routine CRGoHome(uint64_t opening);
  uint64_t opening_ = 0;
};
