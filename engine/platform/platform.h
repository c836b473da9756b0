// Facts about the device and its folders: the data folder, the device id, the system language
// and region, network reachability and the URL opener. Set up once by the app from its command
// line (Platform::Configure); tests configure their own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

// System languages with the numbering the game's settings use (the region gate restricts 6, 40
// and 41).
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42
};

struct PlatformConfig {
  std::string gameName = "doodlewit";
  std::filesystem::path
      dataDir;  // empty: the XDG rule ($XDG_DATA_HOME/<game>, else ~/.local/share/<game>)
  std::filesystem::path assetsDir;  // empty: the built-in default (the source tree's assets/)
  std::string language;             // empty: from the locale (LC_ALL, LANG)
  std::string region;               // empty: from the locale
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
};

// A locale name ("zh_TW.UTF-8", "en-GB", "fr") taken apart.
struct LocaleInfo {
  std::string languageCode;  // lower case ISO 639 code, "en" when the text names none
  std::string regionCode;    // upper case two-letter code, "" when the text names none
  SystemLanguage language = SystemLanguage::English;
};

class Platform {
 public:
  // Applies a configuration; creates the data folder when missing. False (logged) when the
  // data folder cannot be created; the folder is still set, so later writes fail and log.
  static bool Configure(const PlatformConfig& config);
  static const PlatformConfig& config();

  // The resolved data folder (always absolute).
  static std::filesystem::path DataFolder();
  static std::filesystem::path AssetsFolder();
  // The XDG rule on its own, for tests: an empty or relative XDG_DATA_HOME is ignored.
  static std::filesystem::path DefaultDataFolder(const std::string& gameName);

  // Stable and never empty: DOODLEWIT_DEVICE_ID when set, else derived from /etc/machine-id with
  // an app constant, else a generated id kept in the data folder.
  static std::string DeviceId();
  // The rule without the environment and the cache: from `machineIdFile`, else the id kept in
  // `keepFile` (generated and written there when missing or unreadable).
  static std::string DeviceIdFrom(const std::filesystem::path& machineIdFile,
                                  const std::filesystem::path& keepFile);

  // The system language as an English name ("English", "ChineseSimplified", ...) and as an
  // ISO code ("en", "zh"), and the region's two-letter code ("US", "TW"; "" when the locale
  // names no region).
  static std::string SystemLanguageName();
  static std::string SystemLanguageCode();
  static SystemLanguage GetSystemLanguage();
  static std::string RegionCode();
  static std::string LanguageName(SystemLanguage language);
  // Reads a locale name as LC_ALL and LANG hold it; "C", "POSIX" and "" read as English.
  static LocaleInfo ParseLocale(std::string_view locale);

  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability r);

  // Opens an http(s) address in the user's browser, started without a shell. Other schemes are
  // refused (logged). Tests install a recorder.
  static bool OpenURL(const std::string& url);
  static void SetUrlOpener(
      std::function<bool(const std::string&)> opener);  // nullptr: the system one
  // An absolute http or https address without spaces or control characters.
  static bool IsOpenableUrl(std::string_view url);
};

}  // namespace engine
