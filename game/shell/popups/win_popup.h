// The win popup that closes every won level, pushed by the level flow with [next chapter or
// null, bool isSkip]. It shows a random cheer on a tilted badge, counts the win toward the
// missions, pays the level's coins (5, or 20 after a rewarded video) and leads on: the next
// level, the minigame offer after the last level of a late Story chapter, the next chapter's
// information popup, or home (which then shows a floor the win unlocked).
//
// Each opening pays once; its buttons act only while the level that opened it is still the
// current one (a way home during the win leaves the popup nothing to do).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class LocalizedText;
class Text;
}  // namespace ui
}  // namespace engine

struct ChapterConfigItem;

class WinPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  WinPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  static int32_t SessionWinCount() { return sessionWinCount_; }
  static void SetSessionWinCount(int32_t v) { sessionWinCount_ = v; }
  static inline int32_t coin = 5;
  static inline ChapterConfigItem* nextChapter = nullptr;
  static inline bool isSkip = false;

  engine::Ref<engine::ui::Button> ButtonWatch, ButtonNext, ButtonNext2;
  engine::Ref<engine::ui::Text> TextCoinX4;
  std::vector<std::string> WowNames;
  std::vector<engine::Color> WowColors;
  engine::Ref<engine::ui::Text> EmoText;
  engine::Ref<engine::GameObject> NewUnlockGroup, NormalGroup, NewUnlock1;
  int32_t count = 0;
  engine::Ref<engine::Transform> EmoAnim;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void HandleSafeChoice() override;

  void OnNext(int scaleBonus, bool showFull);
  void BackHomeMenu();
  bool CanContinueChapter() const;
  void NextLevel();
  void OnGiftPanelClose();
  void SetUnlockMode(bool value);
  void UpdateMissionMaster();

  // The cheer drawn by the last Init: its index and tilt in degrees.
  int cheerIndex() const { return cheerIndex_; }
  int tilt() const { return tilt_; }

 private:
  engine::Routine CRMissions();
  void NewUnlockStep();
  // The level that opened this popup is still the current one.
  bool LevelIsCurrent() const;
  // Pays scaleBonus x coin once per opening; the coins paid (0 when paid already).
  int Pay(int scaleBonus);

  static inline int32_t sessionWinCount_ = 0;
  uint64_t opening_ = 0;
  uint64_t levelSession_ = 0;
  bool paid_ = false;
  int cheerIndex_ = 0;
  int tilt_ = 0;
};
