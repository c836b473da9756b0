/*
 * Serves as the duel's screen: ClickItem hands a pick to LevelManager, and the MinigameHud calls
 * lift the blockers and show the hint hand or an emote. Opening the menu and resetting it both go
 * through ResetMenu, which frees the controls, writes the level and dots, and leaves the picks and
 * balloons to a coroutine at the end of the frame. The reset and hint buttons act from ad
 * callbacks, which may come late and so look up the live objects afresh.
 */
#include "game/meta/minigame/game_menu_minigame.h"

#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/minigame/minigame_rules.h"
#include "services/ads/game_ads.h"

namespace {
// In seconds. The comment on MinigameHud::ShowTutorial states the same 5 s, so the two change
// together.
constexpr float kPickHintDelay = 5.0f;
// Where the pick hint's hand points from, beside the pick's centre.
constexpr engine::Vec2 kHandOffset{40, -60};
}  // namespace

void GameMenuMinigame::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(TextLevelName, "Top/TextLevel");
  b.Bind(buttonSetting, "Top/ButtonSetting");
  // The order matters: UpdateDot gives dot i the i-th look.
  b.Bind(Dot, {"Top/Dots/Dot0", "Top/Dots/Dot1", "Top/Dots/Dot2"});
  b.Bind(descriptionObject, "Description");
  b.Bind(winObject, "WinObject");
  b.Bind(EmoAnim, "WinObject/EmoAnim");
  b.Bind(EmoText, "WinObject/EmoAnim/EmoText");
  b.Bind(loseObject, "LoseObject");
  b.Bind(mindBoyOut, "MindBoyOut");
  b.Bind(mindBoyIn, "MindBoyIn");
  b.Bind(mindGirlOut, "MindGirlOut");
  b.Bind(mindGirlIn, "MindGirlIn");
  b.Bind(arrayItems,
         {"Bottom/Picks/Pick_Rock", "Bottom/Picks/Pick_Paper", "Bottom/Picks/Pick_Scissors"});
  b.Bind(tutorialHand, "Bottom/Picks/TutorialHand");
  b.Bind(buttonReset, "Bottom/ButtonReset");
  b.Bind(buttonUseHint, "Bottom/ButtonHint");
  b.Bind(lockUI, "LockUI");
  b.Bind(lockUIFull, "LockUIFull");
  b.Value("DotNormalColor", DotNormalColor);
  b.Value("DotSelectedColor", DotSelectedColor);
  b.Value("DotComingSoonColor", DotComingSoonColor);
  b.Value("WowNames", WowNames);
  b.Value("WowColors", WowColors);
  // ShowWinObject draws one index and uses it in both lists.
  if (WowNames.empty() || WowNames.size() != WowColors.size())
    b.Error("WowNames and WowColors must be two lists of the same length, not empty");
}

void GameMenuMinigame::Awake() {
  if (!instance_) instance_ = this;
  // Of two menus alive at once, the first stays the one I() returns, while the latest takes over
  // as the duel's screen.
  MinigameHud::current = this;
  using ZelkFramework::SoundExt;
  SoundExt::AddClickListener(
      buttonReset.get(), [this] { OnClickReset(); }, this);
  SoundExt::AddClickListener(
      buttonUseHint.get(), [this] { OnClickHint(); }, this);
  SoundExt::AddClickListener(
      buttonSetting.get(), [this] { OnClickSetting(); }, this);
}

void GameMenuMinigame::OnDestroy() {
  // Each pointer is cleared only while it still names this menu, so the end of an old menu does
  // not unhook its successor.
  if (instance_.get() == this) instance_ = nullptr;
  if (MinigameHud::current == this) MinigameHud::current = nullptr;
}

void GameMenuMinigame::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  // Taken again at each opening, in case another menu has become current since Awake.
  MinigameHud::current = this;
  HideWinObject();
  HideLoseObject();
  HideTutorial();
  ResetMenu();
}

void GameMenuMinigame::HandleSafeChoice() { OnClickSetting(); }

void GameMenuMinigame::ResetMenu() {
  if (lockUI) lockUI->SetActive(false);
  if (lockUIFull) lockUIFull->SetActive(false);
  GameData* data = GameData::I();
  // The saved index counts from 0 and the label from 1: index 4 shows level 5. Without GameData it
  // shows level 1.
  if (TextLevelName)
    TextLevelName->SetParameter("LEVEL",
                                std::to_string((data ? data->IndexLevelMinigameCurrent() : 0) + 1));
  UpdateDot();
  StartCoroutine(CRNewLevel());
}

engine::Routine GameMenuMinigame::CRNewLevel() {
  // Waiting lets the rest of the frame's work finish before the level's state is read. The
  // minigame may also have been left by then, hence the check of inMinigame.
  co_await engine::WaitForEndOfFrame{};
  LevelManager* levels = LevelManager::I();
  if (!levels || !levels->inMinigame) co_return;
  if (descriptionObject) descriptionObject->SetActive(true);
  NewLevel();
}

void GameMenuMinigame::NewLevel() {
  for (const auto& item : arrayItems)
    if (item) item->InitItem();
  HideWinObject();
  HideLoseObject();
  LevelManager* levels = LevelManager::I();
  userHasBoy = levels && levels->GetUserHasBoy();
  // All four go off before one pair comes on, or the other pair would stay visible from an earlier
  // level.
  for (const auto& mind : {mindBoyOut, mindBoyIn, mindGirlOut, mindGirlIn})
    if (mind) mind->SetActive(false);
  const auto& out = userHasBoy ? mindBoyOut : mindGirlOut;
  const auto& in = userHasBoy ? mindBoyIn : mindGirlIn;
  if (out) out->SetActive(true);
  if (in) in->SetActive(true);
}

void GameMenuMinigame::UpdateDot() {
  GameData* data = GameData::I();
  const auto looks = minigame::DotLooks(data ? data->IndexLevelMinigameCurrent() : 0);
  // Stops at the shorter of the two lists, so a surplus dot keeps its colour.
  for (size_t i = 0; i < looks.size() && i < Dot.size(); ++i) {
    if (!Dot[i]) continue;
    switch (looks[i]) {
      case minigame::DotLook::Normal:
        Dot[i]->SetColor(DotNormalColor);
        break;
      case minigame::DotLook::Selected:
        Dot[i]->SetColor(DotSelectedColor);
        break;
      case minigame::DotLook::ComingSoon:
        Dot[i]->SetColor(DotComingSoonColor);
        break;
      case minigame::DotLook::Keep:
        break;
    }
  }
}

void GameMenuMinigame::ClickItem(ResultCharMiniGame resultUser) {
  // Both blockers go up before ChooseResult: if the duel lifts one from inside that call, raising
  // them afterwards would undo it.
  if (lockUI) lockUI->SetActive(true);
  if (lockUIFull) lockUIFull->SetActive(true);
  if (LevelManager* levels = LevelManager::I()) levels->ChooseResult(resultUser);
  HideMarks();
  HideTutorial();
}

void GameMenuMinigame::HideMarks() {
  for (const auto& item : arrayItems)
    if (item) item->OnOffChooseItem(false);
}

void GameMenuMinigame::UnlockUI() {
  if (lockUI) lockUI->SetActive(false);
  HideMarks();
}

void GameMenuMinigame::UnlockUIFull() {
  if (lockUIFull) lockUIFull->SetActive(false);
  HideMarks();
}

void GameMenuMinigame::UnlockUIAll() {
  if (lockUI) lockUI->SetActive(false);
  if (lockUIFull) lockUIFull->SetActive(false);
  HideMarks();
}

void GameMenuMinigame::ShowLockUIFull() {
  if (lockUIFull) lockUIFull->SetActive(true);
}

void GameMenuMinigame::ShowTutorial(bool delayAfterSeconds) {
  if (!delayAfterSeconds) {
    ShowHandTutorial();
    return;
  }
  // A new request restarts the wait instead of adding a second one: asked at 0 s and again at 3 s,
  // the hand appears at 8 s.
  if (tutorialRoutine_) StopCoroutine(tutorialRoutine_);
  tutorialRoutine_ = StartCoroutine(CRShowTutorial());
}

engine::Routine GameMenuMinigame::CRShowTutorial() {
  co_await engine::WaitForSeconds(kPickHintDelay);
  // The routine is about to end by itself, so its handle is dropped and HideTutorial will not try
  // to stop it.
  tutorialRoutine_ = {};
  ShowHandTutorial();
}

void GameMenuMinigame::ShowHandTutorial() {
  if (!tutorialHand || arrayItems.empty()) return;
  const auto& item = arrayItems[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(arrayItems.size())))];
  auto* hand = dynamic_cast<engine::ui::RectTransform*>(tutorialHand->transform());
  auto* pick = item ? dynamic_cast<engine::ui::RectTransform*>(item->transform()) : nullptr;
  // Both positions are relative to their anchors, so hand and picks need the same parent and
  // anchoring. A pick at (100, 0) puts the hand at (140, -60). If the drawn pick is missing, the
  // hand shows where it last was.
  if (hand && pick) hand->SetAnchoredPosition(pick->anchoredPosition() + kHandOffset);
  tutorialHand->SetActive(true);
}

void GameMenuMinigame::HideTutorial() {
  if (tutorialHand) tutorialHand->SetActive(false);
  // Hiding also cancels a pending wait; otherwise the hand would appear after the player had
  // already picked.
  if (tutorialRoutine_) StopCoroutine(tutorialRoutine_);
  tutorialRoutine_ = {};
}

void GameMenuMinigame::ShowWinObject() {
  if (winObject) winObject->SetActive(true);
  // Without cheers the win object still shows, and cheerIndex_ and tilt_ keep their last values.
  if (WowNames.empty()) return;
  cheerIndex_ = engine::Random::Range(0, static_cast<int>(WowNames.size()));
  const auto i = static_cast<size_t>(cheerIndex_);
  if (EmoText) {
    if (auto* term = EmoText->GetComponent<engine::ui::LocalizedText>()) term->SetTerm(WowNames[i]);
    // BindLayout reports lists of unequal length but leaves them as they are, so the index is
    // checked here.
    if (i < WowColors.size()) EmoText->SetColor(WowColors[i]);
  }
  tilt_ = engine::Random::Range(-12, 12);
  if (EmoAnim) EmoAnim->SetLocalRotation(static_cast<float>(tilt_));
}

void GameMenuMinigame::HideWinObject() {
  if (winObject) winObject->SetActive(false);
}

void GameMenuMinigame::ShowLoseObject() {
  if (loseObject) loseObject->SetActive(true);
}

void GameMenuMinigame::HideLoseObject() {
  if (loseObject) loseObject->SetActive(false);
}

void GameMenuMinigame::OnClickReset() {
  // The duel is reset from the ad's callback, not by the click itself.
  GameAds::ShowFull(
      [] {
        if (LevelManager* levels = LevelManager::I()) levels->ResetMiniGame();
      },
      "ResetMiniGame", GlobalInfo::GameMenuMinigame, 100);
}

void GameMenuMinigame::OnClickHint() {
  GameAds::ShowReward(
      [] {
        // A video that comes back once the minigame was left gives nothing to hint at.
        GameMenuMinigame* menu = I();
        LevelManager* levels = LevelManager::I();
        if (!menu || !levels || !levels->inMinigame) return;
        // The controls stay blocked while the blocker over the whole screen is lifted, which
        // leaves the clothing pieces within reach during the hint.
        if (menu->lockUI) menu->lockUI->SetActive(true);
        if (menu->lockUIFull) menu->lockUIFull->SetActive(false);
        levels->UseHintMiniGame();
        menu->HideTutorial();
        // Counted only after the check above, so a video that ends too late adds no mission
        // progress.
        if (MissionManager* missions = MissionManager::I())
          missions->UpdateMissionProgress(NameMission::Hint, 1,
                                          missions->GetMissionStarIndex(NameMission::Hint), true);
      },
      GlobalInfo::GameMenuMinigame, "MiniGameHint");
}

void GameMenuMinigame::OnClickSetting() {
  // A second finger on the screen (a drag under way) opens nothing.
  if (engine::Input::touchCount() > 1) return;
  ZelkFramework::CanvasManager::Push(GlobalInfo::PausePopup);
}
