#include "game/gameplay/placeholder_popups.h"

#include <spdlog/spdlog.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/chapter_config.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

using ZelkFramework::CanvasManager;

void PlaceholderPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(Button, "Panel/Button");
  b.Bind(Title, "Panel/Title");
}

void PlaceholderPopup::Awake() {
  if (Button)
    ZelkFramework::SoundExt::AddClickListener(
        Button.get(), [this] { OnButton(); }, this);
}

void PlaceholderPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  if (Title) Title->SetText(UIIdentifier);
  hold_ = LevelPlayHold(HoldKind());
  hold_.Begin();
}

void PlaceholderPopup::Pop() {
  hold_.End();
  BaseUIMenu::Pop();
}

void PlaceholderPopup::HandleSafeChoice() {
  if (Button) Button->Click();
}

void PlaceholderCoinRewardPopup::Init(const ZelkFramework::InitParams& args) {
  PlaceholderPopup::Init(args);
  // The coin reward passes its action first, the floor information popup after the floor.
  onClose_ = nullptr;
  for (size_t i = 0; i < args.size() && !onClose_; ++i)
    if (const auto* action = ZelkFramework::ArgPtr<std::function<void()>>(args, i))
      onClose_ = *action;
}

void PlaceholderCoinRewardPopup::OnButton() {
  auto action = std::move(onClose_);
  onClose_ = nullptr;
  Pop();
  if (action) action();
}

void PlaceholderWinPopup::Init(const ZelkFramework::InitParams& args) {
  PlaceholderPopup::Init(args);
  nextChapter = ZelkFramework::ArgAt<ChapterConfigItem*>(args, 0, nullptr);
  if (LevelManager* lm = LevelManager::I()) lm->nextChapter = nextChapter;
}

void PlaceholderWinPopup::OnButton() {
  LevelManager* lm = LevelManager::I();
  if (!lm || !lm->CurrentChapter) {
    Pop();
    return;
  }
  if (lm->levelIndex < lm->CurrentChapter->LevelCount - 1) {
    Pop();
    lm->NextLevel();
    return;
  }
  if (nextChapter) {
    Pop();
    CanvasManager::Push(GlobalInfo::ModeInfoPopup, {nextChapter, false});
    if (lm->currentMode == GameMode::Story) lm->CurrentChapter = nextChapter;
    return;
  }
  Pop();
  lm->StopGame();
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(ZelkFramework::eUILayer::Menu)) menu->Pop();
  CanvasManager::Push(GlobalInfo::HomeMenu);
}
