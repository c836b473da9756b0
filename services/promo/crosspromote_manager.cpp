/*
 * Forwards impressions and store openings to the attribution layer after checking the store id.
 * Both calls ask Refused first, so an id that fails IsStoreId is logged and goes no further;
 * otherwise the attribution call's result decides which log line follows.
 */
#include "services/promo/crosspromote_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/sdk/attribution.h"

namespace ZelkFramework::Promo {

namespace {

// True tells the caller to stop; `what` completes the log sentence with what is skipped.
bool Refused(const std::string& id, const char* what) {
  if (CrosspromoteManager::IsStoreId(id)) return false;
  spdlog::warn(
      "promo: store id '{}' refused (letters, digits, '.' and '_' only, at most 150); no {}",
      id.substr(0, 160), what);
  return true;
}

}  // namespace

// Explicit ASCII ranges keep the locale out of the answer. The empty test is needed because all_of
// is true for an empty range.
bool CrosspromoteManager::IsStoreId(std::string_view id) {
  return !id.empty() && id.size() <= 150 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_';
  });
}

void CrosspromoteManager::CrossPromoteImpresstion(const std::string& promotedAppID,
                                                  const std::string& campaign) {
  if (Refused(promotedAppID, "impression")) return;
  if (engine::sdk::Attribution::recordCrossPromoteImpression(promotedAppID, campaign, {}))
    spdlog::info("promo: impression of {} ({})", promotedAppID, campaign);
  else
    spdlog::info("promo: attribution is off; no impression of {}", promotedAppID);
}

void CrosspromoteManager::TrackAndOpenStore(const std::string& promoteAppID,
                                            const std::string& campaign) {
  if (Refused(promoteAppID, "impression and no store page")) return;
  if (engine::sdk::Attribution::attributeAndOpenStore(promoteAppID, campaign, {}))
    spdlog::info("promo: store page of {} asked for ({})", promoteAppID, campaign);
  else
    spdlog::info("promo: attribution is off; the store page of {} is not opened", promoteAppID);
}

}  // namespace ZelkFramework::Promo
