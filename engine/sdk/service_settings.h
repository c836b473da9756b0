// The outside services' settings, read once at start: a value comes from its command-line flag
// when one is given, else from the key-value store key of the same name, else its default. A
// stored value its check refuses is a warning, and the default applies; a bad flag value is a
// command-line error (the app checks flags with the same check).
//
//   engine::sdk::ServiceSettings::Configure(options.serviceSettings);   // the app, at start
//   std::string appId = engine::sdk::ServiceSettings::Get(engine::sdk::kAppId);
//
// The store is read at the first Get (on the main thread), so the start of the process does
// not wait for it.
//
// A new setting is one row in the table of service_settings.cpp (and one line in the README).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace engine::sdk {

inline constexpr std::string_view kAnalyticsCheck = "AnalyticsCheck";
inline constexpr std::string_view kAttributionKey = "AttributionKey";
inline constexpr std::string_view kAppId = "AppId";
inline constexpr std::string_view kStorePagePrefix = "StorePagePrefix";
inline constexpr std::string_view kTestAdsOutcome = "TestAdsOutcome";
inline constexpr std::string_view kRemoteConfigUrl = "RemoteConfigUrl";
inline constexpr std::string_view kGeoIpUrl = "GeoIpUrl";

struct SettingSpec {
  std::string_view name;       // the key-value store key
  std::string_view flag;       // "--analytics-check"; empty: the store only
  std::string_view valueName;  // shown in the help: "ok|fail"
  std::string_view defaultValue;
  std::string_view help;
  // "" when `value` is good, else why not (one short clause).
  std::string (*check)(std::string_view value);
  bool secret;  // the value is never logged
};

class ServiceSettings {
 public:
  static const std::vector<SettingSpec>& Specs();
  static const SettingSpec* Find(std::string_view name);

  // `flags`: setting name -> value given on the command line (already checked). The values
  // are read from the default store at the first Get.
  static void Configure(std::map<std::string, std::string> flags);
  // Reads every value now, from `flags` and `store`.
  static void Load(const std::map<std::string, std::string>& flags, KeyValueStore& store);
  // The value in force. An unknown name is an error and gives "".
  static std::string Get(std::string_view name);
  // Tests: one value in force, or every value back to its default (no flags, nothing read).
  static void Set(std::string_view name, std::string value);
  static void Reset();
};

}  // namespace engine::sdk
