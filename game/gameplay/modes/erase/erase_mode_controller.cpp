/*
 * Plays Erase levels, where a rub removes a painted cover and is judged by the circles it touched.
 * InitLevel builds the circle colliders and turns the picture's cover into pixels for the painter
 * and for a second copy beneath it. During a stroke the hand eases after the finger, TestCircles
 * collects what the eraser's centre reaches, and the underlay fades out. Judge compares the
 * collected circles with the level's share and takes the hint state into account.
 */
#include "game/gameplay/modes/erase/erase_mode_controller.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/paint/paint_renderer.h"
#include "engine/paint/painter.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/game_helper.h"
#include "game/gameplay/erase_speed.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/modes/erase/erase_cover.h"
#include "game/gameplay/tutorial_manager.h"
#include "services/remote_config/game_remote_config.h"

void EraseModeController::InitLevel(const std::shared_ptr<LevelAsset>& asset) {
  levelConfig = std::dynamic_pointer_cast<const EraseLevelConfig>(asset);
  if (!levelConfig) {
    // The level flow only hands over Erase assets; an empty level is the safe answer otherwise.
    spdlog::error("Erase: InitLevel without an Erase level asset");
    levelConfig = std::make_shared<EraseLevelConfig>();
  }
  const EraseLevelConfig& level = *levelConfig;
  // A tutorial counts as a used hint in Judge, so the flag must not carry over from the level
  // before.
  tutorialHintShown_ = false;
  StartStrokeLevel(level);
  BuildCircles(level);
  BuildCover();
  tutorialPath = level.tutorialPath;
  if (transparent) transparent->SetActive(true);
}

void EraseModeController::BuildCircles(const EraseLevelConfig& level) {
  // Both lists refer to the old level's colliders, so they are emptied before those objects are
  // deleted, and also when there is no container.
  listCurrentColliders.clear();
  ListColliders.clear();
  engine::Transform* container = colliderContainer.get();
  if (!container) return;
  GameHelper::DeleteAllChilds(container);
  const engine::GameObject* pattern = colliderTemplate.get();
  const auto* patternCollider =
      pattern ? pattern->GetComponent<engine::CircleCollider2D>() : nullptr;
  for (size_t i = 0; i < level.drawRegions.size(); ++i) {
    const DrawRegionConfig& region = level.drawRegions[i];
    auto* circle = engine::GameObject::Create(fmt::format("C{}", i + 1), container->gameObject());
    // The layer comes from the template because TestCircles only looks for hits on
    // drawColliderLayer.
    circle->SetLayer(pattern ? pattern->layer() : 0);
    auto* collider = circle->AddComponent<engine::CircleCollider2D>();
    if (patternCollider) collider->offset = patternCollider->offset;
    collider->radius = region.Radius;
    circle->transform()->SetPosition(region.Position);
  }
  for (int i = 0; i < container->childCount(); ++i)
    if (auto* collider = container->GetChild(i)->gameObject()->GetComponent<engine::Collider2D>())
      ListColliders.emplace_back(collider);
}

void EraseModeController::BuildCover() {
  engine::SkeletonAnimation* view = skeleton.get();
  engine::Camera* main = engine::Camera::main();
  CoverPixels cover;
  if (view && main) cover = DrawCover(*view, main->PixelsPerUnit());
  if (cover.rgba.empty())
    spdlog::warn("Erase: {} shows no cover to rub away", levelConfig ? levelConfig->name : "");
  std::optional<engine::Rect> area;
  // The area stays unset when there is no cover, so the painter is not given an empty rectangle.
  if (!cover.rgba.empty()) area = cover.world;
  SetUpPainter(EraseCenter.get(), brushSizeErase, engine::Color::White(), engine::BrushMode::Erase,
               area);
  if (engine::Painter* painter = paintManager.get(); painter && !cover.rgba.empty())
    painter->surface().SetCoverPixels(cover.rgba);
  if (engine::Painter* under = coverUnderlay.get()) {
    if (area && main) under->SetArea(*area, main->PixelsPerUnit());
    // The buffer is moved here, which is its last use; the main painter has to take its pixels
    // first.
    if (!cover.rgba.empty()) under->surface().SetCoverPixels(std::move(cover.rgba));
  }
  if (auto* r = coverUnderlayRenderer.get()) {
    // A fade left over from the last rub would go on changing the colour and then switch the
    // renderer off in the new level.
    engine::Tweens::Kill(r);
    r->SetEnabled(false);
  }
  // The skeleton's cover is hidden last, once its pixels have been drawn and handed over.
  if (view) HideCover(*view);
}

void EraseModeController::Finish() {
  StrokeModeController::Finish();
  if (transparent) transparent->SetActive(false);
}

void EraseModeController::HideHand() {
  if (auto* h = hand.get()) {
    h->SetPosition(kHandPark);
    h->gameObject()->SetActive(false);
  }
}

void EraseModeController::FadeInReveal() {
  engine::PaintRenderer* under = coverUnderlayRenderer.get();
  if (!under) return;
  // A new touch-down during a running fade restarts it from full cover; without the kill, the old
  // fade's end would switch the renderer off too early.
  engine::Tweens::Kill(under);
  under->SetEnabled(true);
  under->color = engine::Color::White();
  // The tween can outlive the renderer, so its callbacks go through a reference they check instead
  // of the raw pointer.
  engine::Ref<engine::PaintRenderer> ref = under;
  // The whole cover under the rub fades out, so what the rub uncovers fades in.
  engine::Tweens::Float(1, 0, kRevealFade,
                        [ref](float a) {
                          if (auto* r = ref.get()) r->color = r->color.WithAlpha(a);
                        })
      .SetEase(engine::Ease::Linear)
      .SetTarget(under)
      .OnComplete([ref] {
        if (auto* r = ref.get()) r->SetEnabled(false);
      });
}

void EraseModeController::OnStrokeBegin(engine::Vec3 p) {
  // The tester panel's speed holds from the next touch-down.
  speed = EraseSpeed::speed;
  FadeInReveal();
  // Circles count per stroke: one that touches 3 and a next one that touches 4 are judged as 3 and
  // 4, not as 7.
  listCurrentColliders.clear();
  if (auto* h = hand.get()) {
    // On touch-down the hand jumps straight to the finger, while moves ease towards it. It has to
    // be placed before the circles are tested.
    h->SetPosition(p + offset);
    h->gameObject()->SetActive(true);
  }
  TestCircles();
}

void EraseModeController::OnStrokeMove(engine::Vec3 p) {
  if (auto* h = hand.get()) {
    h->SetPosition(EaseHand(h->position(), p + offset, speed));
    h->gameObject()->SetActive(true);
  }
}

void EraseModeController::OnStrokeSampled(engine::Vec3 p) {
  (void)p;
  // The test uses the position of EraseCenter, not the sampled point, so a hand that lags behind
  // the finger touches only what it has reached itself.
  TestCircles();
}

void EraseModeController::TestCircles() {
  engine::Transform* center = EraseCenter.get();
  if (!center) return;
  // The direction is zero, so the cast does not travel and finds what overlaps a circle of half
  // the brush size at the centre.
  for (const auto& hit : engine::Physics2D::CircleCastAll(
           center->position().xy(), brushSizeErase * 0.5f, {0, 0}, 10, drawColliderLayer)) {
    if (!hit.collider) continue;
    // Rubbing over the same circle again must not raise the count, since Judge uses the list's
    // size.
    bool known = std::any_of(listCurrentColliders.begin(), listCurrentColliders.end(),
                             [&](const auto& c) { return c.get() == hit.collider; });
    if (!known) listCurrentColliders.emplace_back(hit.collider);
  }
}

StrokeModeController::Verdict EraseModeController::Judge() {
  const EraseLevelConfig& level = *levelConfig;
  LevelManager* lm = LevelManager::I();
  const bool forceHint = GameRemoteConfig::IsForceItem(std::to_string(level.id));
  // Either source is enough: the level manager's hint flag or the outline shown by this level's
  // tutorial.
  const bool hintUsed = (lm && lm->isHintUsed) || tutorialHintShown_;
  const int circles = static_cast<int>(ListColliders.size());
  const int touched = static_cast<int>(listCurrentColliders.size());
  Verdict v;
  v.wins = EraseRubWins(isInside, circles, level.percent, touched, forceHint, hintUsed);
  v.detail = fmt::format("circles touched {} of {} needed ({} in all), force-hint {}", touched,
                         EraseCirclesNeeded(circles, level.percent), circles,
                         forceHint ? (hintUsed ? "yes, hint used" : "yes, no hint yet") : "no");
  return v;
}

engine::Routine EraseModeController::ShowTutorial() {
  TutorialManager* tutorial = TutorialManager::I();
  if (tutorial) tutorial->HideHand();
  ShowHint();
  // Set as soon as the outline is shown, even if no hand or path follows.
  tutorialHintShown_ = true;
  // No point: the hand stays hidden; one point, or a path of no length: it stands there.
  if (tutorial && !tutorialPath.empty()) {
    tutorial->SetInfo(TutorialManager::kEraser);
    if (engine::GameObject* handObject = tutorial->TutorialHand.get()) {
      engine::Transform* handTransform = handObject->transform();
      // A loop from an earlier tutorial would pull the hand away from the start point set next.
      engine::Tweens::Kill(handTransform);
      handTransform->SetPosition(tutorialPath.front());
      // The move is based on speed, so a path needs a real length; two equal points leave the hand
      // standing on the first.
      if (tutorialPath.size() >= 2 && StrokeLength(tutorialPath) > 0) {
        std::vector<engine::Vec3> waypoints(tutorialPath.begin() + 1, tutorialPath.end());
        engine::Tweens::PathOptions options;
        options.resolution = 10;
        engine::Tweens::Path(handTransform, std::move(waypoints), kTutorialRubSpeed, options)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
      }
    }
  }
  co_await engine::NextFrame();
}

engine::Routine EraseModeController::PrepareData() {
  co_await engine::NextFrame();
  engine::SkeletonAnimation* view = skeleton.get();
  if (view && !view->skeletonData()) {
    // Loading the picture once here spares the first Erase level the wait.
    LevelAssetLoad load = LoadLevelAsset(EraseLevelConfig::kWarmUpPath);
    // The cast gives null both for a failed load and for an asset of another type, so one check
    // covers both, and the warning tells them apart.
    const auto* level = dynamic_cast<const EraseLevelConfig*>(load.asset.get());
    if (!level) {
      spdlog::warn(
          "Erase warm-up: {}; loading goes on without it",
          load.asset ? std::string(load.asset->path) + " is not an Erase level" : load.error);
    } else {
      view->SetSkeletonDataPath(level->assetAndroid);
      if (!view->skeletonData())
        spdlog::warn("Erase warm-up: picture {} of {} does not load; loading goes on without it",
                     level->assetAndroid, level->path);
    }
  }
  if (view) view->Initialize(true);
  co_await engine::NextFrame();
  // Set even when the warm-up failed, so a picture that does not load cannot keep the loading
  // waiting.
  IsFinishLoadData = true;
}
