// One answer slot of the Word panel: it shows the letter a tile sent it, tinted
// by its state (empty, filled, wrong, right); a hint locks it.
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class SelectWordItem;

class ResultWordItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  int32_t Id = 0;
  engine::Ref<engine::ui::Text> TextWord;
  engine::Ref<engine::ui::Image> Background;
  engine::Ref<engine::ui::RectTransform> Container;
  // The tile whose letter fills the slot, or none.
  engine::Ref<SelectWordItem> SelectWordItems;
  engine::Color tileEmpty{1, 1, 1, 1};
  engine::Color tileNormal{1, 1, 1, 1};
  engine::Color tileWordBonus{1, 1, 1, 1};
  engine::Color tileInCorrect{1, 0.4f, 0.35f, 1};
  engine::Color tileCorrcet{0.5f, 0.84f, 0.64f, 1};
  float durationScale = 0.1f;
  float scaleFrom = 0.9f;
  engine::Ref<engine::ui::RectTransform> thisRectTran;
  engine::Ref<engine::ui::Button> thisButton;
  // Placed or confirmed by a hint: it can no longer be taken back.
  bool IsHintLock = false;

  // The letter shown ("" when empty).
  const std::string& letter() const;
  void SetLetter(const std::string& letter);
  void SetBackground(engine::Color c);

  // Empties the slot: tweens stopped, no letter, no tile, the empty colour,
  // unlocked.
  void ResetUI();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
};
