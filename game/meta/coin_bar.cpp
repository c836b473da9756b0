#include "game/meta/coin_bar.h"

#include <charconv>
#include <string>

#include "engine/motion/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"

void CoinBar::BindLayout(engine::ui::LayoutBinder& b) {
  b.BindOptional(Button, "");
  b.BindOptional(ButtonPlus, "ButtonPlus");
  b.Bind(TextCoin, "TextCoin");
}

void CoinBar::Start() {
  if (Button) Button->onClick.AddListener([] {}, this);
  // The plus button raises the counter's click even though the counter itself is not pressable.
  if (ButtonPlus)
    ButtonPlus->onClick.AddListener(
        [this] {
          if (Button) Button->onClick.Invoke();
        },
        this);
  if (Button) Button->SetInteractable(false);
}

void CoinBar::OnEnable() {
  tween.Kill();
  if (GameData* data = GameData::I()) Show(data->Coin());
  coinSub_ = GameData::OnCoinChanged.Connect([this] { OnCoinChanged(); }, this);
}

void CoinBar::OnDisable() {
  coinSub_ = {};
  tween.Kill();
}

int64_t CoinBar::Shown() const {
  if (!TextCoin) return 0;
  const std::string& text = TextCoin->text();
  int64_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void CoinBar::Show(int64_t coins) {
  if (TextCoin) TextCoin->SetText(std::to_string(coins));
}

void CoinBar::OnCoinChanged() {
  tween.Kill();
  GameData* data = GameData::I();
  if (!data) return;
  // The count runs on the progress, so large balances stay exact (a float holds no more than
  // 24 bits of a count).
  const int64_t from = Shown();
  const int64_t to = data->Coin();
  tween =
      engine::Tweens::Float(
          0.0f, 1.0f, kCountSeconds,
          [this, from, to](float p) {
            Show(p >= 1.0f ? to : from + static_cast<int64_t>(static_cast<double>(to - from) * p));
          })
          .SetEase(engine::Ease::Linear)
          .SetTarget(this);
}
