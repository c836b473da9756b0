// Draw levels: the picture lacks an outline and the player traces it with one stroke. The
// stroke wins when every sampled point lies inside the level's region and its length lies
// strictly between minPercent and maxPercent of hintLength. The ink is painted by a painter
// whose pen follows the hand; only the stroke being drawn is ever visible.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/data/levels/draw_level_config.h"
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

class DrawModeController : public BaseModeController {
 public:
  // Distance the finger must move before the next point of the stroke is taken.
  static constexpr float kSampleDistance = 0.04f;

  bool isDrew = false;
  engine::Ref<engine::Painter> paintManager;
  std::string DrawSprite = "Sprites/brush_dot";
  std::vector<engine::Vec3> points;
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
  float brushSizeDraw = 0.08f;
  engine::Ref<engine::Transform> hand;
  std::shared_ptr<const DrawLevelConfig> levelConfig;
  bool isInside = false;
  bool isTouch = false;
  float moveTime = 0;
  engine::Vec3 oldPosition;
  // The outline and the region of the current level.
  std::vector<engine::Vec3> hintLine;
  std::vector<engine::Vec3> drawRegionLine;

  std::string_view AssetType() const override { return DrawLevelConfig::kType; }
  GameMode LevelKind() const override { return GameMode::Draw; }
  void InitLevel(const std::shared_ptr<LevelAsset>& asset) override;
  engine::Routine CRRunAnimEnd() override;
  bool ShowHint() override;
  engine::Routine ShowTutorial() override;
  std::string GetDescription() override;
  engine::Routine PrepareData() override;
  void PrepareViews() override;

  void Finish();
  void ClearTexture();
  // Whether the world point lies in the level's region.
  bool Inside(engine::Vec3 p) const;

  // The length of an open stroke in the x-y plane.
  static float StrokeLength(const std::vector<engine::Vec3>& stroke);
  // The length rule: strictly between the two shares of hintLength (never for hintLength 0).
  static bool LengthWins(float length, float hintLength, int minPercent, int maxPercent);

  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void HandleTouch();
  void CheckWin();
  void FailFeedback();
  // Ends a stroke without judging it (play stopped under the finger).
  void DropStroke();
  void PauseSound();
  void ShowHand(engine::Vec3 p);
  void HideHand();
  engine::Routine CRClearNextFrame();
  // The second camera takes the main camera's view and draws into a texture of its size.
  // The painter's surface and the second camera's canvas at the main camera's view.
  void FitInkToView();
  void FitSecondCamera();

  uint64_t clearedVersion_ = ~0ull;
  std::shared_ptr<engine::RenderTexture> canvasTexture_;
};
