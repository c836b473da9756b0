#include "framework/ui/screen_draws.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/ui/ui_pass.h"
#include "framework/ui/canvas_manager.h"

namespace ZelkFramework {

namespace {

// Steps between two planned scales: well under the texture cache's size buckets, so every
// bucket a scale between them reaches is planned.
constexpr float kScaleStep = 1.05f;

}  // namespace

void PlanScreenDraws(const std::string& identifier, bool withHidden,
                     std::vector<engine::SpriteDraw>& out) {
  BaseUIMenu* menu = CanvasManager::GetMenu(identifier, true);
  if (!menu) return;
  engine::GameObject* root = menu->gameObject();
  engine::ui::PlanImageDraws(*root, out, withHidden);
  auto* animator = root->GetComponent<engine::Animator>();
  const engine::AnimatorController* controller =
      animator && animator->controller() ? animator->controller().get() : nullptr;
  if (!controller || controller->defaultState < 0 ||
      controller->defaultState >= static_cast<int>(controller->states.size()))
    return;
  const int clip = controller->states[static_cast<size_t>(controller->defaultState)].clip;
  if (clip < 0 || clip >= static_cast<int>(controller->clips.size())) return;
  // Keys are joined by straight lines: a curve passes every scale between its least and its
  // greatest key (both axes alike, as popping in scales them).
  for (const engine::AnimationCurve& curve : controller->clips[static_cast<size_t>(clip)].curves) {
    if (curve.property != engine::AnimatedProperty::ScaleX || curve.keys.empty()) continue;
    engine::GameObject* target = curve.path.empty() ? root : root->Find(curve.path);
    if (!target) continue;
    float lo = curve.keys.front().second, hi = lo;
    for (const auto& key : curve.keys) {
      lo = std::min(lo, key.second);
      hi = std::max(hi, key.second);
    }
    const float now = target->transform()->localScale().x;
    if (!(lo > 0) || !(now > 0)) continue;
    std::vector<engine::SpriteDraw> part;
    engine::ui::PlanImageDraws(*target, part, withHidden);
    for (float s = lo;; s = std::min(s * kScaleStep, hi)) {
      for (const engine::SpriteDraw& d : part) out.push_back({d.sprite, d.pixelSize * (s / now)});
      if (s >= hi) break;
    }
  }
}

}  // namespace ZelkFramework
