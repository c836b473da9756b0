/*
 * Turns level events and button presses into what the in-level screen shows and what a hint costs.
 * Awake subscribes to the LevelManager's events: a start fills in the texts, dots and buttons, and
 * pre-complete hides the controls and raises BlockUi until the next start lowers it. Both hint
 * buttons end in UseHint, but only the coin button charges here, and only after a hint was really
 * shown. Widget references are tested before use, so a missing one skips just its own step.
 */
#include "game/gameplay/game_menu.h"

#include <string>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/free_hint_update.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/modes/word/word_mode_ui_helper.h"
#include "game/gameplay/tutorial_manager.h"
#include "services/ads/game_ads.h"

void GameMenu::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonPause, "Top/ButtonPause");
  b.Bind(ButtonSkip, "Bottom/ButtonSkip");
  b.Bind(ButtonHint, "Bottom/ButtonHint");
  b.Bind(ButtonCoinHint, "Bottom/ButtonCoinHint");
  // The same object as ButtonCoinHint, bound a second time for its FreeHintUpdate component.
  b.Bind(CoinHintBadge, "Bottom/ButtonCoinHint");
  b.Bind(TextLevelName, "Top/TextLevelName");
  b.Bind(BgDescription, "TaskRow/BgDescription");
  b.Bind(TextDescription, "TaskRow/BgDescription/TextDescription");
  b.Bind(BlockUi, "BlockUi");
  std::vector<std::string> dots;
  for (int i = 0; i < kDotCount; ++i) dots.push_back("Top/Dots/Dot" + std::to_string(i));
  b.Bind(Dot, dots);
  b.Value("DotNormalColor", DotNormalColor);
  b.Value("DotSelectedColor", DotSelectedColor);
  b.Value("DotComingSoonColor", DotComingSoonColor);
  // Optional, so a layout may leave the letter panel out; SetGameMode then does nothing.
  b.BindOptional(modeWordUI, "WordPanel");
}

void GameMenu::Awake() {
  // The first instance keeps the slot. A later one does not replace it, and OnDestroy clears the
  // slot only for the instance that holds it.
  if (!instance_) instance_ = this;
  // The hint buttons stay hidden until a level start shows them.
  SetHintButtonsShown(false);
  startSub_ =
      LevelManager::OnStartGame.Connect([this](const LevelStarted& l) { OnStartGame(l); }, this);
  tutorialSub_ = LevelManager::OnTutorial.Connect([this](bool t) { OnTutorial(t); }, this);
  completeSub_ = LevelManager::OnPreComplete.Connect([this] { OnPreComplete(); }, this);
  if (ButtonPause) ButtonPause->onClick.AddListener([this] { OnPauseClicked(); }, this);
  if (ButtonSkip) ButtonSkip->onClick.AddListener([this] { OnSkipClicked(); }, this);
  if (ButtonHint) ButtonHint->onClick.AddListener([this] { OnAdHintClicked(); }, this);
  if (ButtonCoinHint) ButtonCoinHint->onClick.AddListener([this] { OnCoinHintClicked(); }, this);
}

void GameMenu::OnDestroy() {
  if (instance_.get() == this) instance_ = nullptr;
}

// A finger lifted this frame still counts: a press is judged as its finger comes up.
bool GameMenu::MultiTouch() { return engine::Input::touchCount() >= 2; }

void GameMenu::SetHintButtonsShown(bool shown) {
  if (ButtonHint) ButtonHint->gameObject()->SetActive(shown);
  if (ButtonCoinHint) ButtonCoinHint->gameObject()->SetActive(shown);
}

void GameMenu::SetGameMode(GameMode mode) {
  if (modeWordUI) modeWordUI->gameObject()->SetActive(mode == GameMode::Word);
}

bool GameMenu::UseHint() {
  // Hidden before the request, so the buttons cannot be pressed again while the hint is up.
  SetHintButtonsShown(false);
  LevelManager* lm = LevelManager::I();
  return lm && lm->ShowHint();
}

void GameMenu::OnPauseClicked() {
  if (MultiTouch()) return;
  ZelkFramework::SoundExt::PlayClick();
  ZelkFramework::CanvasManager::Push(GlobalInfo::PausePopup);
}

void GameMenu::OnSkipClicked() {
  if (MultiTouch()) return;
  ZelkFramework::SoundExt::PlayClick();
  if (LevelManager* lm = LevelManager::I()) lm->SetSkip();
}

void GameMenu::OnAdHintClicked() {
  TutorialManager* tutorial = TutorialManager::I();
  if (MultiTouch() || (tutorial && tutorial->IsTutorial)) return;
  ZelkFramework::SoundExt::PlayClick();
  // The ad finishes later, when this menu may be gone, so the callback keeps a Ref and tests it
  // instead of capturing this.
  engine::Ref<GameMenu> self = this;
  GameAds::ShowReward(
      [self] {
        if (GameMenu* menu = self.get()) menu->UseHint();
      },
      "game_play", "hint");
}

void GameMenu::OnCoinHintClicked() {
  if (MultiTouch()) return;
  ZelkFramework::SoundExt::PlayClick();
  GameData* data = GameData::I();
  if (!data) return;
  TutorialManager* tutorial = TutorialManager::I();
  const bool duringTutorial = tutorial && tutorial->IsTutorial;
  // During the tutorial the hint is given whatever the player owns, and the charge below is
  // skipped.
  if (data->Coin() >= kHintPrice || data->FreeHint() > 0 || duringTutorial) {
    bool shown = UseHint();
    if (!duringTutorial && shown) {
      // Free hints go first: with 2 free hints and 250 coins the player ends with 1 and 250; with
      // none left, the coins drop to 150.
      if (data->FreeHint() > 0)
        data->SetFreeHint(data->FreeHint() - 1);
      else
        data->AddCoin(-kHintPrice);
    }
    // Comes after the charge because the badge reads the remaining count from GameData.
    if (CoinHintBadge) CoinHintBadge->UpdateUI();
  } else {
    ZelkFramework::CanvasManager::Push(GlobalInfo::NotEnoughCoinPopup, {kHintPrice});
  }
}

void GameMenu::OnStartGame(const LevelStarted& level) {
  GameData* data = GameData::I();
  // The letter panel follows the level's own kind: a Story chapter strings levels of every kind.
  SetGameMode(level.levelKind);
  for (auto* button : {ButtonHint.get(), ButtonCoinHint.get()})
    if (button)
      if (auto* image = button->GetComponent<engine::ui::Image>()) image->SetRaycastTarget(true);
  SetLevelTexts(level.realLevelIndex, level.description);
  if (ButtonPause) ButtonPause->gameObject()->SetActive(true);
  if (BlockUi) BlockUi->SetActive(false);
  if (ButtonSkip) ButtonSkip->gameObject()->SetActive(false);
  SetHintButtonsShown(true);
  // Without GameData the progress counts as 0, which selects the first dot.
  int p = data ? data->CountLevelProgress() : 0;
  for (int i = 0; i < static_cast<int>(Dot.size()); ++i) {
    if (!Dot[static_cast<size_t>(i)]) continue;
    engine::Color c = DotComingSoonColor;
    // With p = 3, dots 0 to 2 take the normal colour, dot 3 the selected one and dots 4 to 8 the
    // coming-soon one. From p = 9 on no dot is current, and all take the normal colour.
    if (p >= kDotCount || i < p)
      c = DotNormalColor;
    else if (i == p)
      c = DotSelectedColor;
    Dot[static_cast<size_t>(i)]->SetColor(c);
  }
}

void GameMenu::SetLevelTexts(int realLevelIndex, const std::string& description) {
  if (TextDescription) TextDescription->SetText(description);
  // An empty description hides the panel too, so no blank box is left on screen.
  if (BgDescription) BgDescription->SetActive(!description.empty());
  // The index counts from 0 and the label from 1: index 0 reads as level 1.
  if (TextLevelName) TextLevelName->SetParameter("LEVEL", std::to_string(realLevelIndex + 1));
}

// The description is taken by value so that the routine owns its copy however long the caller's
// string lives.
engine::Routine GameMenu::LayOutLevelTexts(int realLevelIndex, std::string description) {
  SetLevelTexts(realLevelIndex, description);
  // A closed screen's localised label takes its text when it is shown; the same text then
  // leaves the layout made here.
  if (TextLevelName) TextLevelName->Refresh();
  // The level name's Text sits on the same object as its LocalizedText; either entry may be null,
  // and the loop then only waits its frame.
  engine::Ref<engine::ui::Text> labels[] = {
      TextLevelName ? TextLevelName->GetComponent<engine::ui::Text>() : nullptr, TextDescription};
  for (const auto& label : labels) {
    co_await engine::NextFrame();
    if (label) label->GlyphImage();  // its layout, then its glyphs
  }
}

// The buttons come back when the event reports false, the end of the tutorial.
void GameMenu::OnTutorial(bool isTutorial) { SetHintButtonsShown(!isTutorial); }

void GameMenu::OnPreComplete() {
  if (BgDescription) BgDescription->SetActive(false);
  if (ButtonPause) ButtonPause->gameObject()->SetActive(false);
  SetHintButtonsShown(false);
  // Stays up after the win begins; OnStartGame takes it down for the next level.
  if (BlockUi) BlockUi->SetActive(true);
}
