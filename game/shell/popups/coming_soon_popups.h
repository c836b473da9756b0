// The answers to a chapter that cannot be played yet, and the offers to go on with one.
//
// ComingSoonPopupV2 ([chapter, false]): a coming-soon chapter with its progress; play continues
// some chapter in progress instead (the current one, else the last played in progress, else
// the first Erase chapter). ComingSoonPopup ([bool backToHome] or none): a plain notice.
// ContinueLastModePopupV2 ([chapter]): offers the chapter played last. NextModePopupV2
// ([chapter]): offers the next mode; nothing opens it.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/shell/popups/chapter_popup_view.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

struct ChapterConfigItem;

class ComingSoonPopupV2 : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  ComingSoonPopupV2() { _UILayer = ZelkFramework::eUILayer::Popup; }
  static constexpr float chapterProgressFillImageWidth = ChapterPopupView::ChapterProgressFillImageWidth;

  ChapterPopupView view;
  engine::Ref<engine::ui::Button> buttonClose, buttonPlay;
  ChapterConfigItem* currentConfig = nullptr;
  bool tryNow = false;  // kept, not used

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void Update() override { view.Animate(); }
  void HandleSafeChoice() override;

  void OnPlay();
  void GoToPlay(int levelIndex, bool tryMode);
  void GoToMenu();

  // The chapter the play button continues: LevelManager's current one while it is not done,
  // else the last played among the chapters in progress, else the first Erase chapter; null
  // when there is none of these.
  static ChapterConfigItem* PickChapterToContinue();
  // When every level of `chapter` is Finish: the last chapter of the saved progress (in its
  // stored order; of an open mode, not unlocked by ads) with a level still locked.
  static ChapterConfigItem* NextChapterWithLockedLevels(ChapterConfigItem* chapter);
};

class ComingSoonPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  ComingSoonPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonClose;
  bool BackToHome = false;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void HandleSafeChoice() override;

  void OnClose();

 private:
  bool wired_ = false;
};

// The continue and next-mode offers: a chapter's first horizontal frame, close and OK.
class ChapterOfferPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  ChapterOfferPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  ChapterConfigItem* Config = nullptr;
  engine::Ref<engine::ui::Image> ChapterImg;
  engine::Ref<engine::ui::Button> ButtonClose, ButtonOK;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Start() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void HandleSafeChoice() override;

 protected:
  virtual void OnOK() = 0;

 private:
  bool wired_ = false;
};

class ContinueLastModePopupV2 : public ChapterOfferPopup {
 protected:
  // Every popup and full-screen menu closes (the home screen never stays under a level), the
  // in-level screen opens and the chapter's first unfinished level starts.
  void OnOK() override;
};

class NextModePopupV2 : public ChapterOfferPopup {
 protected:
  void OnOK() override;
};
