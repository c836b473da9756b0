// The in-level hand that demonstrates a level's gesture. It decides which levels teach (each
// teaching level once per install), shows the hand with the icon of the right tool, hides it at
// the player's first tap, and counts the idle time the X-ray mode waits for.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "framework/singleton.h"
#include "game/data/game_mode.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class XRayModeController;

struct ToolInfo {
  engine::Sprite Icon;
  float Scale = 1;
  engine::Vec3 Offset;
};

class TutorialManager : public ZelkFramework::ManualSingletonComponent<TutorialManager> {
 public:
  // The tools, by index in TutorialInfos.
  static constexpr int kEraser = 0;
  static constexpr int kPen = 1;
  static constexpr int kScanner = 2;
  // The hand's tap over a letter tile, played by the Word tutorial.
  static constexpr const char* kWordTapState = "Tutorial_Word";

  // A tutorial that blocks the hint buttons is running (X-ray and Word tutorials).
  bool IsTutorial = false;
  // The player has tapped, or 2 s have passed on a level with index 2 or more.
  bool IsStopped = false;
  // The hand; its first child carries the art.
  engine::Ref<engine::GameObject> TutorialHand;
  // The hand's own tap animation; the X-ray hands switch it off.
  engine::Ref<engine::Animator> TutorialAnim;
  engine::Ref<engine::SpriteRenderer> TutorialIcon;
  std::vector<ToolInfo> TutorialInfos;
  ToolInfo CurrentTutorialInfo;
  float _count = 0;
  bool _isXrayTutorial = false;

  // Whether real level `level` of `mode` teaches; marks it taught when it does.
  bool IsShowTutorial(GameMode mode, int level);
  void HideTutorial();
  void HideHand();
  void SetInfo(int index);
  // Shows the hand with the scanner tool (its scale and sprite, not its offset), its own
  // animation stopped and its art at the hand's origin.
  void SelectScanner();
  // The X-ray idle hand: from the last free scanner, a little way toward the world's centre and
  // again, without end. With no free scanner the hand shows nowhere.
  void ShowXrayTutorial(const XRayModeController& controller);
  // The first touch has just begun and is not over the user interface.
  static bool IsMouseDown();

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  // What the tutorial needs of the running level, from the level road.
  int levelIndex_ = 0;
  bool wordLevel_ = false;
  engine::Subscription startSub_, tutorialSub_;
};
