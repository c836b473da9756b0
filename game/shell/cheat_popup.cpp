/*
 * Wires the panel's controls to the game's shared objects, such as GameData, FloorData and
 * LevelManager. BindLayout fills the references from layout paths and must run before Awake, which
 * attaches the handlers to them and starts with the group hidden. Handlers look their manager up
 * at each press and test it for null, so the panel also works in a scene that lacks one. Init
 * refreshes the chapter list and the speed field, and Update rewrites the info text each frame.
 */
#include "game/shell/cheat_popup.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>


#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utility/number_text.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/erase_speed.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/cheat_play.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

namespace {

// A missing button or one without a text child is skipped, so callers pass their references
// unchecked.
void SetLabel(engine::ui::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
    label->SetText(text);
}

// The plain format gives the shortest text that reads back as the same value, such as 1.5, so the
// field shows the speed without rounding it.
std::string SpeedText() { return fmt::format("{}", EraseSpeed::speed); }

}  // namespace

void CheatPopup::BindLayout(engine::ui::LayoutBinder& b) {
  // ButtonShow is the one button outside Group_: it has to stay reachable while the group is
  // hidden, because it brings the group back.
  const std::pair<engine::Ref<engine::ui::Button>*, const char*> buttons[] = {
      {&ButtonShow, "ButtonShow"},
      {&ButtonUnlockFloor, "Group_/ButtonUnlockFloor"},
      {&ButtonShowDaily, "Group_/ButtonShowDaily"},
      {&EN, "Group_/EN"},
      {&JP, "Group_/JP"},
      {&buttonWinLevel, "Group_/buttonWinLevel"},
      {&buttonShowHideDebugLog, "Group_/buttonShowHideDebugLog"},
      {&Button1000Coins, "Group_/Button1000Coins"},
      {&ButtonPlay, "Group_/ButtonPlay"},
      {&ButtonTimeScale1, "Group_/ButtonTimeScale1"},
      {&ButtonTimeScale10, "Group_/ButtonTimeScale10"},
      {&ButtonBlockRewardAds, "Group_/ButtonBlockRewardAds"},
      {&ButtonBlockFullAds, "Group_/ButtonBlockFullAds"},
      {&ButtonBack, "Group_/ButtonBack"},
  };
  for (auto [field, path] : buttons) b.Bind(*field, path);
  b.Bind(Group_, "Group_");
  b.Bind(ModeDropdown, "Group_/ModeDropdown");
  b.Bind(InputFieldLevel, "Group_/InputFieldLevel");
  b.Bind(InputFieldSpeed, "Group_/InputFieldSpeed");
  b.Bind(textInfo, "Group_/textInfo");
  b.Bind(logOverlayTemplate, "LogOverlayTemplate");
}

void CheatPopup::Awake() {
  using ZelkFramework::SoundExt;
  // The pointers are taken from the references once, here, so a reference bound later would get no
  // handler.
  const std::pair<engine::ui::Button*, std::function<void()>> actions[] = {
      {ButtonUnlockFloor.get(), [this] { UnlockFloors(); }},
      {ButtonShowDaily.get(), [this] { ShowDaily(); }},
      {EN.get(), [this] { SetLanguage("en"); }},
      {JP.get(), [this] { SetLanguage("ja"); }},
      {buttonWinLevel.get(), [this] { WinLevel(); }},
      {buttonShowHideDebugLog.get(), [this] { ToggleDebugLog(); }},
      {ButtonPlay.get(), [this] { PlayLevel(); }},
      {Button1000Coins.get(), [this] { AddCoins(); }},
      {ButtonShow.get(), [this] { ShowGroup(true); }},
      {ButtonBack.get(), [this] { ShowGroup(false); }},
      {ButtonTimeScale1.get(), [this] { SetTimeScale(1); }},
      {ButtonTimeScale10.get(), [this] { SetTimeScale(10); }},
      {ButtonBlockRewardAds.get(), [this] { ToggleBlockReward(); }},
      {ButtonBlockFullAds.get(), [this] { ToggleBlockFull(); }},
  };
  for (const auto& [button, action] : actions) SoundExt::AddClickListener(button, action, this);
  if (InputFieldSpeed)
    InputFieldSpeed->onEndEdit.AddListener([this](const std::string& t) { ApplySpeed(t); }, this);
  SetLabel(buttonShowHideDebugLog.get(), "Debug Off");
  // The chapter data may not be loaded yet; the call then does nothing and Init tries again.
  FillDropdown();
  ShowGroup(false);
}

void CheatPopup::Start() { LabelAdButtons(); }

void CheatPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  FillDropdown();
  // Written on each Init, so the field shows the speed in use and not text left over from an
  // earlier edit.
  if (InputFieldSpeed) InputFieldSpeed->SetTextWithoutNotify(SpeedText());
}

void CheatPopup::Update() {
  if (textInfo) textInfo->SetText(InfoText());
}

std::string CheatPopup::InfoText() {
  LevelManager* lm = LevelManager::I();
  // The empty result makes Update blank the text once no level is played, instead of leaving the
  // last level's details on screen.
  if (!lm || !lm->isPlaying || !lm->CurrentChapter) return {};
  return fmt::format("Mode: {}\nReal level: {}\nChapter Level: {}\nChapter: {}\nLevel Name: {}",
                     GameModeName(lm->currentMode), lm->realLevelIndex, lm->levelIndex,
                     lm->CurrentChapter->ChapterName, lm->levelConfig ? lm->levelConfig->name : "");
}

void CheatPopup::FillDropdown() {
  // The flag is set only after a successful fill, so a call made too early leaves the work to a
  // later one. Once filled, the list keeps the chapters whose modes were unlocked at that moment.
  if (dropdownFilled_ || !ModeDropdown || !GlobalInfo::isChapterDataLoaded) return;
  std::vector<std::string> names;
  for (const ChapterConfigItem* c : GlobalInfo::AllChapterItems)
    if (c && !GameData::IsModeLocked(c->Mode)) names.push_back(c->ChapterName);
  ModeDropdown->ClearOptions();
  // The names go in unchanged because PlayLevel finds the chapter again by comparing the selected
  // text with ChapterName.
  ModeDropdown->AddOptions(names);
  dropdownFilled_ = true;
}

void CheatPopup::UnlockFloors() {
  FloorData* floors = FloorData::I();
  if (!floors) {
    spdlog::warn("tester: there is no floor record");
    return;
  }
  for (auto& floor : floors->Data.floors) floor.isUnlocked = true;
  // The floors were edited directly in the record's data, so the change has to be flagged by hand.
  floors->SetDataChanged(true);
  spdlog::info("tester: floors unlocked");
}

void CheatPopup::ShowDaily() {
  GameData* data = GameData::I();
  if (!data) return;
  // The stored day moves to yesterday, so today no longer counts as claimed: on the 10th it
  // becomes the 9th.
  data->SetDailyRewardDay(engine::Clock::Now().AddDays(-1));
  data->Save();
  spdlog::info("tester: daily reward claimable again");
}

void CheatPopup::SetLanguage(const std::string& code) {
  // A language the pack has no texts for shows the English ones (with a warning).
  engine::Localization::SetLanguage(code);
  spdlog::info("tester: language {}", engine::Localization::CurrentLanguage());
}

void CheatPopup::WinLevel() {
  LevelManager* lm = LevelManager::I();
  // Only a level on screen can be won: a win from the home screen would record a level the
  // player never saw.
  if (!lm || !lm->CurrentChapter || lm->isFinish ||
      !CanvasManager::IsSpecificUIShown(GlobalInfo::GameMenu)) {
    spdlog::info("tester: no level to win");
    return;
  }
  // The isFinish test above keeps a second press from winning the same level twice.
  lm->CheatCheckWin();
}

void CheatPopup::ToggleDebugLog() {
  // The first press makes the console from the template, under the same parent; later presses only
  // show or hide that one copy.
  if (!debug) {
    if (!logOverlayTemplate) return;
    debug = engine::ui::Instantiate(logOverlayTemplate.get(), logOverlayTemplate->parent());
    if (!debug) return;
    debug->SetName("DebugLog");
    debug->SetActive(true);
  } else {
    debug->SetActive(!debug->activeSelf());
  }
  SetLabel(buttonShowHideDebugLog.get(), debug->activeSelf() ? "Debug On" : "Debug Off");
}

void CheatPopup::PlayLevel() {
  if (!ModeDropdown || !InputFieldLevel) return;
  CheatPlay play = ResolveCheatPlay(GlobalInfo::AllChapterItems, ModeDropdown->selectedText(),
                                    InputFieldLevel->text());
  // A null chapter without a problem text means the level field was blank, which is no mistake and
  // is not logged.
  if (!play.chapter) {
    if (!play.problem.empty()) spdlog::warn("tester: {}; nothing is played", play.problem);
    return;
  }
  LevelManager* lm = LevelManager::I();
  if (!lm) {
    spdlog::error("tester: there is no level flow to play with");
    return;
  }
  // The screen in front decides the path: any other screen is cleared away and replaced by
  // GameMenu, while an open GameMenu is kept and only its running level is stopped.
  ZelkFramework::BaseUIMenu* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu);
  if (!menu || menu->UIIdentifier != GlobalInfo::GameMenu) {
    // From the home screen (or any other): the level's own screen first, as play from home does.
    CanvasManager::PopAllLayer(eUILayer::Menu);
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::Push(GlobalInfo::GameMenu);
  } else {
    // Over a level: its popups go too, so none stays open over the next level.
    CanvasManager::PopAllLayer(eUILayer::Popup);
    // This panel lies on the AlwaysOnTop layer, which clearing the Popup layer does not cover, so
    // it closes itself.
    Pop();
    lm->StopGame();
  }
  spdlog::info("tester: play {} level {}", play.chapter->ChapterName, play.level);
  // The level is an index within the chapter, already clamped by ResolveCheatPlay, so a number
  // past the end still starts a level the chapter has.
  lm->StartGame(play.chapter, play.level, false);
}

void CheatPopup::AddCoins() {
  if (GameData* data = GameData::I()) data->AddCoin(1000);
}

// The group and ButtonShow are kept opposite: opening one hides the other, so the panel can be
// reopened after ButtonBack.
void CheatPopup::ShowGroup(bool show) {
  if (Group_) Group_->SetActive(show);
  if (ButtonShow) ButtonShow->gameObject()->SetActive(!show);
}

void CheatPopup::SetTimeScale(float scale) {
  // The scale belongs to the whole engine and closing the panel does not reset it; the button for
  // 1 does.
  engine::Time::SetTimeScale(scale);
  spdlog::info("tester: time scale {}", scale);
}

void CheatPopup::ToggleBlockReward() {
  if (GameData* data = GameData::I()) data->SetBlockReward(!data->BlockReward());
  // The labels are read back from GameData after the change, so they show the flag as it is now
  // held.
  LabelAdButtons();
}

void CheatPopup::ToggleBlockFull() {
  if (GameData* data = GameData::I()) data->SetBlockFull(!data->BlockFull());
  LabelAdButtons();
}

// On and Off speak of the ads and not of the block: a true BlockReward gives "Reward Off". Without
// GameData both labels read On.
void CheatPopup::LabelAdButtons() {
  GameData* data = GameData::I();
  bool reward = data && data->BlockReward(), full = data && data->BlockFull();
  SetLabel(ButtonBlockRewardAds.get(), reward ? "Reward Off" : "Reward On");
  SetLabel(ButtonBlockFullAds.get(), full ? "Full Off" : "Full On");
}

void CheatPopup::ApplySpeed(const std::string& text) {
  double value = 0;
  // Text that is no number leaves the speed alone and restores the field: with a speed of 1.5,
  // typing "abc" brings back 1.5.
  if (!ZelkFramework::TryParseDouble(text, value)) {
    spdlog::warn("tester: the speed \"{}\" is not a number; it stays {}", text, SpeedText());
    if (InputFieldSpeed) InputFieldSpeed->SetTextWithoutNotify(SpeedText());
    return;
  }
  EraseSpeed::speed = static_cast<float>(value);
  spdlog::info("tester: speed {}", SpeedText());
}

void CheatPopup::RefreshUi() {
  ZelkFramework::BaseUIMenu* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu);
  if (!menu) return;
  // Copied before Pop, because the menu and its string may not outlive that call.
  std::string identifier = menu->UIIdentifier;
  menu->Pop();
  CanvasManager::Push(identifier);
}
