// The game's own entry in the game scene. It sets the frame rate and loads the configuration
// when created, and after the first frame runs the start-up: the saved records are registered
// and loaded, the autosave starts, and the loading screen opens; when loading is done the very
// first play starts Story level 0, any later one opens the home screen. Afterwards it shows the
// queued popups one after another and saves once more when the app quits. Other code uses only
// its static members.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/ui/base_ui_menu.h"
#include "framework/ui/init_params.h"
#include "game/data/game_mode.h"
#include "game/shell/popup_info.h"

struct ChapterConfigItem;

class GameManager : public engine::Behaviour {
 public:
  static constexpr const char* kEditorLevelKey = "EditorLevel";
  static constexpr const char* kEditorModeKey = "EditorMode";
  static constexpr const char* kATCheckDateKey = "ATCHECK_DATE";
  static constexpr float kAutoSaveSeconds = 5.0f;

  // The popup queue, head first, and the screen it showed last.
  static inline std::deque<PopupInfo> ListPopup;
  static inline engine::Ref<ZelkFramework::BaseUIMenu> CurrentUI;
  // Set once the first screen after loading (or the editor level) is open; the queue waits.
  static inline bool IsStarted = false;
  static inline bool attChecked = false;
  // Set once the save is loaded and the timers run.
  static bool IsInited() { return sIsInited; }
  static void SetIsInited(bool value) { sIsInited = value; }

  // Queues a popup; an identifier already queued is ignored. isFirst puts it at the head.
  static void Push(const std::string& identifier, ZelkFramework::InitParams initParams = {},
                   bool isFirst = false);
  // The tracking-consent check, once per run.
  static void ATTCheck();
  // Cross-promotion id of a sibling product -> its store identifier.
  static std::string GetCrossAppId(const std::string& id);
  // The sibling game of the saved CrossPromoteID: its store page opened with attribution, and
  // an impression of it, each for `campaign`.
  static void Cross(const std::string& campaign);
  static void CrossImpression(const std::string& campaign);

  // The quit save has been done.
  bool mSaveInInterrupt = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // "EditorMode" as a game mode: a mode's name or number; "" gives Erase; none for any other
  // text.
  static std::optional<GameMode> ParseEditorMode(const std::string& text);

 private:
  engine::Routine CRStartup();
  engine::Routine CRAutoSave();
  engine::Routine CRFirstOpen();
  engine::Routine CREditorLevel(int editorLevel, GameMode mode);
  // The loading screen's work and its continuation, when the screen itself cannot be built.
  engine::Routine CRLoadWithoutScreen();
  // The chapter the stored editor level asks for; none (logged, and the key reset) when no
  // editor level is asked for or it is out of range.
  static ChapterConfigItem* EditorChapter(int& editorLevel, GameMode& mode);
  engine::Routine CRATTCheck();
  // Run by the loading screen once loading is done.
  static void OnLoadingDone();
  void RegisterRecords();
  void ForgetRecords();
  void ConnectScreenLog();

  static inline bool sIsInited = false;
  // The save file has been loaded into the records, so a save writes the player's data and
  // not the defaults.
  bool loaded_ = false;
  engine::Subscription pushedLog_, poppedLog_;
};
