#include "game/gameplay/modes/draw/draw_mode_controller.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/locale/localization.h"
#include "engine/motion/tween.h"
#include "engine/paint/painter.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/game_helper.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/global_info.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/my_input_controller.h"
#include "game/gameplay/tutorial_manager.h"

namespace {
constexpr engine::Color kInk{0.181f, 0.181f, 0.181f, 1.0f};
// How long the pen sound keeps playing after the finger last moved.
constexpr float kPenSoundHold = 0.08f;
}  // namespace

void DrawModeController::Awake() { HideHand(); }

void DrawModeController::InitLevel(const std::shared_ptr<LevelAsset>& asset) {
  isDrew = false;
  levelConfig = std::dynamic_pointer_cast<const DrawLevelConfig>(asset);
  if (!levelConfig) {
    // The level flow only hands over Draw assets; an empty level is the safe answer otherwise.
    spdlog::error("Draw: InitLevel without a Draw level asset");
    levelConfig = std::make_shared<DrawLevelConfig>();
  }
  const DrawLevelConfig& level = *levelConfig;

  if (auto* view = skeleton.get()) {
    view->transform()->SetPosition(level.skeletonPosition);
    if (!view->valid() || view->skeletonDataPath() != level.assetAndroid)
      view->SetSkeletonDataPath(level.assetAndroid);
    if (view->state()) view->state()->SetAnimation(0, level.anim1, true);
  }

  if (auto* painter = paintManager.get()) {
    painter->SetPenTransform(hand.get());
    painter->SetBrushTexture(DrawSprite);
    painter->SetBrushSize(brushSizeDraw);
    painter->SetBrushColor(kInk);
  }

  HideHand();
  if (auto* line = hintLineRenderer.get()) line->positions.clear();
  FitInkToView();
  if (drawCanvas) drawCanvas->SetActive(true);
  if (transparent) transparent->SetActive(false);
  PauseSound();

  DrawCount = 0;
  DrawCountWithHint = 0;
  isInside = false;
  isTouch = false;
  points.clear();
  StartCoroutine(CRClearNextFrame());

  hintLine = level.hintLine;
  drawRegionLine = level.drawRegionLine;
  if (auto* region = drawRegion.get()) {
    std::vector<engine::Vec2> path;
    path.reserve(drawRegionLine.size());
    for (const auto& p : drawRegionLine) path.push_back(p.xy());
    region->SetPathCount(1);
    region->SetPath(0, std::move(path));
  }
}

// The ink's surface and render texture, at the view's size: made while the loading screen
// idles, reused by every level, and made again only when the view's size has changed.
void DrawModeController::PrepareViews() { FitInkToView(); }

void DrawModeController::FitInkToView() {
  if (auto* painter = paintManager.get())
    if (engine::Camera* main = engine::Camera::main()) painter->FitToCamera(*main);
  FitSecondCamera();
}

void DrawModeController::FitSecondCamera() {
  engine::Camera* cam = secondCamera.get();
  engine::Camera* main = engine::Camera::main();
  if (!cam || !main) return;
  cam->gameObject()->SetActive(true);
  cam->clearFlags = engine::CameraClearFlags::SolidColor;
  cam->orthographicSize = main->orthographicSize;
  engine::Vec3 at = main->transform()->position();
  cam->transform()->SetPosition(at);
  // The ink is drawn once, by the second camera.
  main->cullingMask &= ~cam->cullingMask;

  const int width = main->pixelWidth(), height = main->pixelHeight();
  if (width <= 0 || height <= 0) return;
  if (!canvasTexture_ || canvasTexture_->width() != width || canvasTexture_->height() != height) {
    canvasTexture_ = engine::RenderTexture::Create(width, height, 24);
    cam->targetTexture = canvasTexture_;
  }
  if (auto* image = drawCanvasImage.get()) {
    image->sprite = engine::Sprite::FromTexture(canvasTexture_->texture(), main->PixelsPerUnit());
    image->transform()->SetPosition({at.x, at.y, image->transform()->position().z});
  }
}

engine::Routine DrawModeController::CRClearNextFrame() {
  co_await engine::NextFrame();
  if (auto* painter = paintManager.get()) painter->SetEnabled(true);
  clearedVersion_ = ~0ull;
  ClearTexture();
}

void DrawModeController::ClearTexture() {
  engine::Painter* painter = paintManager.get();
  if (!painter) return;
  // Nothing painted since the last clear: the surface is clean already.
  if (painter->surface().version() == clearedVersion_) return;
  painter->Clear();
  painter->Finish();
  painter->Render();
  clearedVersion_ = painter->surface().version();
}

void DrawModeController::Finish() {
  ClearTexture();
  if (auto* painter = paintManager.get()) painter->SetEnabled(false);
  if (auto* line = hintLineRenderer.get()) line->positions.clear();
  PauseSound();
}

void DrawModeController::PauseSound() {
  if (auto* sound = drawSound.get()) sound->Pause();
}

void DrawModeController::ShowHand(engine::Vec3 p) {
  if (auto* h = hand.get()) {
    h->SetPosition({p.x, p.y, h->position().z});
    h->gameObject()->SetActive(true);
  }
}

void DrawModeController::HideHand() {
  if (auto* h = hand.get()) h->gameObject()->SetActive(false);
}

bool DrawModeController::Inside(engine::Vec3 p) const {
  return static_cast<bool>(engine::Physics2D::Raycast(p.xy(), {0, 0}, 10, drawRegionLayer));
}

float DrawModeController::StrokeLength(const std::vector<engine::Vec3>& stroke) {
  float length = 0;
  for (size_t i = 1; i < stroke.size(); ++i)
    length += engine::Vec2::Distance(stroke[i - 1].xy(), stroke[i].xy());
  return length;
}

bool DrawModeController::LengthWins(float length, float hintLength, int minPercent,
                                    int maxPercent) {
  if (!(hintLength > 0)) return false;
  float ratio = length / hintLength * 100.0f;
  return ratio > static_cast<float>(minPercent) && ratio < static_cast<float>(maxPercent);
}

void DrawModeController::Update() {
  LevelManager* lm = LevelManager::I();
  if (!lm) return;
  // A popup (or the end of the level) took the screen in the middle of a stroke.
  if (isTouch && (!lm->isPlaying || lm->isFinish)) DropStroke();
  if (lm->isPlaying && !lm->isFinish)
    HandleTouch();
  else if (!lm->isPlaying)
    ClearTexture();
  if (auto* painter = paintManager.get())
    painter->SetEnabled(lm->isPlaying && !ZelkFramework::CanvasManager::IsSpecificUIShown(
                                             GlobalInfo::ModeInfoPopup));
}

void DrawModeController::HandleTouch() {
  MyInputController* input = myInputController.get();
  if (!input) return;
  if (input->IsMouseDown()) {
    isDrew = true;
    isTouch = true;
    if (auto* cam = secondCamera.get()) cam->clearFlags = engine::CameraClearFlags::Depth;
    if (auto* sound = drawSound.get(); sound && ZelkFramework::SoundController::IsSoundOn())
      sound->Play();
    engine::Vec3 p = input->GetMousePosition();
    points = {p};
    oldPosition = p;
    isInside = Inside(p);
    ShowHand(p);
  } else if (input->IsMousePress2() && isTouch) {
    engine::Vec3 p = input->GetMousePosition();
    if (engine::Vec2::Distance(oldPosition.xy(), p.xy()) >= kSampleDistance) {
      oldPosition = p;
      points.push_back(p);
      if (isInside) isInside = Inside(p);
      moveTime = kPenSoundHold;
      if (auto* sound = drawSound.get();
          sound && ZelkFramework::SoundController::IsSoundOn() && !sound->isPlaying())
        sound->Play();
    }
    ShowHand(p);
  } else if (input->IsMouseUp2()) {
    if (auto* cam = secondCamera.get()) cam->clearFlags = engine::CameraClearFlags::SolidColor;
    PauseSound();
    if (isTouch) CheckWin();
    isTouch = false;
    ClearTexture();
    points.clear();
    HideHand();
  }
  if (moveTime > 0)
    moveTime -= engine::Time::deltaTime();
  else if (auto* sound = drawSound.get(); sound && sound->isPlaying())
    sound->Pause();
}

void DrawModeController::DropStroke() {
  isTouch = false;
  points.clear();
  moveTime = 0;
  if (auto* cam = secondCamera.get()) cam->clearFlags = engine::CameraClearFlags::SolidColor;
  PauseSound();
  HideHand();
  ClearTexture();
}

void DrawModeController::CheckWin() {
  LevelManager* lm = LevelManager::I();
  DrawCount += 1;
  if (lm && lm->isHintUsed) DrawCountWithHint += 1;
  if (!isInside || !levelConfig) {
    FailFeedback();
    return;
  }
  const DrawLevelConfig& level = *levelConfig;
  if (lm && LengthWins(StrokeLength(points), level.hintLength, level.minPercent, level.maxPercent))
    StartCoroutine(lm->CRShowWin());
  else
    FailFeedback();
}

void DrawModeController::FailFeedback() {
  // A tap, or a stroke that ends on a button, is not an attempt worth a buzz.
  if (points.size() <= 1) return;
  if (MyInputController* input = myInputController.get(); input && input->IsOverUi()) return;
  if (ZelkFramework::SoundController::IsVibration()) engine::Haptics::LightImpact();
  PlayGameSound(&ZelkFramework::SoundController::pen_fail);
}

bool DrawModeController::ShowHint() {
  PlayGameSound(&ZelkFramework::SoundController::hint);
  if (auto* line = hintLineRenderer.get()) {
    std::vector<engine::Vec3> closed = hintLine;
    if (!closed.empty()) closed.push_back(closed.front());
    line->SetPositions(std::move(closed));
    float width = line->texture.nativeSize.x;
    if (width > 0) line->textureScale.x = GameHelper::GetLength(hintLine) / width * 400.0f;
  }
  return true;
}

engine::Routine DrawModeController::ShowTutorial() {
  TutorialManager* tutorial = TutorialManager::I();
  if (tutorial) tutorial->HideHand();
  co_await engine::WaitForSeconds{0.5f};
  ShowHint();
  if (isDrew) co_return;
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
  std::vector<engine::Vec3> waypoints(hintLine.begin() + 1, hintLine.end());
  engine::Tweens::PathOptions options;
  options.closed = true;
  options.resolution = 10;
  engine::Tweens::Path(handTransform, std::move(waypoints), std::sqrt(length / 1.5f), options)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

engine::Routine DrawModeController::CRRunAnimEnd() {
  Finish();
  engine::SkeletonAnimation* view = skeleton.get();
  if (!view || !view->state() || !levelConfig) co_return;
  if (levelConfig->hasAnim3) {
    // The end animation holds the picture for its whole length; the screen clears at once.
    if (LevelManager* lm = LevelManager::I()) {
      lm->RaisePreComplete();
      lm->isPlaying = false;
    }
    view->state()->SetAnimation(0, levelConfig->anim2, false);
    co_await engine::WaitForSeconds{view->AnimationDuration(levelConfig->anim2)};
    if (auto* v = skeleton.get(); v && v->state())
      v->state()->SetAnimation(0, levelConfig->Anim3(), true);
    co_return;
  }
  view->state()->SetAnimation(0, levelConfig->anim2, true);
}

std::string DrawModeController::GetDescription() {
  return levelConfig ? engine::Localization::Get(levelConfig->name) : std::string{};
}

engine::Routine DrawModeController::PrepareData() {
  if (auto* view = skeleton.get()) view->Initialize(true);
  co_await engine::NextFrame();
  IsFinishLoadData = true;
}

void DrawModeController::OnApplicationFocus(bool focused) {
  (void)focused;
  PauseSound();
}
