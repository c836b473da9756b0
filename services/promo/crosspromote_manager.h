// The attribution calls of cross-promotion: an impression of a sibling game, and opening its
// store page with attribution (the attribution sink opens the link, https only). A store id
// must be 1 to 150 letters, digits, "." and "_"; any other is refused and logged.
#pragma once

#include <string>
#include <string_view>

namespace ZelkFramework::Promo {

class CrosspromoteManager {
 public:
  static bool IsStoreId(std::string_view id);
  static void CrossPromoteImpresstion(const std::string& promotedAppID,
                                      const std::string& campaign);
  static void TrackAndOpenStore(const std::string& promoteAppID, const std::string& campaign);
};

}  // namespace ZelkFramework::Promo
