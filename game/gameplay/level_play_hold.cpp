/*
 * Keeps a level from being played while a popup is open: Begin clears isPlaying and End gives it
 * back by the rule of the hold's kind. Begin notes the level session so that End leaves a newer
 * level's flag alone, and Drop ends the hold without touching the flag. The Pause kind also stops
 * game time.
 */
#include "game/gameplay/level_play_hold.h"

#include "engine/core/time.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

void LevelPlayHold::Begin() {
  if (kind_ == Kind::None) return;
  LevelManager* levels = LevelManager::I();
  holding_ = true;
  session_ = levels ? levels->session() : 0;
  found_ = levels && levels->isPlaying;
  if (levels) levels->isPlaying = false;
  if (kind_ == Kind::Pause) engine::Time::SetTimeScale(0);
}

// Clears the flag again on each call, because the level's mask fade may end under the popup and
// set it.
void LevelPlayHold::Tick() {
  if (!holding_ || kind_ != Kind::Animated) return;
  if (LevelManager* levels = LevelManager::I()) levels->isPlaying = false;
}

void LevelPlayHold::End() {
  if (!holding_) return;
  holding_ = false;
  LevelManager* levels = LevelManager::I();
  // Comes before the session check, so time runs again even when the level has changed.
  if (kind_ == Kind::Pause) engine::Time::SetTimeScale(1);
  // A level stopped or started while the popup was open keeps the state it has now.
  if (levels && levels->session() != session_) levels = nullptr;
  switch (kind_) {
    case Kind::None:
      break;
    case Kind::RestoreFound:
      if (levels) levels->isPlaying = found_;
      break;
    case Kind::ResumeIfPlaying:
      if (levels && found_) levels->isPlaying = true;
      break;
    case Kind::Animated: {
      auto* menu =
          ZelkFramework::CanvasManager::GetCurrentMenuByLayer(ZelkFramework::eUILayer::Menu);
      if (levels && menu && menu->UIIdentifier == GlobalInfo::GameMenu) levels->isPlaying = true;
      break;
    }
    case Kind::Pause:
      if (levels) levels->StartCoroutine(levels->DelaySetPlay());
      break;
  }
}

void LevelPlayHold::Drop() {
  if (!holding_) return;
  holding_ = false;
  if (kind_ == Kind::Pause) engine::Time::SetTimeScale(1);
}
