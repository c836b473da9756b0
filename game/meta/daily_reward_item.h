// One day tile of the daily reward popup: its day label, coin value and one of three looks
// (claimed, today, a day to come).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/layout_binder.h"

namespace engine::ui {
class Image;
class LocalizedText;
class Text;
}  // namespace engine::ui

class DailyRewardItem : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::LocalizedText> TextDay;
  engine::Ref<engine::GameObject> ButtonClaimed;
  engine::Ref<engine::GameObject> Light;
  engine::Ref<engine::ui::Image> Bg;
  engine::Ref<engine::ui::Image> bgValue;
  engine::Ref<engine::ui::Text> TexRewardValue;
  engine::Ref<engine::ui::Image> bgDay;
  engine::Ref<engine::GameObject> Particle;
  engine::Transform* Icon = nullptr;
  // Claimed, today, next day.
  std::vector<engine::Sprite> SpriteBgState;
  int Index = 0;
  engine::Color NormalColor = engine::Color::White();
  engine::Color ToDayColor = engine::Color::White();
  engine::Color NormalBgColor = engine::Color::White();
  engine::Color ToDayBgColor = engine::Color::White();
  engine::Color ClaimedBgColor = engine::Color::White();
  engine::Color NormalBgValueColor = engine::Color::White();
  engine::Color ToDayBgValueColor = engine::Color::White();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Init(int index);
  void UpdateTextDay();
  void SetClaimed();
  void SetCurrentDay();
  void SetNextDay();

 private:
  void SetBgState(size_t state);
  void SetDayColor(engine::Color c);
};
