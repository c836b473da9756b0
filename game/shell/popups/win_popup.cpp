/*
 * Shows the win, pays its coins and chooses where the player goes next. Init numbers the opening,
 * remembers the level session and starts the mission updates; the buttons and the rewarded video
 * all end in OnNext with a coin multiplier. OnNext first checks that the won level is still the
 * current one, then pays through a once-per-opening guard and leads home, to the next level, to
 * the minigame offer or to the next chapter.
 */
#include "game/shell/popups/win_popup.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/level_manager.h"
#include "services/ads/game_ads.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

namespace {

void Advance(NameMission name, int star) {
  if (MissionManager* missions = MissionManager::I())
    missions->UpdateMissionProgress(name, 1, star, true);
}

// Same as Advance, but the star is the one the manager gives for this mission at the time of the
// call.
void AdvanceAtStar(NameMission name) {
  if (MissionManager* missions = MissionManager::I())
    missions->UpdateMissionProgress(name, 1, missions->GetMissionStarIndex(name), true);
}

}  // namespace

void WinPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonWatch, "Panel/NewUnlockGroup/ButtonWatch");
  b.Bind(ButtonNext, "Panel/NewUnlockGroup/NewUnlock1/ButtonNext");
  b.Bind(ButtonNext2, "Panel/NormalGroup/ButtonNext2");
  b.Bind(TextCoinX4, "Panel/NewUnlockGroup/ButtonWatch/TextCoinX4");
  b.Bind(EmoText, "Panel/EmoAnim/EmoText");
  b.Bind(EmoAnim, "Panel/EmoAnim");
  b.Bind(NewUnlockGroup, "Panel/NewUnlockGroup");
  b.Bind(NormalGroup, "Panel/NormalGroup");
  b.Bind(NewUnlock1, "Panel/NewUnlockGroup/NewUnlock1");
  b.Value("WowNames", WowNames);
  b.Value("WowColors", WowColors);
  // Names and colours are paired by index, so the lists must match in length. Init still checks
  // its index against each list.
  if (WowNames.empty() || WowNames.size() != WowColors.size())
    b.Error("WowNames and WowColors must be two lists of the same length, not empty");
}

void WinPopup::Awake() {
  if (NewUnlock1) NewUnlock1->SetActive(true);
  using ZelkFramework::SoundExt;
  SoundExt::AddClickListener(ButtonNext.get(), [this] { OnNext(1, true); }, this);
  SoundExt::AddClickListener(ButtonNext2.get(), [this] { OnNext(1, true); }, this);
  SoundExt::AddClickListener(
      ButtonWatch.get(),
      [this] {
        engine::Ref<WinPopup> self = this;
        const uint64_t opening = opening_;
        GameAds::ShowReward(
            [self, opening] {
              // A reward that comes back after its popup closed or opened again pays nothing:
              // the popup paid on its way out.
              WinPopup* p = self.get();
              if (!p || !p->gameObject()->activeInHierarchy() || p->opening_ != opening) return;
              // Four times the coins, the amount Init writes into TextCoinX4.
              p->OnNext(4, false);
            },
            "win_popup", "x4_coin");
      },
      this);
}

void WinPopup::Init(const ZelkFramework::InitParams& initParams) {
  sessionWinCount_ += 1;
  BaseUIMenu::Init(initParams);
  ++opening_;
  // Has to be cleared at each opening: Pay sets it, and left set it would keep the next win from
  // paying.
  paid_ = false;
  LevelManager* levels = LevelManager::I();
  // Compared later in LevelIsCurrent, to find out whether the player has left the won level while
  // the popup was up.
  levelSession_ = levels ? levels->session() : 0;
  if (TextCoinX4) TextCoinX4->SetText(std::to_string(coin * 4));
  nextChapter = ZelkFramework::ArgAt<ChapterConfigItem*>(initParams, 0, nullptr);
  // Written even when null, so the manager does not keep a chapter from an earlier win.
  if (levels) levels->nextChapter = nextChapter;
  isSkip = ZelkFramework::ArgAt<bool>(initParams, 1, false);
  StartCoroutine(CRMissions());
  if (NewUnlockGroup) NewUnlockGroup->SetActive(true);
  if (NormalGroup) NormalGroup->SetActive(false);

  cheerIndex_ = engine::Random::Range(0, static_cast<int>(WowNames.size()));
  // The bounds test covers an empty list, where no index is valid; the text then stays as the
  // layout has it.
  if (EmoText && cheerIndex_ < static_cast<int>(WowNames.size())) {
    if (auto* term = EmoText->GetComponent<engine::ui::LocalizedText>())
      term->SetTerm(WowNames[static_cast<size_t>(cheerIndex_)]);
    if (cheerIndex_ < static_cast<int>(WowColors.size()))
      EmoText->SetColor(WowColors[static_cast<size_t>(cheerIndex_)]);
  }
  tilt_ = engine::Random::Range(-12, 12);
  if (EmoAnim) EmoAnim->SetLocalRotation(static_cast<float>(tilt_));
}

void WinPopup::HandleSafeChoice() {
  // The plain next button pays the single amount and starts no video.
  if (ButtonNext) ButtonNext->Click();
}

engine::Routine WinPopup::CRMissions() {
  // Puts the mission updates off to the end of the frame, after the rest of Init has run.
  co_await engine::WaitForEndOfFrame{};
  AdvanceAtStar(NameMission::SpecialGift);
  AdvanceAtStar(NameMission::DailyGift);
  LevelManager* levels = LevelManager::I();
  if (levels && levels->CurrentChapter) {
    const std::string& name = levels->CurrentChapter->ChapterName;
    // Chapters are matched by their exact names, so renaming one in the chapter data also needs a
    // change here. Each of the three moves a different star of the same mission.
    if (name == "Make its through") Advance(NameMission::Tutorial, 0);
    else if (name == "Do the trick") Advance(NameMission::Tutorial, 1);
    else if (name == "Reveal summer") Advance(NameMission::Tutorial, 2);
  }
  UpdateMissionMaster();
}

// Counts a win for the mode being played and advances the Master mission once enough levels of
// that mode are finished. Each mode has its own counter, total and star.
void WinPopup::UpdateMissionMaster() {
  LevelManager* levels = LevelManager::I();
  // A level already marked as finished is not counted again, so replaying it does not raise the
  // counter.
  if (!levels || IsLevelDone(levels->currentLevelHasFinish)) return;
  int star = 0, finished = 0, total = 0;
  switch (levels->currentNameMode) {
    case NameMode::NewGame:
      finished = ++levels->numberLevelFinishModeNewgame;
      star = 1;
      total = GlobalInfo::numberLevelModeNewgame;
      break;
    case NameMode::Recommend:
      finished = ++levels->numberLevelFinishModeRecommend;
      star = 2;
      total = GlobalInfo::numberLevelModeRecommend;
      break;
    case NameMode::Story:
      finished = ++levels->numberLevelFinishModeStory;
      star = 0;
      total = GlobalInfo::numberLevelModeStory;
      break;
    case NameMode::OtherMode:
      return;
  }
  // The counter already includes this win: with a total of 10 and 9 finished before, it is now 10
  // and the mission advances.
  if (finished >= total) Advance(NameMission::Master, star);
}

// The session number tells apart two plays that the chapter alone would not, such as the same
// level started again.
bool WinPopup::LevelIsCurrent() const {
  LevelManager* levels = LevelManager::I();
  return levels && levels->session() == levelSession_ && levels->CurrentChapter;
}

// Returns what was paid now, or 0 if this opening has paid already. The flag is set before the
// coins are added, so a call arriving during AddCoin cannot pay twice.
int WinPopup::Pay(int scaleBonus) {
  if (paid_) return 0;
  paid_ = true;
  const int amount = scaleBonus * coin;
  if (GameData* data = GameData::I()) data->AddCoin(amount);
  return amount;
}

bool WinPopup::CanContinueChapter() const {
  LevelManager* levels = LevelManager::I();
  // levelIndex counts from 0: in a chapter of 5 levels, index 3 still has a next level and index 4
  // is the last.
  return levels && levels->CurrentChapter &&
         levels->levelIndex < levels->CurrentChapter->LevelCount - 1;
}

void WinPopup::OnNext(int scaleBonus, bool showFull) {
  (void)showFull;
  // Stands before every payment: a popup whose level was left closes without paying or moving the
  // player. Past this point the level manager and its CurrentChapter are known to be set.
  if (!LevelIsCurrent()) {
    spdlog::info("win popup: its level was left; nothing to do");
    Pop();
    return;
  }
  LevelManager* levels = LevelManager::I();
  GameData* data = GameData::I();
  const bool story = levels->currentMode == GameMode::Story;
  if (levels->unlockBaseIndex == 0) {
    const int paid = Pay(scaleBonus);
    spdlog::info("win popup: +{} coins, home", paid);
    BackHomeMenu();
    // Changed only after BackHomeMenu, so StopGame still sees the chapter that was played.
    if (story && nextChapter) levels->CurrentChapter = nextChapter;
    return;
  }
  if (CanContinueChapter()) {
    // Paid before NextLevel, which closes this popup and moves the level on.
    const int paid = Pay(scaleBonus);
    spdlog::info("win popup: +{} coins, next level", paid);
    NextLevel();
    return;
  }
  const int paid = Pay(scaleBonus);
  // The offer needs story mode, a realLevelIndex of 19 or more and an unfinished minigame. It is
  // made once, because the flag set below blocks it. If next is pressed again afterwards, Pay
  // returns 0 and control goes on to the chapter step.
  if (story && levels->realLevelIndex > 18 && data && !data->HasShowPopupMinigameInGame() &&
      !LevelManager::IsFinishMiniGame()) {
    spdlog::info("win popup: +{} coins, minigame offer", paid);
    CanvasManager::Push(GlobalInfo::MinigameRockPopup);
    levels->minigamePushFromInGame = true;
    data->SetHasShowPopupMinigameInGame(true);
    return;
  }
  if (!nextChapter) {
    spdlog::info("win popup: +{} coins, home", paid);
    BackHomeMenu();
    return;
  }
  spdlog::info("win popup: +{} coins, next chapter {}", paid, nextChapter->ChapterKey);
  // Copied to a local before Pop, so the push and the assignment below do not depend on the closed
  // popup's member.
  ChapterConfigItem* next = nextChapter;
  Pop();
  CanvasManager::Push(GlobalInfo::ModeInfoPopup, {next, false});
  if (story) levels->CurrentChapter = next;
}

void WinPopup::NextLevel() {
  LevelManager* levels = LevelManager::I();
  if (!levels) return;
  // A tried level does not lead on to the next one, even when the chapter has more; the player
  // goes home.
  if (levels->isTryMode) {
    BackHomeMenu();
    return;
  }
  Pop();
  levels->NextLevel();
}

void WinPopup::BackHomeMenu() {
  if (LevelManager* levels = LevelManager::I()) levels->StopGame();
  // The current menu is taken and closed before the home screen is pushed, so the lookup cannot
  // return the new one.
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  // A full-screen push closes every popup, this one included.
  CanvasManager::Push(GlobalInfo::HomeMenu);
}

void WinPopup::OnGiftPanelClose() {
  NewUnlockStep();
  if (NewUnlockGroup) NewUnlockGroup->SetActive(true);
  if (NormalGroup) NormalGroup->SetActive(false);
  // With the skip argument of Init, closing the gift panel goes straight to the next level without
  // waiting for a button.
  if (isSkip) {
    Pop();
    if (LevelManager* levels = LevelManager::I()) levels->NextLevel();
  }
}

void WinPopup::NewUnlockStep() {
  LevelManager* levels = LevelManager::I();
  if (!NewUnlock1) return;
  // For indices 0 to 3 there is no draw: the object is shown and count stays as it was.
  if (!levels || levels->levelIndex < 4) {
    NewUnlock1->SetActive(true);
    return;
  }
  const int r = engine::Random::Range(0, 100);
  const int percent = GameData::I() ? GameData::I()->SwitchButtonPercent() : 0;
  // Read before the next line turns the object on; after it the answer would always be true.
  const bool wasShown = NewUnlock1->activeSelf();
  NewUnlock1->SetActive(true);
  // With percent at 30 and the object shown, a draw of 50 raises count and a draw of 10 does not.
  // At 3 the count starts again from 0.
  if ((r >= percent && wasShown) || (r < percent && !wasShown)) count += 1;
  if (count >= 3) {
    NewUnlock1->SetActive(true);
    count = 0;
  }
}

void WinPopup::SetUnlockMode(bool value) {
  (void)value;
  if (NewUnlock1) NewUnlock1->SetActive(true);
}
