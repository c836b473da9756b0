/*
 * Binds one button whose click closes the note, requests tracking permission and records that the
 * note was shown.
 */
#include "services/consent/at_tracking_ask_popup.h"

#include "engine/ui/button.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "services/analytics/tracking_manager.h"

void ATTrackingAskPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(NextButton, "Panel/NextButton");
}

void ATTrackingAskPopup::Awake() {
  ZelkFramework::SoundExt::AddClickListener(
      NextButton.get(), [this] { OnNext(); }, this);
}

void ATTrackingAskPopup::HandleSafeChoice() {
  // Goes through the button, so the listener added in Awake runs OnNext.
  if (NextButton) NextButton->Click();
}

void ATTrackingAskPopup::OnNext() {
  Pop();
  ZelkFramework::Analytics::TrackingManager::RequestATTracking();
  // Without a GameData instance nothing is recorded.
  if (GameData* data = GameData::I()) data->SetHasShowATTaskPopup(true);
}
