// "GameMenuMinigame": the minigame's full-screen menu over the duel. The level label and dots,
// the three pick buttons, reset, hint and settings, the player's thought balloons, the pick hint's
// hand, the win and lose emotes, and two blockers: one over the controls and one over the whole
// screen (the clothing pieces included). It is the duel's MinigameHud while it exists.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/meta/minigame/minigame_hud.h"
#include "game/meta/minigame/result_item.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class LocalizedText;
class Text;
}  // namespace ui
}  // namespace engine

class GameMenuMinigame : public ZelkFramework::BaseUIMenu,
                         public engine::ui::LayoutBound,
                         public MinigameHud {
 public:
  GameMenuMinigame() { _UILayer = ZelkFramework::eUILayer::Menu; }
  static GameMenuMinigame* I() { return instance_.get(); }

  engine::Ref<engine::ui::LocalizedText> TextLevelName;
  engine::Ref<engine::ui::Button> buttonSetting, buttonReset, buttonUseHint;
  engine::Ref<engine::GameObject> descriptionObject;
  std::vector<engine::Ref<engine::ui::Image>> Dot;
  engine::Color DotNormalColor = engine::Color::White();
  engine::Color DotSelectedColor = engine::Color::White();
  engine::Color DotComingSoonColor = engine::Color::White();
  std::vector<std::string> WowNames;
  std::vector<engine::Color> WowColors;
  engine::Ref<engine::ui::Text> EmoText;
  engine::Ref<engine::Transform> EmoAnim;
  engine::Ref<engine::GameObject> winObject, loseObject;
  std::vector<engine::Ref<ResultItem>> arrayItems;
  engine::Ref<engine::GameObject> lockUI, lockUIFull;
  bool userHasBoy = true;
  engine::Ref<engine::GameObject> mindBoyOut, mindGirlOut, mindBoyIn, mindGirlIn;
  engine::Ref<engine::GameObject> tutorialHand;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnDestroy() override;
  void Init(const ZelkFramework::InitParams& args) override;
  // The back key opens the settings, as the settings button does.
  void HandleSafeChoice() override;

  // MinigameHud.
  void ShowTutorial(bool delayAfterSeconds) override;
  void ResetMenu() override;
  void UnlockUI() override;
  void UnlockUIFull() override;
  void UnlockUIAll() override;
  void ShowLockUIFull() override;
  void ShowWinObject() override;
  void ShowLoseObject() override;

  void UpdateDot();
  void NewLevel();
  void ClickItem(ResultCharMiniGame resultUser);
  void ShowHandTutorial();
  void HideTutorial();
  void HideWinObject();
  void HideLoseObject();
  void OnClickReset();
  void OnClickHint();
  void OnClickSetting();

  // The cheer drawn by the last ShowWinObject: its index and tilt in degrees.
  int cheerIndex() const { return cheerIndex_; }
  int tilt() const { return tilt_; }

 private:
  engine::Routine CRNewLevel();
  engine::Routine CRShowTutorial();
  void HideMarks();

  static inline engine::Ref<GameMenuMinigame> instance_;
  engine::RoutineHandle tutorialRoutine_;
  int cheerIndex_ = -1;
  int tilt_ = 0;
};
