// What the stroke modes (Draw and Erase) share: one touch taken as a stroke sampled every
// 0.04 units, the inside test against the level's region, the pen sound that plays while the
// finger moves, the fail feedback, the hint outline, the painter, the second camera that takes
// the main camera's view, the end animation, and a stroke dropped when play stops under the
// finger. A mode says what its hand does, what it paints and how a stroke is judged through
// the hooks below; everything else is here, once.
//
// Every frame, while the level is played: touch down starts a stroke (OnStrokeBegin), each
// held frame moves the hand (OnStrokeMove) and takes a point when the finger has moved far
// enough (OnStrokeSampled), and the release judges the stroke (Judge), clears the paint and
// hides the hand. A popup that holds play, or the end of the level, drops a stroke unjudged.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/paint/paint_surface.h"
#include "game/data/levels/stroke_level.h"
#include "game/gameplay/base_mode_controller.h"

namespace engine {
class AudioSource;
class Camera;
class RenderTexture;
class SpriteRenderer;
class LineRenderer;
class Painter;
class PolygonCollider2D;
class SkeletonAnimation;
}  // namespace engine

class MyInputController;

class StrokeModeController : public BaseModeController {
 public:
  static constexpr float kSampleDistance = kStrokeSampleStep;

  engine::Ref<engine::Painter> paintManager;
  std::string DrawSprite = "Sprites/brush_dot";  // the brush texture
  std::vector<engine::Vec3> points;              // the sampled points of the current stroke
  engine::Ref<engine::SkeletonAnimation> skeleton;
  engine::Ref<engine::PolygonCollider2D> drawRegion;
  uint32_t drawRegionLayer = 0;
  engine::Ref<MyInputController> myInputController;
  engine::Ref<engine::LineRenderer> hintLineRenderer;
  engine::Ref<engine::Camera> secondCamera;
  // The drawing canvas: shows what the second camera draws of the ink layer.
  engine::Ref<engine::GameObject> drawCanvas;
  engine::Ref<engine::SpriteRenderer> drawCanvasImage;
  engine::Ref<engine::GameObject> transparent;
  engine::Ref<engine::AudioSource> drawSound;
  engine::Ref<engine::Transform> hand;
  bool isInside = false;  // every sampled point of the current stroke lay in the region
  bool isTouch = false;   // a stroke is in progress
  float moveTime = 0;     // seconds left before the pen sound pauses
  engine::Vec3 oldPosition;
  // The outline and the region of the current level.
  std::vector<engine::Vec3> hintLine;
  std::vector<engine::Vec3> drawRegionLine;

  bool ShowHint() override;
  engine::Routine CRRunAnimEnd() override;
  // The second camera's canvas at the view's size, so a level start on that view makes none.
  engine::Routine PrepareViews() override;
  // The picture over its idle and end animations, and the hand.
  void PlanLevelDraws(const LevelAsset& asset, std::vector<engine::SpriteDraw>& out) const override;
  std::string GetDescription() override;

  // Ends painting for good: the paint cleared, the painter off, the hint gone, the sound paused.
  virtual void Finish();
  void ClearTexture();
  // Whether the world point lies in the level's region.
  bool Inside(engine::Vec3 p) const;

  // The length of an open stroke in the x-y plane.
  static float StrokeLength(const std::vector<engine::Vec3>& stroke) {
    return PolylineLength(stroke);
  }

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 protected:
  struct Verdict {
    bool wins = false;
    std::string detail;  // what decided it, for the log
  };

  // The current level, for the shared steps; null before the first.
  virtual const StrokeLevel* CurrentLevel() const = 0;
  // The mode's name in log lines ("Draw").
  virtual const char* ModeName() const = 0;
  // The finger came down at `p` (points, oldPosition and isInside are set).
  virtual void OnStrokeBegin(engine::Vec3 p) = 0;
  // Every held frame, before the sampling: the hand follows the finger at `p`.
  virtual void OnStrokeMove(engine::Vec3 p) = 0;
  // A point was taken at `p`.
  virtual void OnStrokeSampled(engine::Vec3 p) { (void)p; }
  // The stroke as it stands when the finger comes up.
  virtual Verdict Judge() = 0;
  // The stroke ended unjudged: play stopped under the finger.
  virtual void OnStrokeDropped() {}
  // Out of sight, where a hand waits between strokes.
  virtual void HideHand();

  // As every stroke level starts: the picture at its place with the level's data and idle
  // animation, the outline and the region (path and collider), the second camera fitted, the
  // drawing canvas shown, the sound paused, the stroke state and attempt counts reset, and the
  // paint cleared once the painter has had a frame.
  void StartStrokeLevel(const StrokeLevel& level);
  // The painter follows `pen` with the brush texture at `size` and `color` in `mode`, over
  // `area` (the main camera's view when none).
  void SetUpPainter(engine::Transform* pen, float size, engine::Color color, engine::BrushMode mode,
                    std::optional<engine::Rect> area = std::nullopt);
  void PauseSound();
  // The light buzz and the fail sound, unless the stroke was a tap or ended on a button.
  void FailFeedback();

 private:
  void HandleTouch();
  void CheckWin();
  void DropStroke();
  engine::Routine CRClearNextFrame();
  // The second camera takes the main camera's view and draws into a texture of its size.
  void FitSecondCamera();

  uint64_t clearedVersion_ = ~0ull;
  std::shared_ptr<engine::RenderTexture> canvasTexture_;
};
