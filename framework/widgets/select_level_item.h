// A level tile that shows a level's state with one of three backgrounds: [0] finished,
// [1] unlocked, [2] locked. The level record belongs to the game's data, above the framework,
// so the tile takes any record with a LevelState-valued `State` (Lock 0, Unlock 1, Finish 2,
// FinishTry 4).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ZelkFramework {

class SelectLevelItem : public BaseUIMenu, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Image> _background;
  engine::Ref<engine::ui::Text> TextLevel;  // not written by code
  std::vector<engine::Sprite> BgSprites;    // finished, unlocked, locked
  uint8_t InfoState = 0;                    // the state of the record last shown

  template <class LevelUnlock>
  void UpdateState(const LevelUnlock& info) {
    UpdateStateValue(static_cast<uint8_t>(info.State));
  }
  void UpdateStateValue(uint8_t levelState);

  void BindLayout(engine::ui::LayoutBinder& b) override;
};

}  // namespace ZelkFramework
