// Erase levels: part of the picture lies under a cover (mud, frost, a sticker) and the player
// rubs it away with one stroke to see what is beneath. The eraser hand eases toward the finger
// each frame, and hidden circles are touched where its middle (EraseCenter) passes; the rub
// wins when every sampled finger point lay in the region and it touched at least `percent` of
// the circles. A level on the remote force-hint list is won only after a hint.
//
// The painter holds the cover in erasing mode over the cover's own rectangle: the picture view
// leaves its cover parts out, the painter's surface shows them instead, and the brush rubs them
// away along EraseCenter's path; every release brings the cover back whole. A whole copy of the
// cover lies under it and fades out in the first 0.2 s of a rub, so what the rub reveals
// softens in while the rest of the picture stays as it is.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/data/levels/erase_level_config.h"
#include "game/data/levels/erase_rub.h"
#include "game/gameplay/modes/stroke/stroke_mode_controller.h"

namespace engine {
class Collider2D;
class PaintRenderer;
}  // namespace engine

class EraseModeController : public StrokeModeController {
 public:
  // The eraser's middle on the hand: the pen follows it and circles are tested at it.
  engine::Ref<engine::Transform> EraseCenter;
  engine::Ref<engine::Transform> colliderContainer;  // parent of the current level's circles
  engine::Ref<engine::GameObject> colliderTemplate;  // a circle collider to copy
  uint32_t drawColliderLayer = 0;
  float brushSizeErase = kEraseBrushSize;
  // Added to the touch point to give the hand's target.
  engine::Vec3 offset;
  // Share of the remaining way to its target the hand covers each frame; taken from the tester
  // panel's setting (EraseSpeed) at each touch-down.
  float speed = kEraseHandSpeed;
  std::shared_ptr<const EraseLevelConfig> levelConfig;
  // Circles touched by the current rub, each once, and all circles of the level.
  std::vector<engine::Ref<engine::Collider2D>> listCurrentColliders;
  std::vector<engine::Ref<engine::Collider2D>> ListColliders;
  std::vector<engine::Vec3> tutorialPath;
  // The whole cover under the rubbed one, with its renderer (faded at each touch-down).
  engine::Ref<engine::Painter> coverUnderlay;
  engine::Ref<engine::PaintRenderer> coverUnderlayRenderer;

  std::string_view AssetType() const override { return EraseLevelConfig::kType; }
  GameMode LevelKind() const override { return GameMode::Erase; }
  void InitLevel(const std::shared_ptr<LevelAsset>& asset) override;
  engine::Routine ShowTutorial() override;
  engine::Routine PrepareData() override;
  // Also takes the cover away: after a win the end animation shows the picture uncovered.
  void Finish() override;

  // Where a hand waits between rubs, hidden.
  static constexpr engine::Vec3 kHandPark{50, 50, 0};
  // How long what a rub reveals takes to come in.
  static constexpr float kRevealFade = 0.2f;

 protected:
  const StrokeLevel* CurrentLevel() const override { return levelConfig.get(); }
  const char* ModeName() const override { return "Erase"; }
  void OnStrokeBegin(engine::Vec3 p) override;
  void OnStrokeMove(engine::Vec3 p) override;
  void OnStrokeSampled(engine::Vec3 p) override;
  Verdict Judge() override;
  void OnStrokeDropped() override { listCurrentColliders.clear(); }
  void HideHand() override;

 private:
  void BuildCircles(const EraseLevelConfig& level);
  void BuildCover();
  // Adds every circle under the eraser's middle not yet touched by this rub.
  void TestCircles();
  void FadeInReveal();

  // The hint the tutorial showed: it lets a force-hint level be won, and nothing else.
  bool tutorialHintShown_ = false;
};
