// Facts about the device and its folders: the data folder, the device id, the system language
// and region, network reachability and the URL opener. Set up once by the app from its command
// line (Platform::Configure); tests configure their own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

struct PlatformConfig {
  std::string gameName = "doodlewit";
  std::filesystem::path dataDir;  // empty: the XDG rule ($XDG_DATA_HOME/<game>, else ~/.local/share/<game>)
  std::filesystem::path assetsDir;  // empty: the built-in default (the source tree's assets/)
  std::string language;  // empty: from the locale (LC_ALL, LANG)
  std::string region;    // empty: from the locale
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
};

class Platform {
 public:
  // Applies a configuration; creates the data folder when missing.
  static void Configure(const PlatformConfig& config);
  static const PlatformConfig& config();

  // The resolved data folder (always absolute).
  static std::filesystem::path DataFolder();
  static std::filesystem::path AssetsFolder();
  // The XDG rule on its own, for tests: an empty or relative XDG_DATA_HOME is ignored.
  static std::filesystem::path DefaultDataFolder(const std::string& gameName);

  // Stable and never empty: DOODLEWIT_DEVICE_ID when set, else derived from /etc/machine-id with
  // an app constant, else a generated id kept in the data folder.
  static std::string DeviceId();

  // The system language as an English name ("English", "ChineseSimplified", ...) and as an
  // ISO code ("en", "zh"), and the region's two-letter code ("US", "TW").
  static std::string SystemLanguageName();
  static std::string SystemLanguageCode();
  static std::string RegionCode();

  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability r);

  // Opens an http(s) address in the user's browser, started without a shell. Other schemes are
  // refused (logged). Tests install a recorder.
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(std::function<bool(const std::string&)> opener);  // nullptr: the system one
};

}  // namespace engine
