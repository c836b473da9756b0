// What the duel asks of its in-game screen: the pick hint, the blockers and the win and lose
// emotes. The screen registers itself while it exists; with none (tests, or a screen that did
// not load) the calls go nowhere.
#pragma once

class MinigameHud {
 public:
  virtual ~MinigameHud() = default;
  // The pick hint: at once, or after 5 s.
  virtual void ShowTutorial(bool delayAfterSeconds) = 0;
  virtual void ResetMenu() = 0;
  virtual void UnlockUI() = 0;
  virtual void UnlockUIFull() = 0;
  virtual void UnlockUIAll() = 0;
  // The blocker over the whole screen, clothing pieces included.
  virtual void ShowLockUIFull() = 0;
  virtual void ShowWinObject() = 0;
  virtual void ShowLoseObject() = 0;

  static MinigameHud* current;
};
inline MinigameHud* MinigameHud::current = nullptr;
