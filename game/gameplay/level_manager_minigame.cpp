// The level flow's side of the minigame: entering and leaving it, and the operations the
// minigame's screens call, forwarded to the duel's controller (which lives in the meta-game
// layer and registers itself as the MinigameHost).
#include <spdlog/spdlog.h>

#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/game_data.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/minigame_link.h"
#include "game/gameplay/tutorial_manager.h"
#include "services/analytics/game_tracking.h"

namespace {
// Not owned. Null until a host registers; a later registration replaces it and null clears it, so
// callers look it up and test it on each call.
MinigameHost* gMinigameHost = nullptr;
constexpr const char* kMinigameMode = "MinigameRock";
}  // namespace

MinigameHost* RegisteredMinigame() { return gMinigameHost; }
void RegisterMinigame(MinigameHost* host) { gMinigameHost = host; }

// Begins no new level session, so the current level's routines are not stopped here. Without a
// host the flag and the tracking still happen.
void LevelManager::StartMiniGame(int indexLevel) {
  PlayGameSound(&ZelkFramework::SoundController::new_level);
  if (fx_complete) fx_complete->SetActive(false);
  inMinigame = true;
  if (auto* host = RegisteredMinigame()) host->StartGame(indexLevel);
  GameTracking::TrackingPlayByString(kMinigameMode, indexLevel + 1);
}

// Swaps the level world over to the minigame's object. inGame is switched on again because
// StopGame and StopMinigame switch it off; the session and inMinigame stay as they are.
void LevelManager::StopGameAfterMinigame() {
  for (const auto& c : allControllerList) {
    if (!c) continue;
    // A running tween, such as the win's growth, would otherwise go on scaling the hidden
    // controller.
    engine::Tweens::Kill(c->transform());
    c->gameObject()->SetActive(false);
  }
  if (minigameRockController) minigameRockController->SetActive(true);
  if (whiteMask) whiteMask->gameObject()->SetActive(false);
  if (inGame) inGame->SetActive(true);
  if (fx_complete) fx_complete->SetActive(false);
  if (tutorialManager) tutorialManager->gameObject()->SetActive(false);
}

void LevelManager::ChooseResult(ResultCharMiniGame result) {
  if (auto* host = RegisteredMinigame()) host->ClickItem(result);
}

void LevelManager::ResetMiniGame() {
  if (auto* host = RegisteredMinigame()) host->ResetGame();
  GameData* data = GameData::I();
  // Read after the reset, so a change the host makes to the index counts; index 0, or no record,
  // is tracked as 1.
  GameTracking::TrackingPlayByString(kMinigameMode,
                                     (data ? data->IndexLevelMinigameCurrent() : 0) + 1);
}

void LevelManager::UseHintMiniGame() {
  if (auto* host = RegisteredMinigame()) host->UseHint();
}

bool LevelManager::GetUserHasBoy() const {
  auto* host = RegisteredMinigame();
  return host && host->UserHasBoy();
}

// False also when no host is registered, so a caller cannot tell the two apart.
bool LevelManager::HasShowHandInMinigame() const {
  auto* host = RegisteredMinigame();
  return host && host->HasShowHand();
}

void LevelManager::SetSkinHas(skinCharacter piece, bool hasBoy, bool hasSkin) {
  if (auto* host = RegisteredMinigame()) host->SetSkinHas(piece, hasBoy, hasSkin);
}
