/*
 * Runs the Draw side of a stroke level on top of the shared stroke controller. InitLevel sets the
 * pen's painter up and starts the level, the stroke callbacks keep the hand under the finger, and
 * Judge weighs the finished stroke. The tutorial runs beside this as a routine and looks at
 * isDrew, so that a player who has already begun is not shown the moving hand.
 */
#include "game/gameplay/modes/draw/draw_mode_controller.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/motion/tween.h"
#include "engine/paint/painter.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/game_helper.h"
#include "game/data/levels/draw_stroke.h"
#include "game/gameplay/tutorial_manager.h"

namespace {
constexpr engine::Color kInk{0.181f, 0.181f, 0.181f, 1.0f};
}  // namespace

void DrawModeController::InitLevel(const std::shared_ptr<LevelAsset>& asset) {
  isDrew = false;
  levelConfig = std::dynamic_pointer_cast<const DrawLevelConfig>(asset);
  if (!levelConfig) {
    // The level flow only hands over Draw assets; an empty level is the safe answer otherwise.
    spdlog::error("Draw: InitLevel without a Draw level asset");
    // Judge dereferences levelConfig without a check, so it must never stay null.
    levelConfig = std::make_shared<DrawLevelConfig>();
  }
  SetUpPainter(hand.get(), brushSizeDraw, kInk, engine::BrushMode::Paint);
  StartStrokeLevel(*levelConfig);
  if (transparent) transparent->SetActive(false);
}

engine::Routine DrawModeController::PrepareViews() {
  // The canvas is fitted to the camera before the frame's wait, so the base class prepares its own
  // views a frame later.
  if (auto* painter = paintManager.get())
    if (engine::Camera* main = engine::Camera::main()) painter->FitToCamera(*main);
  co_await engine::NextFrame();  // the ink's canvas in a frame of its own
  co_await StrokeModeController::PrepareViews();
}

void DrawModeController::ShowHand(engine::Vec3 p) {
  if (auto* h = hand.get()) {
    // Only x and y follow the finger; the hand keeps its own depth.
    h->SetPosition({p.x, p.y, h->position().z});
    h->gameObject()->SetActive(true);
  }
}

void DrawModeController::OnStrokeBegin(engine::Vec3 p) {
  isDrew = true;
  ShowHand(p);
}

bool DrawModeController::LengthWins(float length, float hintLength, int minPercent,
                                    int maxPercent) {
  return DrawLengthWins(length, hintLength, minPercent, maxPercent);
}

StrokeModeController::Verdict DrawModeController::Judge() {
  const DrawLevelConfig& level = *levelConfig;
  const float length = StrokeLength(points);
  Verdict v;
  // For a hintLength of 10 with 80 and 120 percent, a length of 9 wins while 8 and 12 both lose,
  // and a stroke that left the region loses at any length.
  v.wins = isInside && LengthWins(length, level.hintLength, level.minPercent, level.maxPercent);
  v.detail = fmt::format("length {:.0f}% of the outline (wins between {} and {})",
                         level.hintLength > 0 ? length / level.hintLength * 100.0f : 0.0f,
                         level.minPercent, level.maxPercent);
  return v;
}

engine::Routine DrawModeController::ShowTutorial() {
  TutorialManager* tutorial = TutorialManager::I();
  if (tutorial) tutorial->HideHand();
  co_await engine::WaitForSeconds{0.5f};
  ShowHint();
  if (isDrew) co_return;
  // The manager is looked up again because it may have changed or gone during the half second's
  // wait.
  tutorial = TutorialManager::I();
  // A path of fewer than two points has nowhere to go; the hint alone shows the way.
  if (!tutorial || hintLine.size() < 2) co_return;
  float length = GameHelper::GetLength(hintLine);
  if (!(length > 0)) co_return;
  tutorial->SetInfo(TutorialManager::kPen);
  engine::GameObject* handObject = tutorial->TutorialHand.get();
  if (!handObject) co_return;
  engine::Transform* handTransform = handObject->transform();
  if (handObject->childCount() > 0)
    handObject->GetChild(0)->transform()->SetLocalPosition({0, 0, 0});
  handTransform->SetPosition(hintLine.front());
  // The hand already stands on the first point, so the path holds only the points after it; the
  // closed option leads it back to the start.
  std::vector<engine::Vec3> waypoints(hintLine.begin() + 1, hintLine.end());
  engine::Tweens::PathOptions options;
  options.closed = true;
  options.resolution = 10;
  // The time grows with the square root of the length: 6 units take 2 s and 24 units take 4 s, so
  // long outlines are traced faster.
  engine::Tweens::Path(handTransform, std::move(waypoints), std::sqrt(length / 1.5f), options)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

engine::Routine DrawModeController::PrepareData() {
  if (auto* view = skeleton.get()) view->Initialize(true);
  co_await engine::NextFrame();
  IsFinishLoadData = true;
}
