/*
 * Prepares a reused scanner for a level and plays its fades, flash and check mark. InitScanner
 * comes first, since ShowCheck depends on the flag it sets. While the object is enabled, a
 * subscription hides it when LevelRoad reports completion.
 */
#include "game/gameplay/modes/xray/scanner.h"

#include "engine/motion/render_tweens.h"
#include "engine/motion/tween.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/gameplay/level_manager.h"

void Scanner::InitScanner(const ScannerInfo& scannerInfo) {
  // A reused piece may still carry a fade or flash, which would go on changing the alpha reset
  // below.
  for (auto* r : {check.get(), scan2.get(), scanBg.get()})
    if (r) engine::Tweens::Kill(r);
  engine::Tweens::Kill(transform());
  if (auto* c = check.get()) c->gameObject()->SetActive(false);
  info = scannerInfo;
  transform()->SetLocalPosition({info.position.x, info.position.y, -1});
  transform()->SetLocalScale(info.scale);
  if (auto* box = scanBox.get()) box->SetEnabled(true);
  isLock = false;
  LevelManager* lm = LevelManager::I();
  const auto* level = lm ? dynamic_cast<const XrayLevelConfig*>(lm->levelConfig.get()) : nullptr;
  // Stays false without a manager or with a level of another mode, and ShowCheck then does
  // nothing.
  isShowCheck = level && !level->scannerInfos.empty();
  ResetAlpha(scanBg.get());
  ResetAlpha(scan2.get());
}

void Scanner::DoFadeScan(float duration) {
  for (auto* r : {scan2.get(), scanBg.get()})
    if (r) engine::Tweens::Fade(r, 0, duration).SetEase(engine::Ease::Linear);
}

void Scanner::ShowCheck() {
  engine::SpriteRenderer* c = check.get();
  if (!isShowCheck || !c) return;
  c->gameObject()->SetActive(true);
  // Starts clear and at zero size, so that the two tweens have something to bring in.
  c->color = engine::Color{1, 1, 1, 0};
  engine::Tweens::Fade(c, 1, 0.5f).SetEase(engine::Ease::Linear);
  c->transform()->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(c->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void Scanner::DOFlash() {
  if (auto* s = scan2.get())
    engine::Tweens::Fade(s, 0.6f, 0.1f).SetEase(engine::Ease::Linear).SetLoops(5);
}

void Scanner::ResetAlpha(engine::SpriteRenderer* sprite) {
  if (sprite) sprite->color = sprite->color.WithAlpha(1);
}

void Scanner::OnEnable() {
  ResetAlpha(scanBg.get());
  ResetAlpha(scan2.get());
  completeSub_ = LevelRoad::OnComplete.Connect([this] { gameObject()->SetActive(false); }, this);
}

// The empty subscription replaces the old one; OnEnable connects again at the next use.
void Scanner::OnDisable() { completeSub_ = {}; }
