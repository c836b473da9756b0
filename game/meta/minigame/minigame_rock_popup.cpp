/*
 * Offers a duel against a running clock. Init starts the clock at the first opening, and Update
 * then refreshes the time left through UpdateTextMinigame, which pops the popup once it runs out.
 * Play goes through a rewarded video to Enter, which clears the current menu and game before the
 * duel's menu and level come up. Closing leads home, on to the next chapter or just back to what
 * lies beneath, as the level manager's state decides.
 */
#include "game/meta/minigame/minigame_rock_popup.h"

#include <spdlog/spdlog.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/init_params.h"
#include "framework/utility/utility.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/chapter_config.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/minigame/minigame_leave.h"
#include "services/ads/game_ads.h"
#include "services/analytics/game_tracking.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

namespace {
constexpr const char* kMode = "MinigameRock";
}  // namespace

void MinigameRockPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonPlayByAds, "Panel/ButtonPlay");
  b.Bind(buttonClose, "Panel/ButtonClose");
  b.Bind(timeCountdownObject, "Panel/Countdown");
  b.Bind(textCountdown, "Panel/Countdown/Text");
  b.Bind(imagePopup, "Panel/Picture");
  b.Value("countdownTime", countdownTime);
}

void MinigameRockPopup::Awake() {
  using ZelkFramework::SoundExt;
  SoundExt::AddClickListener(
      buttonPlayByAds.get(), [this] { PlayMiniGame(); }, this);
  SoundExt::AddClickListener(
      buttonClose.get(), [this] { BackHomeMenu(); }, this);
}

void MinigameRockPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  GameData* data = GameData::I();
  // The saved flag lets the window start once: later openings find it set and go on with the same
  // end time.
  if (data && !data->HadUseMinigame()) {
    data->UseMinigame(countdownTime);
    data->SetHadUseMinigame(true);
  }
  // With no sprite passed, spritePopup keeps its value, and while that is invalid the picture set
  // in the layout stays.
  if (const auto* sprite = ZelkFramework::ArgPtr<engine::Sprite>(args, 0)) spritePopup = *sprite;
  if (spritePopup.valid() && imagePopup) imagePopup->SetSprite(spritePopup);
  UpdateTextMinigame();
}

void MinigameRockPopup::Update() { UpdateTextMinigame(); }

void MinigameRockPopup::UpdateTextMinigame() {
  GameData* data = GameData::I();
  // Until the flag is set there is no window to count, and returning here keeps the popup open.
  if (!data || !data->HadUseMinigame() || !gameObject()->activeSelf()) return;
  // Seconds from now to the end time: 90 seconds ahead gives 90, and a moment already past gives a
  // negative number, which closes the popup just as 0 does.
  const double left = data->NextMinigame().SecondsSince(ZelkFramework::Utility::GetCurrentTime());
  if (left <= 0) {
    if (timeCountdownObject) timeCountdownObject->SetActive(false);
    spdlog::info("minigame: the window is over; the entry popup closes");
    Pop();
    return;
  }
  if (timeCountdownObject) timeCountdownObject->SetActive(true);
  if (textCountdown)
    textCountdown->SetParameter("COUNTDOWN",
                                ZelkFramework::Utility::TimeFormat(static_cast<float>(left)));
}

void MinigameRockPopup::TrackingPopupAction(const std::string& action) {
  const bool home = CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu) != nullptr;
  GameTracking::Tracking_MODE_INFO_POPUPByString(kMode, action, home ? "home" : "ingame");
}

void MinigameRockPopup::PlayMiniGame() {
  // The popup may be gone when the video ends, so the callback holds a Ref and checks it, and
  // Enter is static to need no popup.
  engine::Ref<MinigameRockPopup> self = this;
  GameAds::ShowReward(
      [self] {
        // The video paid for a duel: it starts even if the popup went meanwhile.
        if (MinigameRockPopup* popup = self.get()) popup->TrackingPopupAction("Play");
        Enter();
      },
      GlobalInfo::MinigameRockPopup, "PlayMiniGame");
}

void MinigameRockPopup::Enter() {
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  if (!levels || !data) return;
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  const int index = data->IndexLevelMinigameCurrent();
  levels->StopGameAfterMinigame();
  // A full-screen push closes every popup: this one, and a win popup that offered the duel.
  CanvasManager::Push(GlobalInfo::GameMenuMinigame);
  levels->StartMiniGame(index);
  // The push above may have closed the popup already, so it is popped only if still shown.
  if (CanvasManager::IsSpecificUIShown(GlobalInfo::MinigameRockPopup))
    CanvasManager::Pop(GlobalInfo::MinigameRockPopup);
}

void MinigameRockPopup::BackHomeMenu() {
  TrackingPopupAction("Close");
  LevelManager* levels = LevelManager::I();
  // Neither playing nor finished: there is no level to stop or leave, so the popup alone goes.
  if (!levels || (!levels->isPlaying && !levels->isFinish)) {
    Pop();
    return;
  }
  // Without a next chapter the level is stopped and its menu is swapped for home.
  if (!levels->nextChapter) {
    levels->StopGame();
    if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
    CanvasManager::Push(GlobalInfo::HomeMenu);
    return;
  }
  Pop();
  minigame::PushNextChapter(levels->nextChapter);
}
