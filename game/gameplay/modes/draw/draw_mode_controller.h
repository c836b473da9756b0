// Draw levels: the picture lacks an outline and the player traces it with one stroke. The
// stroke wins when every sampled point lies inside the level's region and its length lies
// strictly between minPercent and maxPercent of hintLength. The ink is painted by a painter
// whose pen follows the hand; only the stroke being drawn is ever visible.
#pragma once

#include <memory>
#include <string>

#include "game/data/levels/draw_level_config.h"
#include "game/gameplay/modes/stroke/stroke_mode_controller.h"

class DrawModeController : public StrokeModeController {
 public:
  bool isDrew = false;  // the player has touched down in this level
  float brushSizeDraw = 0.08f;
  std::shared_ptr<const DrawLevelConfig> levelConfig;

  std::string_view AssetType() const override { return DrawLevelConfig::kType; }
  GameMode LevelKind() const override { return GameMode::Draw; }
  void InitLevel(const std::shared_ptr<LevelAsset>& asset) override;
  engine::Routine ShowTutorial() override;
  engine::Routine PrepareData() override;
  // Also the ink's surface, which covers the whole view.
  engine::Routine PrepareViews() override;

  // The length rule: strictly between the two shares of hintLength (never for hintLength 0).
  static bool LengthWins(float length, float hintLength, int minPercent, int maxPercent);

 protected:
  const StrokeLevel* CurrentLevel() const override { return levelConfig.get(); }
  const char* ModeName() const override { return "Draw"; }
  void OnStrokeBegin(engine::Vec3 p) override;
  void OnStrokeMove(engine::Vec3 p) override { ShowHand(p); }
  Verdict Judge() override;

 private:
  void ShowHand(engine::Vec3 p);
};
