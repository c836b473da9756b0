/*
 * Runs the in-level hand from two sides: level road events supply the running level and the end of
 * a tutorial, and Update reacts each frame to popups, taps and idle time. IsShowTutorial settles
 * from the player record whether a level teaches. SetInfo and SelectScanner dress the hand with a
 * tool, and ShowXrayTutorial adds an endless sliding motion that HideHand must kill. IsStopped is
 * a latch here: a tap or the idle timer sets it, and nothing in this code clears it.
 */
#include "game/gameplay/tutorial_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/game_data.h"
#include "game/gameplay/level_road.h"
#include "game/gameplay/modes/xray/scanner.h"
#include "game/gameplay/modes/xray/xray_mode_controller.h"

void TutorialManager::Awake() {
  ManualSingletonComponent::Awake();
  startSub_ = LevelRoad::OnStartGame.Connect(
      [this](const LevelStarted& level) {
        levelIndex_ = level.levelIndex;
        wordLevel_ = level.levelKind == GameMode::Word;
      },
      this);
  tutorialSub_ = LevelRoad::OnTutorial.Connect(
      [this](bool isTutorial) {
        // Only the end of a tutorial is taken from this event; a true value leaves the flag as it
        // was.
        if (!isTutorial) IsTutorial = false;
      },
      this);
}

// Outside Story, a level teaches when its number is 1 or lower; Story asks the record's own list.
// A true answer has a side effect, because the level is marked in the record before returning, so
// callers should ask once and keep the result.
bool TutorialManager::IsShowTutorial(GameMode mode, int level) {
  bool teaches = false;
  if (mode != GameMode::Story) {
    teaches = level <= 1;
  } else if (GameData* data = GameData::I()) {
    const auto& list = data->StoryTutorialLevelList();
    teaches = std::find(list.begin(), list.end(), level) != list.end();
  }
  if (!teaches) return false;
  // Looked up again because the other modes get here without having needed the record. Story
  // without a record has already left, as its `teaches` stayed false.
  GameData* data = GameData::I();
  if (!data) {
    spdlog::warn("tutorial: no player record, so level {} of {} does not teach", level,
                 GameModeName(mode));
    return false;
  }
  if (data->IsLevelTutorialCompleted(mode, level)) return false;
  data->MarkIsTutorial(mode, level);
  return true;
}

void TutorialManager::HideTutorial() {
  _isXrayTutorial = false;
  IsTutorial = false;
  // The hand's own animation stops with its art at rest.
  if (auto* anim = TutorialAnim.get(); anim && anim->controller()) {
    // The order matters: the rest state is started at time 0 and stepped by zero seconds while the
    // animator is still enabled, and only then is it switched off.
    anim->Play("Idle", -1, 0);
    anim->Advance(0);
    anim->SetEnabled(false);
  }
  HideHand();
}

void TutorialManager::HideHand() {
  engine::GameObject* hand = TutorialHand.get();
  if (!hand) return;
  // The X-ray path loops without end on the hand itself, so it has to be killed here; the art on
  // the first child may carry a tween of its own.
  engine::Tweens::Kill(hand->transform());
  if (hand->childCount() > 0) engine::Tweens::Kill(hand->GetChild(0)->transform());
  hand->SetActive(false);
}

void TutorialManager::SetInfo(int index) {
  // A bad index leaves the current tool, the icon and the hand's visibility untouched.
  if (index < 0 || index >= static_cast<int>(TutorialInfos.size())) {
    spdlog::error("tutorial: no tool {}", index);
    return;
  }
  CurrentTutorialInfo = TutorialInfos[static_cast<size_t>(index)];
  if (auto* icon = TutorialIcon.get()) {
    icon->sprite = CurrentTutorialInfo.Icon;
    icon->transform()->SetLocalScale({CurrentTutorialInfo.Scale, CurrentTutorialInfo.Scale, 1});
    icon->transform()->SetLocalPosition(CurrentTutorialInfo.Offset);
  }
  if (auto* hand = TutorialHand.get()) hand->SetActive(true);
}

void TutorialManager::SelectScanner() {
  engine::GameObject* hand = TutorialHand.get();
  if (!hand) return;
  engine::Tweens::Kill(hand->transform());
  hand->SetActive(true);
  // With too few tools the hand still appears, keeping whatever icon it had.
  if (kScanner < static_cast<int>(TutorialInfos.size())) {
    CurrentTutorialInfo = TutorialInfos[kScanner];
    if (auto* icon = TutorialIcon.get()) {
      icon->sprite = CurrentTutorialInfo.Icon;
      icon->transform()->SetLocalScale({CurrentTutorialInfo.Scale, CurrentTutorialInfo.Scale, 1});
    }
  }
  if (auto* anim = TutorialAnim.get()) anim->SetEnabled(false);
  if (hand->childCount() > 0) hand->GetChild(0)->transform()->SetLocalPosition({0, 0, 0});
}

// SelectScanner kills the hand's earlier tweens, so a repeated call restarts the motion instead of
// stacking a second path.
void TutorialManager::ShowXrayTutorial(const XRayModeController& controller) {
  SelectScanner();
  engine::GameObject* hand = TutorialHand.get();
  if (!hand) return;
  const Scanner* last = nullptr;
  // There is no early exit, so the last unlocked scanner in list order wins; null entries are
  // skipped.
  for (const auto& s : controller.scanList)
    if (s && !s->isLock) last = s.get();
  if (!last) return;
  // A controller without a level config counts as a normal scan.
  const bool normal = !controller.levelConfig || controller.levelConfig->isNormalScan;
  engine::Vec3 at = last->transform()->position();
  // For a scanner at (2, 3) the hand starts at (2.8, 2.5) in a normal scan and at (2.8, 3)
  // otherwise. The hand keeps its own z.
  engine::Vec3 start{at.x + 0.8f, at.y + (normal ? -0.5f : 0.0f), hand->transform()->position().z};
  hand->transform()->SetPosition(start);
  // Toward the world's origin; a start on the origin has no direction, and the hand stands.
  engine::Vec2 toward = -start.xy();
  const float length = toward.Length();
  // Written as a negated comparison so that a NaN length also leaves here, before the division.
  if (!(length > 1e-4f)) return;
  // The step is 2 units long whatever the distance: from (3, 4) the length is 5, the step (-1.2,
  // -1.6) and the end (1.8, 2.4). A start nearer than 2 units passes the origin. At half a second
  // per unit, one run takes about 1 s.
  engine::Vec2 step = toward * (2.0f / length);
  engine::Vec3 end{start.x + step.x, start.y + step.y, start.z};
  engine::Tweens::PathOptions options;
  options.resolution = 10;
  engine::Tweens::Path(hand->transform(), {end},
                       engine::Vec2::Distance(start.xy(), end.xy()) * 0.5f, options)
      .SetEase(engine::Ease::OutSine)
      .SetLoops(-1, engine::LoopType::Restart);
}

bool TutorialManager::IsMouseDown() {
  if (engine::Input::touchCount() == 0) return false;
  // Only the first touch is examined, so a second finger landing while the first is held does not
  // count as a tap.
  engine::Touch t = engine::Input::GetTouch(0);
  return t.phase == engine::TouchPhase::Began &&
         !engine::ui::EventSystem::IsPointerOverUi(t.fingerId);
}

void TutorialManager::Update() {
  engine::GameObject* hand = TutorialHand.get();
  if (IsTutorial || _isXrayTutorial) {
    bool popupOpen = ZelkFramework::CanvasManager::IsPopupShown();
    if (popupOpen) _isXrayTutorial = false;
    if (auto* icon = TutorialIcon.get()) icon->SetEnabled(!popupOpen);
  }
  if (IsMouseDown()) {
    IsStopped = true;
    // Word levels keep pointing at the next letter after a tap.
    if (hand && hand->activeSelf() && !wordLevel_) {
      engine::Tweens::Kill(hand->transform());
      hand->SetActive(false);
      _isXrayTutorial = false;
    }
  }
  if (!IsStopped && !IsTutorial && levelIndex_ >= 2) {
    // The timer adds up frame times and is paused, not reset, while IsTutorial holds.
    _count += engine::Time::deltaTime();
    if (_count > 2) IsStopped = true;
  }
}

void TutorialManager::OnDisable() {
  StopAllCoroutines();
  HideTutorial();
}
