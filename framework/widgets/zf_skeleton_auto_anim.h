// A list of skeletal animations to play in turn, kept for the screens that carry one; it has
// no behaviour of its own. Layout property: "AnimFlowData": [{"name": "idle", "loop": true,
// "duration": 2}, ...].
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

struct AutoAnimInfo {
  std::string name;
  bool loop = false;
  float duration = 0;
};

class ZFSkeletonAutoAnim : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  std::vector<AutoAnimInfo> AnimFlowData;

  void BindLayout(engine::ui::LayoutBinder& b) override;
};

}  // namespace ZelkFramework
