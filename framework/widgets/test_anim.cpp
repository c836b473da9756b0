/*
 * Plays the listed animations together on one skeleton view and logs the track of each.
 */
#include "framework/widgets/test_anim.h"

#include <spdlog/spdlog.h>

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace ZelkFramework {

void TestAnim::ShowAllAnim() {
  engine::SkeletonView* view = GetComponent<engine::SkeletonGraphic>();
  if (!view) view = GetComponent<engine::SkeletonAnimation>();
  if (!view || !view->state()) {
    spdlog::warn("'{}' has no skeleton view to play on", gameObject()->name());
    return;
  }
  for (size_t k = 0; k < animNames.size(); ++k) {
    // Each name needs its own track, since a second animation set on a track replaces the first.
    view->state()->SetAnimation(static_cast<int>(k), animNames[k], true);
    spdlog::info("{}: {}", animNames[k], k);
  }
}

}  // namespace ZelkFramework
