/*
 * Ties three names to their behaviour classes in the UI registry.
 */
#include "services/service_screens.h"

#include "engine/ui/ui_registry.h"
#include "services/consent/at_tracking_ask_popup.h"
#include "services/consent/at_tracking_remind_popup.h"
#include "services/promo/zelk_promo_player.h"

void RegisterServiceScreens() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<ATTrackingAskPopup>("ATTrackingAskPopup");
  UiRegistry::RegisterBehaviour<ATTrackingRemindPopup>("ATTrackingRemindPopup");
  // Registered under the bare class name, without its namespace, so a layout must use that form.
  UiRegistry::RegisterBehaviour<ZelkFramework::Promo::ZelkPromoPlayer>("ZelkPromoPlayer");
}
