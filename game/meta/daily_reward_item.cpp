/*
 * Dresses one day tile in one of three looks. BindLayout fills the parts, colours and sprites,
 * Init gives the tile its day and finds the icon, and the three Set methods then switch the look.
 * Parts are checked before use, so a tile lacking some of them still works with the rest.
 */
#include "game/meta/daily_reward_item.h"

#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace {
// These index SpriteBgState, so the layout's sprite list must keep this order.
enum : size_t { kClaimedSprite = 0, kTodaySprite = 1, kNextDaySprite = 2 };
}  // namespace

void DailyRewardItem::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(TextDay, "BgDay/TextDay");
  b.Bind(ButtonClaimed, "ButtonClaimed");
  b.Bind(Light, "Light");
  b.Bind(Bg, "");
  b.Bind(bgValue, "BgValue");
  b.Bind(TexRewardValue, "BgValue/TexRewardValue");
  b.Bind(bgDay, "BgDay");
  b.BindOptional(Particle, "Particle");
  b.Value("SpriteBgState", SpriteBgState);
  b.Value("NormalColor", NormalColor);
  b.Value("ToDayColor", ToDayColor);
  b.Value("NormalBgColor", NormalBgColor);
  b.Value("ToDayBgColor", ToDayBgColor);
  b.Value("ClaimedBgColor", ClaimedBgColor);
  b.Value("NormalBgValueColor", NormalBgValueColor);
  b.Value("ToDayBgValueColor", ToDayBgValueColor);
}

// Call it before choosing a look: until then Icon is null and its scale and pulse are skipped. The
// index counts from zero, so index 0 is labelled day 1.
void DailyRewardItem::Init(int index) {
  Index = index;
  UpdateTextDay();
  Icon = transform()->Find("Icon");
}

void DailyRewardItem::UpdateTextDay() {
  if (!TextDay) return;
  TextDay->SetTerm("TXT_DAY");
  TextDay->SetParameter("DAY", std::to_string(Index + 1));
}

void DailyRewardItem::SetBgState(size_t state) {
  // A sprite list that is too short leaves the background as it was.
  if (Bg && state < SpriteBgState.size()) Bg->SetSprite(SpriteBgState[state]);
}

void DailyRewardItem::SetDayColor(engine::Color c) {
  // The colour belongs to the Text component on the same object, not to the localized text that
  // sets its words.
  if (TextDay)
    if (auto* label = TextDay->gameObject()->GetComponent<engine::ui::Text>()) label->SetColor(c);
}

void DailyRewardItem::SetClaimed() {
  if (ButtonClaimed) ButtonClaimed->SetActive(true);
  if (Particle) Particle->SetActive(false);
  if (Light) Light->SetActive(false);
  SetBgState(kClaimedSprite);
  // Restores the numbered label, which SetCurrentDay replaces with the term for today.
  UpdateTextDay();
  SetDayColor(NormalColor);
  if (TexRewardValue) {
    TexRewardValue->gameObject()->SetActive(false);
    TexRewardValue->SetColor(engine::Color::White());
  }
  if (bgDay) bgDay->SetColor(ClaimedBgColor);
  if (bgValue) bgValue->SetColor(NormalBgValueColor);
  if (Icon) {
    // Killing the pulse can leave the icon anywhere between scale 1 and 1.1, hence the reset after
    // it.
    engine::Tweens::Kill(Icon);
    Icon->SetLocalScale(engine::Vec3::One());
  }
}

void DailyRewardItem::SetCurrentDay() {
  if (ButtonClaimed) ButtonClaimed->SetActive(false);
  if (Particle) Particle->SetActive(true);
  if (Light) Light->SetActive(true);
  SetBgState(kTodaySprite);
  if (TextDay) TextDay->SetTerm("TXT_TODAY");
  SetDayColor(ToDayColor);
  if (TexRewardValue) {
    TexRewardValue->gameObject()->SetActive(true);
    TexRewardValue->SetColor(ToDayColor);
  }
  if (bgDay) bgDay->SetColor(ToDayBgColor);
  if (bgValue) bgValue->SetColor(ToDayBgValueColor);
  if (Icon) {
    // Without this a repeated call would stack pulses. Each swing to 1.1 or back takes 0.4 s, so a
    // full beat lasts 0.8 s.
    engine::Tweens::Kill(Icon);
    Icon->SetLocalScale(engine::Vec3::One());
    engine::Tweens::Scale(Icon, 1.1f, 0.4f).SetLoops(-1, engine::LoopType::Yoyo);
  }
}

void DailyRewardItem::SetNextDay() {
  if (ButtonClaimed) ButtonClaimed->SetActive(false);
  if (Particle) Particle->SetActive(false);
  if (Light) Light->SetActive(false);
  SetBgState(kNextDaySprite);
  UpdateTextDay();
  SetDayColor(NormalColor);
  if (TexRewardValue) {
    // Shown explicitly, because SetClaimed hides the value.
    TexRewardValue->gameObject()->SetActive(true);
    TexRewardValue->SetColor(engine::Color::White());
  }
  if (bgDay) bgDay->SetColor(NormalBgColor);
  if (bgValue) bgValue->SetColor(NormalBgValueColor);
}
