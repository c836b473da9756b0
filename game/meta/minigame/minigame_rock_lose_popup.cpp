/*
 * Counts down while offering a replay of the lost level. Init refills the time, Update runs it
 * down and redraws it, and a countdown step that reaches zero calls TimeUp, which leaves the
 * minigame if it is still on. A tap on the background takes a second off, and a replay sets the
 * time below zero to silence the countdown before the popup closes.
 */
#include "game/meta/minigame/minigame_rock_lose_popup.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/minigame/minigame_leave.h"
#include "game/meta/minigame/minigame_rules.h"
#include "services/ads/game_ads.h"

void MinigameRockLosePopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonBackground, "Background");
  b.Bind(buttonRePlay, "Panel/ButtonRePlay");
  b.Bind(imageCountdown, "Panel/Countdown/Ring");
  b.Bind(textCountdown, "Panel/Countdown/Text");
}

void MinigameRockLosePopup::Awake() {
  ZelkFramework::SoundExt::AddClickListener(
      buttonRePlay.get(), [this] { OnReplay(); }, this);
  // The background's tap is silent.
  if (buttonBackground)
    buttonBackground->onClick.AddListener([this] { OnClickBackground(); }, this);
}

void MinigameRockLosePopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  // A shake left over from the last showing would otherwise carry on into this one.
  if (textCountdown) engine::Tweens::Kill(textCountdown->transform(), true);
  mRemainTime = MaxAdsWaitTime;
  shaken_ = false;
  ShowRemain();
}

void MinigameRockLosePopup::Update() { CountdownTime(); }

void MinigameRockLosePopup::CountdownTime() {
  // Once the time is gone this does nothing, so TimeUp cannot run again on later frames.
  if (mRemainTime <= 0) return;
  mRemainTime -= engine::Time::deltaTime();
  if (!shaken_ && mRemainTime < MaxExitWaitTime) {
    shaken_ = true;
    if (textCountdown)
      engine::Tweens::ShakePosition(textCountdown->transform(), 5.0f, {8, 8, 0}, 80, 90, true)
          .SetEase(engine::Ease::Linear);
  }
  ShowRemain();
  if (mRemainTime <= 0) TimeUp();
}

void MinigameRockLosePopup::ShowRemain() {
  const float left = std::max(mRemainTime, 0.0f);
  // Rounded up, so 4.2 s left reads 5 and 0 appears only when the time is up.
  if (textCountdown)
    textCountdown->SetText(std::to_string(static_cast<int>(std::ceil(left))) + "<size=63>s</size>");
  if (imageCountdown) imageCountdown->SetFillAmount(std::clamp(left / MaxAdsWaitTime, 0.0f, 1.0f));
}

void MinigameRockLosePopup::TimeUp() {
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  if (levels && data && levels->inMinigame)
    minigame::Leave(minigame::LoseTimeUp(data->AmountCoinMinigame(), levels->minigamePushFromInGame,
                                         levels->nextChapter != nullptr));
  // Popped only if leaving has not already deactivated it.
  if (gameObject()->activeSelf()) Pop();
}

void MinigameRockLosePopup::OnClickBackground() {
  spdlog::error("clickBackground");
  if (mRemainTime > 0) mRemainTime -= 1.0f;
}

void MinigameRockLosePopup::OnReplay() {
  GameAds::ShowFull(
      [] {
        // Looked up when the callback runs, since the popup may be closed and the minigame left by
        // then.
        LevelManager* levels = LevelManager::I();
        GameData* data = GameData::I();
        if (levels && data && levels->inMinigame)
          levels->StartMiniGame(data->IndexLevelMinigameCurrent());
      },
      "Replay_minigame", GlobalInfo::MinigameRockLosePopup, 100);
  // A negative time stops CountdownTime, so TimeUp cannot leave the minigame once a replay has
  // been chosen.
  mRemainTime = -1;
  Pop();
}

void MinigameRockLosePopup::BackToHome() {
  minigame::LeaveForHome();
  if (gameObject()->activeSelf()) Pop();
}
