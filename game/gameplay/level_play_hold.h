// The pause protocol of a popup over a running level: it holds play (the controllers read no
// input) while it is open and gives it back when it closes. Every popup that can open over a
// level owns one and calls Begin when it opens, Tick every frame while open, End when it closes.
//
//   hold_ = LevelPlayHold(LevelPlayHold::Kind::ResumeIfPlaying);
//   void Init(...) override { hold_.Begin(); ... }
//   void Pop() override { hold_.End(); BaseUIMenu::Pop(); }
#pragma once

#include <cstdint>

class LevelPlayHold {
 public:
  enum class Kind {
    // Nothing is held (popups that end the level or start the next).
    None,
    // Play goes back to what it was when the popup opened.
    RestoreFound,
    // Play comes back only if it was on when the popup opened.
    ResumeIfPlaying,
    // Play stays off every frame while open (an open animation must not let a stroke through)
    // and comes back on closing when the in-level screen is the current menu.
    Animated,
    // Game time stops while open; on closing it runs again and play resumes two end-of-frame
    // points later.
    Pause,
  };

  LevelPlayHold() = default;
  explicit LevelPlayHold(Kind kind) : kind_(kind) {}

  Kind kind() const { return kind_; }
  bool holding() const { return holding_; }

  void Begin();
  void Tick();
  // Gives play back as the kind says, and only to the level session it held; a second End does
  // nothing. The pause's time scale goes back to 1 in every case.
  void End();
  // Ends the hold without giving play back (the popup is leaving the level); the pause's time
  // scale still goes back to 1.
  void Drop();

 private:
  Kind kind_ = Kind::None;
  bool holding_ = false;
  bool found_ = false;
  uint64_t session_ = 0;
};
