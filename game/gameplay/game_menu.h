// The in-level screen: the task line, the level number, nine dots of progress toward the next
// coin reward, the pause button and two hint buttons, one paid with a free hint or 100 coins,
// one paid by a rewarded ad. It follows the level road's events and takes from them what it
// shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/data/game_mode.h"

namespace engine::ui {
class Button;
class Image;
class LocalizedText;
class Text;
}  // namespace engine::ui

class FreeHintUpdate;
class WordModeUIHelper;
struct LevelStarted;

class GameMenu : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr int kHintPrice = 100;
  static constexpr int kDotCount = 9;

  GameMenu() { _UILayer = ZelkFramework::eUILayer::Menu; }
  // The instance, set when its object is first created.
  static GameMenu* I() { return instance_.get(); }

  engine::Ref<engine::ui::Button> ButtonPause;
  engine::Ref<engine::ui::Button> ButtonSkip;
  engine::Ref<engine::ui::Button> ButtonHint;
  engine::Ref<engine::ui::Button> ButtonCoinHint;
  engine::Ref<FreeHintUpdate> CoinHintBadge;
  engine::Ref<engine::ui::LocalizedText> TextLevelName;
  engine::Ref<engine::GameObject> BgDescription;
  engine::Ref<engine::ui::Text> TextDescription;
  engine::Ref<engine::GameObject> BlockUi;
  std::vector<engine::ui::Image*> Dot;
  engine::Color DotNormalColor{1.0f, 0.79f, 0.24f, 1};
  engine::Color DotSelectedColor{0.95f, 0.4f, 0.35f, 1};
  engine::Color DotComingSoonColor{1, 1, 1, 1};
  // The Word mode's letter panel.
  engine::Ref<WordModeUIHelper> modeWordUI;

  // Hides both hint buttons and asks the level flow for the hint.
  bool UseHint();
  // Shows the letter panel exactly for Word levels.
  void SetGameMode(GameMode mode);
  void SetHintButtonsShown(bool shown);
  // The level's number and its task line (with the panel behind it when there is one).
  void SetLevelTexts(int realLevelIndex, const std::string& description);
  // Sets the texts of a level about to start and lays out the two labels, one a frame (a best
  // fit opens its font at each size it tries), so the level's first frame finds them made.
  engine::Routine LayOutLevelTexts(int realLevelIndex, std::string description);

  void OnPauseClicked();
  void OnSkipClicked();
  void OnAdHintClicked();
  void OnCoinHintClicked();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStartGame(const LevelStarted& level);
  void OnTutorial(bool isTutorial);
  void OnPreComplete();
  // Buttons ignore a press while two or more fingers touch the screen.
  static bool MultiTouch();

  static inline engine::Ref<GameMenu> instance_;
  engine::Subscription startSub_, tutorialSub_, completeSub_;
};
