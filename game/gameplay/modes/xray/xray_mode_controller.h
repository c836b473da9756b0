// X-ray levels: the picture shows its outside look everywhere and its x-ray look inside the
// scanners' windows. The player drags scanners over it; a scanner finds an item of its id once
// it has stayed within reach of it for longer than TimeCheck. A found item flies to its tray
// square (Normal, Drag, Tap) or locks the scanner with a check mark (Bone); Drag levels let the
// picture be dragged sideways and slide it out before the win, Tap levels find nothing before
// the tap object is tapped. The last find starts the level flow's win.
//
// Everything a level sets in motion (flights, flashes, the slide, the tap, the delayed win)
// belongs to its level session, and the pieces spawn from the mode's own pool, which only the
// next InitLevel empties: the tray keeps its items through the win's celebration.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/data/levels/xray_level_config.h"
#include "game/data/levels/xray_level_rules.h"
#include "game/gameplay/base_mode_controller.h"
#include "game/gameplay/modes/xray/xray_rules.h"

namespace engine {
class Animator;
class BoxCollider2D;
class LineRenderer;
class SkeletonAnimation;
class SpawnPool;
class SpriteRenderer;
}  // namespace engine

class Scanner;
class TutorialManager;

class XRayModeController : public BaseModeController {
 public:
  static XRayModeController* I() { return instance_.get(); }

  // Scene references (set by the world builder).
  engine::Ref<engine::SkeletonAnimation> skeleton;      // the x-ray look, inside the windows
  engine::Ref<engine::SkeletonAnimation> SkeletonFull;  // the outside look
  engine::Ref<engine::BoxCollider2D> SkeletonBox;       // the drag handle of Drag levels
  engine::Ref<engine::GameObject> ScanContainer, ScanTemplate;
  engine::Ref<engine::GameObject> itemContainer, ItemXrayTemplate;
  engine::Ref<engine::GameObject> SquareContainer, SquareTemplate;
  engine::Ref<engine::BoxCollider2D> tapBox;
  engine::Ref<engine::GameObject> HintLineContainer, HintLineTemplate;
  engine::Ref<engine::Animator> HintHandAnim;
  engine::Ref<engine::SpawnPool> Pool;
  engine::Ref<TutorialManager> tutorialManager;
  // The waypoints of the hint path: every hint line's points, in order.
  std::vector<engine::Vec3> HintLine;

  // Scene values.
  float TimeCheck = kXrayTimeCheck;

  // Run-time state.
  std::shared_ptr<const XrayLevelConfig> levelConfig;
  std::vector<engine::Ref<Scanner>> scanList;
  std::vector<engine::Ref<engine::GameObject>> ItemList;
  std::vector<engine::Vec3> SquarePosList;
  std::vector<engine::Ref<engine::LineRenderer>> HintLineRenderList;
  std::vector<bool> HintCheckList;
  engine::Ref<Scanner> CurrentScanner, PreviousScanner;
  engine::Ref<engine::GameObject> CurrentObj, CurrentTapObj;
  int32_t CountItem = 0;
  float CountCheck = 0;
  bool IsChecking = false;
  bool HasTapped = true;
  engine::Vec3 Offset;
  bool IsRight = false;
  bool IsUseOffset = false;
  engine::Vec2 SkeletonDragLimit;
  engine::Vec3 ScreenPoint;
  int32_t CurrentHintHandIndex = -1;
  float _countTutorial = 0;

  std::string_view AssetType() const override { return XrayLevelConfig::kType; }
  GameMode LevelKind() const override { return GameMode::Xray; }
  void InitLevel(const std::shared_ptr<LevelAsset>& asset) override;
  engine::Routine CRRunAnimEnd() override;
  bool ShowHint() override;
  engine::Routine ShowTutorial() override;
  std::string GetDescription() override;
  engine::Routine PrepareData() override;

  void ShowItemObject(size_t itemIndex, engine::Vec3 endPos);
  void LockScanner(size_t itemIndex, Scanner* scanner);
  void HideSlot(const std::vector<std::string>& slotNameList);
  void CheckItemFound();
  engine::Routine CRDoTapObject();
  engine::Routine CRShowWin(float delayTime);
  engine::Vec3 GetCenterPointHint(size_t itemIndex) const;
  engine::Vec3 GetMousePosition() const;
  void ResetSkeletonBox();
  // The level's kind (Normal without a level).
  XRayGameplay Kind() const;
  bool IsFound(size_t itemIndex) const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void TakeScreenPoint();
  void ReturnPieces();
  void HandleTouch();
  void TouchDown(engine::Vec3 p);
  void TouchHeld(engine::Vec3 p);
  void TouchUp(engine::Vec3 p);
  // The end of a grab, as a release would end it (play stopped under the finger).
  void EndGrab();
  void RunFindPass(Scanner* scanner);
  void ShowHintHand(engine::Vec3 localPosition, engine::Vec3 scale, const char* state);
  void HideHintHand();
  void ClearHintLine(size_t itemIndex);
  void ShowHintButtons();
  // Whether the level session that was current at `session` still runs.
  static bool SessionLive(uint64_t session);
  uint64_t Session() const;
  // Logs a shape fault of the asset once per level.
  void WarnOnce(const std::string& key, const std::string& message);

  static inline engine::Ref<XRayModeController> instance_;
  int screenWidth_ = 0, screenHeight_ = 0;
  std::vector<std::string> warned_;
};
