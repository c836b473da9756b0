// The attribution service's stand-in. It starts with a developer key and the app id (with
// either empty it does nothing), keeps a device id made once in the data folder, writes each
// event (values as text) and the uninstall token to attribution.jsonl, and delivers one
// "organic" conversion payload shortly after the start. Callbacks run on the main thread. The
// key itself is never written anywhere.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

struct AttributionCallbacks {
  std::function<void(const std::string& json)> onConversionData;
  std::function<void(const std::string& error)> onConversionDataFail;
  // A store page to open, handed back by the store-open attribution.
  std::function<void(const std::string& url)> onStoreLink;
};

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class Attribution {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  static constexpr const char* kDeviceIdFile = "attribution_id";
  static constexpr double kConversionSeconds = 1.0;

  // False, and nothing started, when `devKey` or `appId` is empty.
  static bool Start(const std::string& devKey, const std::string& appId,
                    AttributionCallbacks callbacks);
  static bool IsStarted();
  // "" until started.
  static std::string DeviceId();
  static void SendEvent(const std::string& name, const AttributionValues& values);
  static void UpdateServerUninstallToken(const std::string& token);
  // Cross-promotion: an impression of a sibling app, and the attributed opening of its store
  // page, whose link ("StorePagePrefix" + the URL-encoded id) goes to onStoreLink. Both write a
  // line; both do nothing (false) until started.
  static bool recordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                           const AttributionValues& parameters);
  static bool attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                    const AttributionValues& parameters);
  // Every byte but letters, digits and "-._~" as %XX.
  static std::string UrlEncode(const std::string& text);
  // Tests: stopped, file closed; callbacks still under way are dropped.
  static void Reset();
};

}  // namespace engine::sdk
