// The level flow: runs one puzzle level from start to win. StartGame loads the level asset,
// activates the one mode controller that plays it, fades the picture in and decides whether
// the hand tutorial runs; a controller that sees a winning attempt starts the win sequence,
// which counts the win, plays the end animation, records the level and opens the win popup.
//
// Every StartGame and StopGame begins a new level session. The routines, tweens and delayed
// calls a level starts carry its session and end (or do nothing) once it is over, so nothing of
// a stopped level fires later or touches the next one.
//
// There is no losing state: a failed attempt only gives feedback in the controller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/singleton.h"
#include "game/data/chapter_config.h"
#include "game/data/game_data.h"
#include "game/data/game_mode.h"
#include "game/data/level_state.h"
#include "game/data/levels/level_asset.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/base_mode_controller.h"
#include "game/gameplay/level_road.h"
#include "game/gameplay/minigame_link.h"

namespace engine {
class SpawnPool;
class SpriteRenderer;
}  // namespace engine

class TutorialManager;

class LevelManager : public ZelkFramework::ManualSingletonComponent<LevelManager>,
                     public LevelRoad {
 public:
  // Scene references (set by the level world's builder).
  engine::Ref<engine::GameObject> inGame;
  engine::Ref<engine::GameObject> fx_complete;
  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<engine::SpriteRenderer> whiteMask;
  engine::Ref<TutorialManager> tutorialManager;
  std::vector<engine::Ref<BaseModeController>> allControllerList;
  engine::Ref<engine::GameObject> minigameRockController;

  int32_t hintCount = 0;
  ChapterConfigItem* chapterPromoMode = nullptr;
  bool inMinigame = false;
  bool minigamePushFromInGame = false;
  ChapterConfigItem* nextChapter = nullptr;
  int32_t numberLevelFinishModeNewgame = 0;
  int32_t numberLevelFinishModeRecommend = 0;
  int32_t numberLevelFinishModeStory = 0;
  NameMode currentNameMode = NameMode::OtherMode;
  LevelState currentLevelHasFinish = LevelState::Lock;
  // The one flag the missions also read (set by the mission popup).
  static inline bool& hasShowMissionPopup = MissionManager::hasShowMissionPopup;
  // Minigame levels won since the last reward claim (kept by GameData, which restores it at load).
  static inline int32_t& numberLevelPlayMinigame = GameData::minigameWonSinceClaim;
  bool hasStartHomeMenu = false;

  ChapterConfigItem* CurrentChapter = nullptr;
  GameMode currentMode = GameMode::Erase;
  std::shared_ptr<LevelAsset> levelConfig;
  int32_t levelIndex = 0;
  int32_t realLevelIndex = 0;
  bool isTryMode = false;
  bool isPlaying = false;
  bool isFinish = false;
  bool isHintUsed = false;
  // Id of the floor marked by the last win, -1 for none; the home screen reads and resets it.
  int32_t unlockBaseIndex = -1;
  float _startTime = 0;

  BaseModeController* CurrentModeController() const { return currentController_.get(); }
  void SetCurrentModeController(BaseModeController* c) { currentController_ = c; }
  int levelView() const { return realLevelIndex + 1; }

  // Starts level `level` of `chapter`. Callers push "GameMenu" first.
  void StartGame(ChapterConfigItem* chapter, int level, bool isTry);
  void StopGame();
  void NextLevel();
  void NextMode();
  // Leaves the minigame: its controller and the level world are hidden and inMinigame is
  // cleared (also by StartGame), so the next popups over a level take the ordinary paths.
  void StopMinigame();
  // The minigame's 48-hour window has been offered and is over.
  static bool IsFinishMiniGame();
  // The minigame (level_manager_minigame.cpp): entering it hides the mode controllers and shows
  // the duel; the rest forward to the duel's controller, when there is one.
  void StartMiniGame(int indexLevel);
  void StopGameAfterMinigame();
  void ChooseResult(ResultCharMiniGame result);
  void ResetMiniGame();
  void UseHintMiniGame();
  bool GetUserHasBoy() const;
  bool HasShowHandInMinigame() const;
  void SetSkinHas(skinCharacter piece, bool hasBoy, bool hasSkin);
  // Started by a controller on itself: runs the win sequence on the level manager, waits.
  engine::Routine CRShowWin();
  // The win sequence. Does nothing while a win runs or once the level is finished.
  engine::Routine CRShowWin(bool skip);
  void SetSkip();
  void CheatCheckWin();
  // Counts the hint, announces it and asks the controller for it.
  bool ShowHint();
  // Raises OnPreComplete for the running win, unless it was raised already: a controller whose
  // end animation holds the picture clears the screen before it waits.
  void RaisePreComplete();
  // Raises OnTutorial(false): a mode that ends its tutorial before the level does.
  void TutorialOver();
  // Sets isPlaying after two end-of-frame points (the pause popup's resume).
  engine::Routine DelaySetPlay();
  // The loading screen's warm-up: the Erase controller's data, when there is one; it starts
  // making what every mode draws with (PrepareViews) without waiting for it.
  static engine::Routine ForceLoadRequireData();
  // The chapter whose level 0 the launch plays straight after loading (the first play's Story
  // chapter), or null when the launch opens the home screen.
  static ChapterConfigItem* FirstLaunchChapter();
  engine::Routine WaitGoToTabMission();
  void GoToTabMission();

  // The first controller whose exact type is T, or null.
  template <class T>
  T* GetModeController() const {
    for (const auto& c : allControllerList)
      if (c && typeid(*c.get()) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
  }

  // The current level session; bumped by every StartGame and StopGame.
  uint64_t session() const { return session_; }
  bool IsWinRunning() const { return winRunning_; }
  // Starts `routine` on the level manager for the current level only: StartGame and StopGame
  // stop it.
  engine::RoutineHandle StartLevelRoutine(engine::Routine routine);

  void Awake() override;
  void Start() override;

 private:
  void NewSession();
  // A level that cannot start is not started at all: logged, and the player goes home.
  void AbandonStart(const std::string& reason);
  void PrepareLevel();
  void OnMaskFaded(uint64_t session, bool isTutorial);
  engine::Routine CRHideAtStart();
  static engine::Routine PrepareViewsThenFirstLevel(
      std::vector<engine::Ref<BaseModeController>> controllers);
  static engine::Routine PrepareViewsAFrameEach(
      std::vector<engine::Ref<BaseModeController>> controllers);
  // Makes the rasters the launch's first level draws (PlanLevelDraws), one a frame.
  engine::Routine WarmFirstLevel();

  engine::Ref<BaseModeController> currentController_;
  // The first launch's level as the warm-up read it, for the level start to take once.
  std::shared_ptr<LevelAsset> warmedLevel_;
  uint64_t session_ = 0;
  bool winRunning_ = false;
  bool preCompleteRaised_ = false;
  std::vector<engine::RoutineHandle> levelRoutines_;
};
