// The level road: what the level flow announces as a level goes from its start to its win. The
// in-level screen, the hand tutorial and the meta-game (floors, missions, coin rewards, the rate
// popup) follow these events instead of being called by the level flow, and read what they need
// from them. Only LevelManager raises them; a controller asks it to.
//
//   sub_ = LevelRoad::OnLevelWon.Connect([this](const LevelWon& won) { ... }, this);
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/data/game_mode.h"

struct ChapterConfigItem;
class LevelManager;

// A level that has just started: the controller has set it up, the picture fades in.
struct LevelStarted {
  ChapterConfigItem* chapter = nullptr;
  GameMode mode = GameMode::Erase;       // the chapter's mode (Story for every Story level)
  GameMode levelKind = GameMode::Erase;  // the kind of level its controller plays
  int levelIndex = 0;                    // in the chapter
  int realLevelIndex = 0;                // in the mode's level list
  std::string description;               // the localised task line
};

// A level won: sent once per win, as soon as it is counted as played.
struct LevelWon {
  ChapterConfigItem* chapter = nullptr;
  GameMode mode = GameMode::Erase;
  int levelIndex = 0;
  int realLevelIndex = 0;
  bool isNew = false;  // its first win
  bool isHintUsed = false;
};

// An event that everyone may follow and only the level flow raises.
template <class... Args>
class RoadEvent {
 public:
  using Handler = std::function<void(Args...)>;
  [[nodiscard]] engine::Subscription Connect(Handler h) { return event_.Connect(std::move(h)); }
  // The handler is skipped once `owner` is destroyed.
  [[nodiscard]] engine::Subscription Connect(Handler h, const engine::Object* owner) {
    return event_.Connect(std::move(h), owner);
  }

 private:
  friend class LevelManager;
  void Invoke(Args... args) const { event_.Invoke(args...); }
  engine::Event<Args...> event_;
};

class LevelRoad {
 public:
  // Once per level start, after the controller has set up the level.
  static inline RoadEvent<const LevelStarted&> OnStartGame;
  // Right after OnStartGame, with the tutorial decision; false again when a mode ends its
  // tutorial early.
  static inline RoadEvent<bool> OnTutorial;
  // A win, counted as played and nothing more yet.
  static inline RoadEvent<const LevelWon&> OnLevelWon;
  // When a level is won, before the popups; once per win.
  static inline RoadEvent<> OnPreComplete;
  // Right after the win popup is pushed.
  static inline RoadEvent<> OnComplete;
  // The player asked for a hint in the running level.
  static inline RoadEvent<> OnHintUsed;

  // The one step the win sequence waits for before it pushes the win popup (the coin reward);
  // installed by its owner, empty when none is. The routine runs on the level flow and ends
  // with the level if it is left.
  using WinHold = engine::Routine (*)(LevelWon won);
  static inline WinHold BeforeWinPopup = nullptr;
};
