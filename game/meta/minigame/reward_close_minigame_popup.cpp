/*
 * Shows the pending minigame rewards and pays them out. OnClaim adds them to the saved totals,
 * zeroes them together with the win count, then closes the popup and lets minigame::Leave take the
 * way out that AfterMinigame chooses. Outside the minigame a claim merely closes the popup.
 */
#include "game/meta/minigame/reward_close_minigame_popup.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/gameplay/game_sound.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/minigame/minigame_leave.h"
#include "game/meta/minigame/minigame_rules.h"

void RewardCloseMiniGamePopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonClaim, "Panel/ButtonClaim");
  b.Bind(amountCoin, "Panel/Rewards/Coin/Amount");
  b.Bind(amountHint, "Panel/Rewards/Hint/Amount");
}

void RewardCloseMiniGamePopup::Awake() {
  // The claim sounds the coins, not the click.
  if (buttonClaim) buttonClaim->onClick.AddListener([this] { OnClaim(); }, this);
}

void RewardCloseMiniGamePopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  // The amounts set in the layout stay when there is nothing to claim from.
  if (!levels || !data || !levels->inMinigame) return;
  if (amountCoin) amountCoin->SetText(std::to_string(data->AmountCoinMinigame()));
  if (amountHint) amountHint->SetText(std::to_string(data->AmountHintMinigame()));
}

void RewardCloseMiniGamePopup::OnClaim() {
  PlayGameSound(&ZelkFramework::SoundController::getCoin);
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  if (levels && data && levels->inMinigame) {
    // Copied first, because the setters below zero the saved amounts before the log line uses
    // them.
    const int32_t coins = data->AmountCoinMinigame();
    const int32_t hints = data->AmountHintMinigame();
    // Written straight to the record: the coin bar catches up at the next coins-changed event.
    data->SetCoin(GameData::SaturatingAdd(data->Coin(), coins));
    data->SetFreeHint(static_cast<int>(GameData::SaturatingAdd(data->FreeHint(), hints)));
    // AdvanceAfterWin derives the amounts from this count: left at 3, it would make the next win
    // worth 4 x 50 coins.
    LevelManager::numberLevelPlayMinigame = 0;
    data->SetAmountCoinMinigame(0);
    data->SetAmountHintMinigame(0);
    spdlog::info("minigame reward claimed: +{} coins, +{} hint{}", coins, hints,
                 hints == 1 ? "" : "s");
    // Read before the reset, since AfterMinigame needs the old value; left set, the flag would
    // carry over into a later run.
    const bool fromLevel = levels->minigamePushFromInGame;
    levels->minigamePushFromInGame = false;
    Pop();
    minigame::Leave(minigame::AfterMinigame(fromLevel, levels->nextChapter != nullptr));
    return;
  }
  Pop();
}

void RewardCloseMiniGamePopup::BackToHome() {
  minigame::LeaveForHome();
  // Leaving for home may have closed this popup already.
  if (gameObject()->activeSelf()) Pop();
}
