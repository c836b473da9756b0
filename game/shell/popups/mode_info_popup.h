// The mode-information popup: a chapter with its progress, pushed with [chapter, bool tryNow].
// Play starts the chapter's saved level, replay its level 0; in trial mode only the trial
// button shows, which unlocks the chapter with a rewarded video and starts its first unfinished
// level. From home it opens the in-level screen; over a level it restarts the level flow there
// (leaving the minigame first).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/shell/popups/chapter_popup_view.h"

namespace engine::ui {
class Button;
}

struct ChapterConfigItem;
struct LevelUnlockHolder;

class ModeInfoPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  ModeInfoPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  // Open, from Init to its close however it closes.
  static inline bool IsShow = false;
  static constexpr float ChapterProgressFillImageWidth = ChapterPopupView::ChapterProgressFillImageWidth;

  ChapterPopupView view;
  engine::Ref<engine::ui::LocalizedText> chapterDescription;
  engine::Ref<engine::ui::Button> buttonClose, buttonPlay, buttonReplay, buttonTryNow;
  ChapterConfigItem* currentConfig = nullptr;
  LevelUnlockHolder* unlock = nullptr;
  bool tryNow = false;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Pop() override;
  void Update() override { view.Animate(); }
  void OnDisable() override { IsShow = false; }
  void HandleSafeChoice() override;

  void GoToPlay(int levelIndex, bool tryMode);
  void GoToMenu();

  void OnClose();
  void OnPlay();
  void OnReplay();
  void OnTryNow();

 private:
  void Track(const std::string& action) const;
  uint64_t opening_ = 0;
};
