/*
 * Runs a stroke level from its start to its end animation. Update drives it: it drops a stroke
 * when play has stopped, passes touches to HandleTouch or keeps the paint cleared, then switches
 * the painter on or off. A release goes through CheckWin to the mode's Judge, and from there to
 * the win coroutine or FailFeedback. Two things carry paint between frames: the painter's surface,
 * which ClearTexture wipes and clearedVersion_ tracks, and the second camera's texture, which its
 * clear flags keep or wipe.
 */
#include "game/gameplay/modes/stroke/stroke_mode_controller.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/haptics/haptics.h"
#include "engine/locale/localization.h"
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

namespace {
// How long the pen sound keeps playing after the finger last moved.
constexpr float kPenSoundHold = 0.08f;
}  // namespace

void StrokeModeController::Awake() { HideHand(); }

void StrokeModeController::StartStrokeLevel(const StrokeLevel& level) {
  if (auto* view = skeleton.get()) {
    view->transform()->SetPosition(level.skeletonPosition);
    // Data already loaded for the same path is kept, so replaying a level only restarts its idle
    // animation.
    if (!view->valid() || view->skeletonDataPath() != level.assetAndroid)
      view->SetSkeletonDataPath(level.assetAndroid);
    if (view->state()) view->state()->SetAnimation(0, level.anim1, true);
  }

  HideHand();
  if (auto* line = hintLineRenderer.get()) line->positions.clear();
  FitSecondCamera();
  if (drawCanvas) drawCanvas->SetActive(true);
  PauseSound();

  DrawCount = 0;
  DrawCountWithHint = 0;
  isInside = false;
  isTouch = false;
  points.clear();
  // The clear runs a frame later, after the rest of the level start has finished, and also
  // switches the painter back on if Finish had turned it off.
  StartCoroutine(CRClearNextFrame());

  hintLine = level.hintLine;
  drawRegionLine = level.drawRegionLine;
  if (auto* region = drawRegion.get()) {
    // The collider gets exactly one path, so no outline of the previous level remains. The level
    // must have at least one region path.
    region->SetPathCount(1);
    region->SetPath(0, level.RegionPaths()[0]);
  }
}

// Uses `area` only when there is a main camera with a positive pixel density; otherwise the
// painter covers the camera's view. With no main camera the painter's area stays as it was.
// DrawSprite must be set before this call.
void StrokeModeController::SetUpPainter(engine::Transform* pen, float size, engine::Color color,
                                        engine::BrushMode mode, std::optional<engine::Rect> area) {
  engine::Painter* painter = paintManager.get();
  if (!painter) return;
  painter->SetPenTransform(pen);
  painter->SetBrushTexture(DrawSprite);
  painter->SetBrushSize(size);
  painter->SetBrushColor(color);
  painter->SetBrushMode(mode);
  engine::Camera* main = engine::Camera::main();
  if (area && main && main->PixelsPerUnit() > 0)
    painter->SetArea(*area, main->PixelsPerUnit());
  else if (main)
    painter->FitToCamera(*main);
  // No surface version is expected to equal this largest value, so the next ClearTexture really
  // clears instead of trusting a version noted before the set-up.
  clearedVersion_ = ~0ull;
}

engine::Routine StrokeModeController::PrepareViews() {
  FitSecondCamera();
  co_return;
}

// Only collects what will be drawn and appends it to `out`; entries already there are kept. The
// hand's renderers are searched with inactive ones included, since the hand is hidden between
// strokes.
void StrokeModeController::PlanLevelDraws(const LevelAsset& asset,
                                          std::vector<engine::SpriteDraw>& out) const {
  engine::Camera* main = engine::Camera::main();
  if (!main) return;
  if (const auto* level = dynamic_cast<const PictureLevel*>(&asset); level && skeleton) {
    std::vector<std::string> animations = {level->anim1, level->anim2};
    if (level->hasAnim3) animations.push_back(level->Anim3());
    // Posed at every frame of the fixed step, so no size a frame reaches is missed.
    skeleton->PlanDraws(engine::SkeletonData::Load(level->asset()), animations, 1.0f / 60.0f, *main,
                        out);
  }
  // The hint's dash is a picture file: one raster, whatever size it is drawn at.
  if (hintLineRenderer && hintLineRenderer->texture.valid())
    out.push_back({hintLineRenderer->texture, {1, 1}});
  if (hand)
    for (auto* art : hand->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      if (art->sprite.valid()) out.push_back(art->PlannedDraw(*main));
}

// Can be called repeatedly: PrepareViews does so ahead of a level and StartStrokeLevel at each
// start. The texture is made anew only when the view's pixel size has changed, so a second call at
// the same size reuses it.
void StrokeModeController::FitSecondCamera() {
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
  // Done even when the texture was reused, because the camera may have moved. The canvas follows
  // it in x and y but keeps its own z.
  if (auto* image = drawCanvasImage.get()) {
    image->sprite = engine::Sprite::FromTexture(canvasTexture_->texture(), main->PixelsPerUnit());
    image->transform()->SetPosition({at.x, at.y, image->transform()->position().z});
  }
}

engine::Routine StrokeModeController::CRClearNextFrame() {
  co_await engine::NextFrame();
  if (auto* painter = paintManager.get()) painter->SetEnabled(true);
  // Forgets the last cleared version, so the clear below is carried out even if the surface seems
  // unchanged.
  clearedVersion_ = ~0ull;
  ClearTexture();
}

// Update calls this each frame while play is stopped, so the version check spares a needless clear
// and render.
void StrokeModeController::ClearTexture() {
  engine::Painter* painter = paintManager.get();
  if (!painter) return;
  // Nothing painted since the last clear: the surface is clean already.
  if (painter->surface().version() == clearedVersion_) return;
  painter->Clear();
  painter->Finish();
  painter->Render();
  // Read after the clear has been rendered, so that the clear's own changes do not count as new
  // paint.
  clearedVersion_ = painter->surface().version();
}

void StrokeModeController::Finish() {
  ClearTexture();
  if (auto* painter = paintManager.get()) painter->SetEnabled(false);
  if (auto* line = hintLineRenderer.get()) line->positions.clear();
  PauseSound();
}

void StrokeModeController::PauseSound() {
  if (auto* sound = drawSound.get()) sound->Pause();
}

void StrokeModeController::HideHand() {
  if (auto* h = hand.get()) h->gameObject()->SetActive(false);
}

// A ray of zero direction serves as a point test: it hits only a collider on the region's layer
// that contains `p`.
bool StrokeModeController::Inside(engine::Vec3 p) const {
  return static_cast<bool>(engine::Physics2D::Raycast(p.xy(), {0, 0}, 10, drawRegionLayer));
}

// A stroke is dropped before touches are read, so one cut off by a popup cannot go on to be
// judged. When the level is finished but still playing, neither branch runs: touches are ignored
// and the paint is not cleared here.
void StrokeModeController::Update() {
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

void StrokeModeController::HandleTouch() {
  MyInputController* input = myInputController.get();
  if (!input) return;
  if (input->IsMouseDown()) {
    isTouch = true;
    // Clearing only depth keeps the colour already in the canvas texture, so what was drawn in
    // earlier frames stays during the stroke. The release or DropStroke sets SolidColor again to
    // wipe it.
    if (auto* cam = secondCamera.get()) cam->clearFlags = engine::CameraClearFlags::Depth;
    if (auto* sound = drawSound.get(); sound && ZelkFramework::SoundController::IsSoundOn())
      sound->Play();
    engine::Vec3 p = input->GetMousePosition();
    // The touch-down point is the first sample, so a tap leaves exactly one point, which
    // FailFeedback relies on.
    points = {p};
    oldPosition = p;
    isInside = Inside(p);
    OnStrokeBegin(p);
  } else if (input->IsMousePress2() && isTouch) {
    engine::Vec3 p = input->GetMousePosition();
    OnStrokeMove(p);
    // Distance is measured from the last sample, not the last frame, so slow moves add up: with a
    // step of 0.04, two moves of 0.03 in one direction give 0.06 and one point. A fast move of 0.4
    // in one frame also gives just one point.
    if (engine::Vec2::Distance(oldPosition.xy(), p.xy()) >= kSampleDistance) {
      oldPosition = p;
      points.push_back(p);
      // Once a sample falls outside, the flag stays false until the next touch-down, even if the
      // finger returns to the region.
      if (isInside) isInside = Inside(p);
      OnStrokeSampled(p);
      moveTime = kPenSoundHold;
      if (auto* sound = drawSound.get();
          sound && ZelkFramework::SoundController::IsSoundOn() && !sound->isPlaying())
        sound->Play();
    }
  } else if (input->IsMouseUp2()) {
    if (auto* cam = secondCamera.get()) cam->clearFlags = engine::CameraClearFlags::SolidColor;
    PauseSound();
    // Judged before the points and the paint are cleared, since the verdict and FailFeedback need
    // the stroke. A release after DropStroke finds isTouch false and is not judged.
    if (isTouch) CheckWin();
    isTouch = false;
    ClearTexture();
    points.clear();
    HideHand();
  }
  // Each sample refills the time. At 60 frames a second, 0.08 s falls below zero on the fifth
  // frame, counting the sampling one, and the sixth pauses the sound.
  if (moveTime > 0)
    moveTime -= engine::Time::deltaTime();
  else if (auto* sound = drawSound.get(); sound && sound->isPlaying())
    sound->Pause();
}

// Ends the stroke without calling Judge, so the attempt counts do not change. OnStrokeDropped lets
// the mode forget what it gathered for this stroke.
void StrokeModeController::DropStroke() {
  isTouch = false;
  points.clear();
  moveTime = 0;
  if (auto* cam = secondCamera.get()) cam->clearFlags = engine::CameraClearFlags::SolidColor;
  PauseSound();
  HideHand();
  OnStrokeDropped();
  ClearTexture();
}

void StrokeModeController::CheckWin() {
  LevelManager* lm = LevelManager::I();
  // Counted before Judge runs, so the mode sees the current attempt included. A tap counts as
  // well, though it gives no fail feedback.
  DrawCount += 1;
  if (lm && lm->isHintUsed) DrawCountWithHint += 1;
  Verdict verdict = Judge();
  spdlog::info("{} attempt {}: inside {}, {}, {}", ModeName(), DrawCount, isInside ? "yes" : "no",
               verdict.detail, verdict.wins ? "won" : "failed");
  if (verdict.wins && lm)
    StartCoroutine(lm->CRShowWin());
  else
    FailFeedback();
}

void StrokeModeController::FailFeedback() {
  // A tap, or a stroke that ends on a button, is not an attempt worth a buzz.
  if (points.size() <= 1) return;
  if (MyInputController* input = myInputController.get(); input && input->IsOverUi()) return;
  if (ZelkFramework::SoundController::IsVibration()) engine::Haptics::LightImpact();
  PlayGameSound(&ZelkFramework::SoundController::pen_fail);
}

bool StrokeModeController::ShowHint() {
  PlayGameSound(&ZelkFramework::SoundController::hint);
  if (auto* line = hintLineRenderer.get()) {
    std::vector<engine::Vec3> closed = hintLine;
    // Repeats the first point to close the outline on screen; hintLine itself stays open.
    if (!closed.empty()) closed.push_back(closed.front());
    line->SetPositions(std::move(closed));
    float width = line->texture.nativeSize.x;
    // The scale grows with the outline's length: a length of 8 and a texture width of 160 give 8 /
    // 160 * 400 = 20. The width is a divisor, so zero is skipped.
    if (width > 0) line->textureScale.x = GameHelper::GetLength(hintLine) / width * 400.0f;
  }
  return true;
}

// Stops painting first, then plays anim2. Without a third animation, anim2 loops and the coroutine
// ends at once. With one, anim2 plays once and Anim3 loops after it.
engine::Routine StrokeModeController::CRRunAnimEnd() {
  Finish();
  engine::SkeletonAnimation* view = skeleton.get();
  const StrokeLevel* level = CurrentLevel();
  if (!view || !view->state() || !level) co_return;
  // The level may change while the end animation waits; its names are kept.
  const std::string end = level->anim2;
  if (level->hasAnim3) {
    const std::string loop = level->Anim3();
    // The end animation holds the picture for its whole length; the screen clears at once.
    if (LevelManager* lm = LevelManager::I()) {
      lm->RaisePreComplete();
      lm->isPlaying = false;
    }
    view->state()->SetAnimation(0, end, false);
    co_await engine::WaitForSeconds{view->AnimationDuration(end)};
    // The view is fetched again because it may have gone during the wait.
    if (auto* v = skeleton.get(); v && v->state()) v->state()->SetAnimation(0, loop, true);
    co_return;
  }
  view->state()->SetAnimation(0, end, true);
}

std::string StrokeModeController::GetDescription() {
  const StrokeLevel* level = CurrentLevel();
  return level ? DescriptionOf(*level) : std::string{};
}

void StrokeModeController::OnApplicationFocus(bool focused) {
  (void)focused;
  // Runs on gaining focus as well as losing it. If a stroke is still in progress, its next sampled
  // point starts the sound again.
  PauseSound();
}
