// One letter tile of the Word panel. Its body (Container) bounces and wags; a
// tap sends a copy of its letter (ContainerMove) flying into an answer slot,
// and a take-back flies it home.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class SelectWordItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Text> TextWord;
  engine::Ref<engine::ui::Text> TextWordContainerMove;
  engine::Ref<engine::ui::Image> Background;
  engine::Ref<engine::ui::RectTransform> Container;
  engine::Ref<engine::ui::RectTransform> ContainerMove;
  float durationMove = 0.3f;  // flight time of the letter
  bool IsSelected = false;    // the letter has left the tile
  engine::Ref<engine::ui::RectTransform> thisRectTran;
  engine::Ref<engine::ui::Button> thisButton;

  // The letter this tile carries (one character), as set by Init.
  const std::string& letter() const { return letter_; }

  // Clears the tile: tweens stopped, texts empty, upright, the flying copy home
  // and hidden, tappable.
  void ResetUI();
  // ResetUI, then both texts show `word` (one letter, its case kept).
  void Init(const std::string& word);

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;

 private:
  std::string letter_;
};
