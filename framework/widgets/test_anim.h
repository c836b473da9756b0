// A designer's aid: plays every animation of animNames looping, the k-th on track k, on the
// object's UI skeleton view or, lacking one, its world view. Layout property: "animNames".
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

class TestAnim : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  std::vector<std::string> animNames;

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("animNames", animNames); }
  void ShowAllAnim();
};

}  // namespace ZelkFramework
