/*
 * Turns the saved cross-promotion id into a title and a picture, or hands over to the coming-soon
 * notice when the id matches no row. The widget and sprite fields filled by BindLayout feed the
 * other methods, which skip a missing widget where they test for it. Play calls GameManager::Cross
 * first and then runs the same exit path as close.
 */
#include "game/shell/popups/cross_promote_popup.h"

#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/game_manager.h"

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;
using ZelkFramework::SoundExt;

void CrossPromotePopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(TextTitle, "Panel/TextTitle");
  b.Bind(Img, "Panel/ButtonImg/Img");
  b.Bind(ButtonImg, "Panel/ButtonImg");
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.Bind(ButtonPlay, "Panel/ButtonPlay");
  b.Value("OrrinSprite", OrrinSprite);
  b.Value("ValmetSprite", ValmetSprite);
  b.Value("PellixSprite", PellixSprite);
  b.Value("GondrilSprite", GondrilSprite);
}

void CrossPromotePopup::Awake() {
  SoundExt::AddClickListener(
      ButtonClose.get(), [this] { OnClose(); }, this);
  SoundExt::AddClickListener(
      ButtonPlay.get(), [this] { OnPlay(); }, this);
  // The picture presses the play button (which plays the click itself).
  if (ButtonImg)
    ButtonImg->onClick.AddListener(
        [this] {
          if (ButtonPlay) ButtonPlay->onClick.Invoke();
        },
        this);
}

void CrossPromotePopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  GameData* data = GameData::I();
  const std::string id = data ? data->CrossPromoteID() : std::string();
  // Rows hold pointers to this popup's sprite fields, so the table itself copies no sprite. For
  // the id "PXi" the loop leaves shown at the PELLIX row, and that title key goes through
  // Localization.
  struct Sibling {
    const char* id;
    const char* title;
    engine::Sprite* sprite;
  } siblings[] = {{"ORi", "ORRIN", &OrrinSprite},
                  {"VAi", "VALMET", &ValmetSprite},
                  {"PXi", "PELLIX", &PellixSprite},
                  {"GNi", "GONDRIL", &GondrilSprite}};
  const Sibling* shown = nullptr;
  for (const auto& s : siblings)
    if (id == s.id) shown = &s;
  if (shown) {
    if (TextTitle) TextTitle->SetText(engine::Localization::Get(shown->title));
    if (Img) Img->SetSprite(*shown->sprite);
  } else {
    // The true is the notice's backToHome argument.
    CanvasManager::Push(GlobalInfo::ComingSoonPopup, {true});
    Pop();
  }
  GameManager::CrossImpression(kCampaign);
}

void CrossPromotePopup::HandleSafeChoice() {
  if (ButtonClose) ButtonClose->Click();
}

void CrossPromotePopup::OnClose() {
  // The popup goes first, then the level stops, then the current Menu-layer screen is popped
  // before HomeMenu is pushed, so the old screen is not left beneath home.
  Pop();
  if (LevelManager* levels = LevelManager::I()) levels->StopGame();
  if (auto* menu = CanvasManager::GetCurrentMenuByLayer(eUILayer::Menu)) menu->Pop();
  CanvasManager::Push(GlobalInfo::HomeMenu);
}

void CrossPromotePopup::OnPlay() {
  GameManager::Cross(kCampaign);
  OnClose();
}
