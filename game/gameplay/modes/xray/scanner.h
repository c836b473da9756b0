// One scanner of an X-ray level: a window (a sprite mask the x-ray view shows through) in a
// frame the player drags. It knows the id of the items it finds, locks with a check mark in
// Bone levels and hides itself when the level flow completes the level.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/data/levels/xray_level_config.h"
#include "game/data/levels/xray_level_rules.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class Scanner : public engine::Behaviour {
 public:
  bool isShowCheck = false;
  engine::Ref<engine::SpriteRenderer> check;
  ScannerInfo info;
  engine::Ref<engine::SpriteRenderer> scan2;
  engine::Ref<engine::SpriteRenderer> scanBg;
  engine::Ref<engine::BoxCollider2D> scanBox;
  float distanceFind = kXrayDistanceFind;
  bool isLock = false;

  void InitScanner(const ScannerInfo& scannerInfo);
  void DoFadeScan(float duration);
  void ShowCheck();
  void DOFlash();
  static void ResetAlpha(engine::SpriteRenderer* sprite);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription completeSub_;
};
