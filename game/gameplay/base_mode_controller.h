// The common base of the mode controllers. The level flow sees only this base: it activates
// the controller whose asset type matches the loaded level, hands it the asset, lets it run
// the tutorial, asks it for a hint and the task line, and waits for its end animation after a
// win. The controller reads the player's input, decides the win and starts the win sequence.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/render_context.h"
#include "game/data/game_mode.h"
#include "game/data/levels/level_asset.h"

class BaseModeController : public engine::Behaviour {
 public:
  bool IsFinishLoadData = false;
  // Attempts in this level, and attempts made after a hint; kept, read by nothing yet.
  int32_t DrawCount = 0;
  int32_t DrawCountWithHint = 0;

  // The level asset type this controller plays ("DrawLevelConfig"); none for a placeholder.
  virtual std::string_view AssetType() const { return {}; }
  // The kind of level it plays: the in-level screen shows the letter panel for Word.
  virtual GameMode LevelKind() const { return GameMode::Erase; }

  // Prepares the picture and the input for a fresh attempt; called again for every level.
  virtual void InitLevel(const std::shared_ptr<LevelAsset>& asset) { (void)asset; }
  // The end animation; the win sequence goes on when it ends.
  virtual engine::Routine CRRunAnimEnd();
  // True when a hint was shown (false: nothing to show, and nothing is charged).
  virtual bool ShowHint() { return false; }
  virtual engine::Routine ShowTutorial();
  // The localised one-line task.
  virtual std::string GetDescription() { return {}; }
  // The task line `asset` has once it is the level played (the loading screen lays out the first
  // level's before it starts).
  virtual std::string DescriptionOf(const LevelAsset& asset) const;
  // Warm-up work of the loading screen.
  virtual engine::Routine PrepareData();
  // Makes what the mode draws with at the view's size (render textures, paint surfaces)
  // before its first level, so that a level start makes none of it; run once while loading.
  // Each full-view allocation costs about a millisecond and a half: one a frame.
  virtual engine::Routine PrepareViews();
  // The pictures the first frames of `asset` and its win draw, at the sizes they are drawn at,
  // as far as the mode knows them; the loading screen makes them before the level starts.
  virtual void PlanLevelDraws(const LevelAsset& asset, std::vector<engine::SpriteDraw>& out) const {
    (void)asset;
    (void)out;
  }
};
