/*
 * Holds the process-wide settings: folders, locale, region, network state and device id. Configure
 * works them out from its argument and the environment, then stores them in one mutex-guarded
 * state that the getters read. A getter called before any Configure runs it with default settings.
 * The device id is worked out on first request and cached until the next Configure. Opening an
 * address checks it first, then uses an installed opener or starts xdg-open.
 */
#include "engine/platform/platform.h"

#include <pwd.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>
#include <uuid/uuid.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/platform/key_value_store.h"
#include "engine/platform/sha256.h"

#ifndef DOODLEWIT_DEFAULT_ASSETS
// The build may define another folder; a relative one is resolved against the working directory in
// Configure.
#define DOODLEWIT_DEFAULT_ASSETS "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

// Mixed with the machine id so that our device id cannot be traced back to it, and differs from
// what other programs derive from the same machine.
constexpr std::string_view kDeviceIdAppKey = "doodlewit.device-id.v1.5f0c2a9e";
constexpr const char* kMachineIdFile = "/etc/machine-id";
constexpr const char* kDeviceIdFileName = "device_id";

// What Configure sets and the getters read. The mutex is not recursive, so code that holds it must
// not call a Platform function that locks it again.
struct State {
  std::mutex mutex;
  bool configured = false;
  PlatformConfig config;
  fs::path dataFolder;
  fs::path assetsFolder;
  LocaleInfo locale;
  std::string region;
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  // Empty until DeviceId first works it out; Configure empties it again because the kept id lives
  // in the data folder.
  std::optional<std::string> deviceId;
  // Empty means the system's opener. Configure leaves it alone, so an opener survives a change of
  // folders.
  std::function<bool(const std::string&)> urlOpener;
};

// Built on first use, so it is ready even for a call made during static initialisation elsewhere.
State& S() {
  static State s;
  return s;
}

// An unset variable and an empty one both answer "", so callers treat them alike.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The cast to unsigned char matters here and in the helpers below: the character functions are
// undefined for negative values, which bytes above 0x7f can be.
std::string Trim(std::string s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Two digits a byte, high half first: 0xa7 becomes "a7".
std::string Hex(const uint8_t* p, size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out.push_back(kDigits[p[i] >> 4]);
    out.push_back(kDigits[p[i] & 15]);
  }
  return out;
}

// A relative HOME is passed over for the user's passwd entry; if that gives no absolute path
// either, the result is empty and the caller must choose another place.
fs::path HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty() && fs::path(home).is_absolute()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && fs::path(pw->pw_dir).is_absolute())
    return pw->pw_dir;
  return {};
}

struct LanguageEntry {
  std::string_view code;
  SystemLanguage language;
};

// Several codes may name one language. The order counts when a name is turned back into a code,
// because the first entry wins: Hebrew gives "he" rather than "iw", Norwegian gives "no".
constexpr LanguageEntry kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Indexed by the value of SystemLanguage and cast back to it, so the order must follow the enum.
// "Unknown" must stay last, as LanguageName falls back to the last entry.
constexpr std::string_view kLanguageNames[] = {"Afrikaans",
                                               "Arabic",
                                               "Basque",
                                               "Belarusian",
                                               "Bulgarian",
                                               "Catalan",
                                               "Chinese",
                                               "Czech",
                                               "Danish",
                                               "Dutch",
                                               "English",
                                               "Estonian",
                                               "Faroese",
                                               "Finnish",
                                               "French",
                                               "German",
                                               "Greek",
                                               "Hebrew",
                                               "Hungarian",
                                               "Icelandic",
                                               "Indonesian",
                                               "Italian",
                                               "Japanese",
                                               "Korean",
                                               "Latvian",
                                               "Lithuanian",
                                               "Norwegian",
                                               "Polish",
                                               "Portuguese",
                                               "Romanian",
                                               "Russian",
                                               "SerboCroatian",
                                               "Slovak",
                                               "Slovenian",
                                               "Spanish",
                                               "Swedish",
                                               "Thai",
                                               "Turkish",
                                               "Ukrainian",
                                               "Vietnamese",
                                               "ChineseSimplified",
                                               "ChineseTraditional",
                                               "Unknown"};

// False for empty text, so an empty part of a locale never passes as a code.
bool IsAlpha(std::string_view s) {
  for (char c : s)
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  return !s.empty();
}

// Reads "zh_TW.UTF-8@mod", "zh-Hant-TW", "en" or an English language name ("ChineseSimplified").
LocaleInfo ParseLocaleText(std::string_view text) {
  LocaleInfo info;
  // Empty text, "C" and "POSIX" keep this code.
  info.languageCode = "en";
  std::string t = Trim(std::string(text));
  // Drops encoding and modifier: "zh_TW.UTF-8@mod" becomes "zh_TW", and "C.UTF-8" becomes "C",
  // which the next line catches.
  if (size_t at = t.find_first_of(".@"); at != std::string::npos) t.resize(at);
  if (t.empty() || t == "C" || t == "POSIX") return info;
  // Full names are tried before the text is split, whatever their case: "german" gives German with
  // the code "de". No region is set on this path.
  for (size_t i = 0; i < std::size(kLanguageNames); ++i) {
    if (Lower(std::string(kLanguageNames[i])) == Lower(t)) {
      info.language = static_cast<SystemLanguage>(i);
      for (const auto& e : kLanguages)
        if (e.language == info.language) {
          info.languageCode = std::string(e.code);
          break;
        }
      // Neither Chinese variant has an entry in kLanguages, so the loop above finds no code for
      // them and it is set here.
      if (info.language == SystemLanguage::ChineseSimplified ||
          info.language == SystemLanguage::ChineseTraditional)
        info.languageCode = "zh";
      if (info.language == SystemLanguage::Unknown) info.languageCode = "";
      return info;
    }
  }
  // "zh-Hant-TW" becomes "zh", "Hant", "TW". Doubled separators give empty parts, which the checks
  // below ignore.
  std::vector<std::string> parts;
  std::string cur;
  for (char c : t) {
    if (c == '_' || c == '-') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur.push_back(c);
    }
  }
  // Pushes the last part even when there was no separator, so parts[0] exists below.
  parts.push_back(cur);
  std::string lang = Lower(parts[0]);
  // Language codes have two or three letters; anything else is Unknown with an empty code, not
  // English.
  if (!IsAlpha(lang) || lang.size() < 2 || lang.size() > 3) {
    info.language = SystemLanguage::Unknown;
    info.languageCode = "";
    return info;
  }
  info.languageCode = lang;
  std::string script;
  // Parts are told apart by length: four letters are a script, the first two-letter part is the
  // region. Others are skipped, so "es-419" has no region.
  for (size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].size() == 4 && IsAlpha(parts[i])) {
      script = Lower(parts[i]);
    } else if (parts[i].size() == 2 && IsAlpha(parts[i]) && info.regionCode.empty()) {
      info.regionCode = Upper(parts[i]);
    }
  }
  // A well-formed code missing from the table keeps its code and region: "cy_GB" gives Unknown
  // with "cy" and "GB".
  info.language = SystemLanguage::Unknown;
  for (const auto& e : kLanguages)
    if (e.code == lang) info.language = e.language;
  // Script or region picks the variant: "zh_TW" is traditional, "zh_SG" simplified. Plain "zh"
  // names neither and stays Chinese.
  if (info.language == SystemLanguage::Chinese) {
    const std::string& r = info.regionCode;
    if (script == "hant" || r == "TW" || r == "HK" || r == "MO") {
      info.language = SystemLanguage::ChineseTraditional;
    } else if (script == "hans" || r == "CN" || r == "SG") {
      info.language = SystemLanguage::ChineseSimplified;
    }
  }
  return info;
}

// The flag is read under the lock, but Configure is called after its release, because Configure
// takes the same mutex.
void EnsureConfigured() {
  bool configured;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    configured = S().configured;
  }
  if (!configured) Platform::Configure(PlatformConfig{});
}

// Reads at most 256 bytes; the rest of a longer file is ignored. An empty file gives empty text,
// while null means that the file could not be opened.
std::optional<std::string> ReadSmallFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(256, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// 32 hex digits, not all zero: an id of zeros would be shared by every machine that has it.
bool IsHexId(const std::string& s) {
  if (s.size() != 32) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return s.find_first_not_of('0') != std::string::npos;
}

// A kept id is what we wrote: printable ASCII without spaces, of a sane length.
bool IsKeptId(const std::string& s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (c <= ' ' || c > '~') return false;
  return true;
}

std::string NewUuid() {
  uuid_t id;
  uuid_generate_random(id);
  // 36 characters and the closing null.
  char text[37];
  uuid_unparse_lower(id, text);
  return text;
}

// Writes beside the target, then renames over it, so a reader finds either the old content or the
// new, not a half-written file. The temporary file shares the folder because a rename cannot cross
// file systems.
bool WriteFileAtomically(const fs::path& file, const std::string& text) {
  fs::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text << '\n';
    // Flushed before the check so that a failed write, such as on a full disk, shows here and the
    // old file is not replaced. The block's end closes the stream before the rename.
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(tmp, file, ec);
  if (ec) fs::remove(tmp, ec);
  return !ec;
}

// Runs xdg-open on `url` in a grandchild, so nothing waits on the browser and no zombie stays.
bool SystemOpenUrl(const std::string& url) {
  std::string opener;
  std::string pathVar = Env("PATH");
  if (pathVar.empty()) pathVar = "/usr/local/bin:/usr/bin:/bin";
  std::stringstream dirs(pathVar);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // Empty and relative entries would mean the working directory, so a program lying there is not
    // picked up.
    if (dir.empty() || dir[0] != '/') continue;
    fs::path candidate = fs::path(dir) / "xdg-open";
    if (access(candidate.c_str(), X_OK) == 0) {
      opener = candidate.string();
      break;
    }
  }
  if (opener.empty()) {
    spdlog::warn("cannot open an address: xdg-open is not installed");
    return false;
  }
  // Everything the children use is prepared before fork: only async-signal-safe calls follow.
  std::string arg0 = "xdg-open";
  // The address goes as one argument with no shell between, so characters such as & or ; have no
  // special meaning. The cast is for execv's signature; execv does not change the text.
  char* argv[] = {arg0.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = fork();
  if (child < 0) {
    spdlog::warn("cannot open an address: fork failed");
    return false;
  }
  // The child exits as soon as it has forked, which leaves the grandchild to be adopted and reaped
  // by the system; the parent waits just for the short-lived child.
  if (child == 0) {
    pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(opener.c_str(), argv);
      // Reached when execv fails. _exit skips exit handlers and stdio flushing, which would
      // otherwise act on state copied from the game.
      _exit(127);
    }
    // Tells the parent whether the second fork worked.
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  // A signal may interrupt the wait; without the retry the child could stay a zombie and its
  // status would be lost.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // True means that the grandchild was started, not that xdg-open ran or that a browser showed the
  // address.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// Works out folders, locale and region first, without the state lock, and then stores them
// together. May be called again; each call replaces the earlier settings and drops the cached
// device id.
bool Platform::Configure(const PlatformConfig& config) {
  fs::path data = config.dataDir.empty() ? DefaultDataFolder(config.gameName) : config.dataDir;
  std::error_code ec;
  if (!data.is_absolute()) data = fs::absolute(data, ec);
  data = data.lexically_normal();
  fs::path assets =
      config.assetsDir.empty() ? fs::path(DOODLEWIT_DEFAULT_ASSETS) : config.assetsDir;
  if (!assets.is_absolute()) assets = fs::absolute(assets, ec);
  assets = assets.lexically_normal();

  // LC_ALL outranks LANG; an empty LC_ALL counts as unset.
  std::string envLocale = Env("LC_ALL");
  if (envLocale.empty()) envLocale = Env("LANG");
  LocaleInfo systemLocale = ParseLocaleText(envLocale);
  LocaleInfo locale = config.language.empty() ? systemLocale : ParseLocaleText(config.language);
  // The region: the override, else the one the language override names, else the system's.
  std::string region = Upper(config.region);
  if (region.empty())
    region = locale.regionCode.empty() ? systemLocale.regionCode : locale.regionCode;

  // Called before the state lock is taken, so this function does not hold both locks at once.
  // References that callers got from Default() end here.
  KeyValueStore::ResetDefault();  // it lives in the old folder
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    State& s = S();
    // Stored before the folder is created: even when false is returned below, the getters answer
    // with the new settings and do not configure again.
    s.configured = true;
    s.config = config;
    s.dataFolder = data;
    s.assetsFolder = assets;
    s.locale = locale;
    s.region = region;
    s.network = config.network;
    s.deviceId.reset();
  }
  // Creates missing parents too; a folder that already exists is no error. The directory check
  // catches a path taken by something else.
  fs::create_directories(data, ec);
  if (ec || !fs::is_directory(data)) {
    spdlog::error("data folder {} cannot be created: {}", data.string(),
                  ec ? ec.message() : "not a folder");
    return false;
  }
  static fs::path reportedMissing;  // said once per folder, not on every reconfiguration
  // Missing assets are logged but do not fail the call; the data folder alone decides the result.
  if (!fs::is_directory(assets) && assets != reportedMissing) {
    reportedMissing = assets;
    spdlog::error("assets folder {} does not exist", assets.string());
  }
  return true;
}

// Hands out a reference to the shared state, not a copy, so a later Configure changes what the
// caller sees through it.
const PlatformConfig& Platform::config() {
  EnsureConfigured();
  return S().config;
}

fs::path Platform::DataFolder() {
  EnsureConfigured();
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().dataFolder;
}

fs::path Platform::AssetsFolder() {
  EnsureConfigured();
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().assetsFolder;
}

// With XDG_DATA_HOME unset or relative, HOME=/home/player and the game name "demo" give
// /home/player/.local/share/demo. The temporary folder is the last resort, when no home is known.
// The folder is named here, not created.
fs::path Platform::DefaultDataFolder(const std::string& gameName) {
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && fs::path(xdg).is_absolute())
    return (fs::path(xdg) / gameName).lexically_normal();
  fs::path home = HomeFolder();
  if (!home.empty()) return (home / ".local" / "share" / gameName).lexically_normal();
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec) tmp = "/tmp";
  return tmp / gameName;
}

// Tries three sources in order: an id derived from the machine id, the id kept in `keepFile`, then
// a new random one that is written there. As long as the machine id is valid, `keepFile` is
// neither read nor written.
std::string Platform::DeviceIdFrom(const fs::path& machineIdFile, const fs::path& keepFile) {
  if (auto raw = ReadSmallFile(machineIdFile)) {
    // Trimmed and lowered first, so a trailing newline or capital letters do not change the
    // derived id.
    std::string machine = Lower(Trim(*raw));
    if (IsHexId(machine)) {
      Sha256Digest d = HmacSha256(machine, kDeviceIdAppKey);
      // The first 16 bytes of the digest, as 32 hex digits.
      return Hex(d.data(), 16);
    }
    spdlog::warn("{} holds no machine id; using a generated device id", machineIdFile.string());
  }
  if (auto kept = ReadSmallFile(keepFile)) {
    std::string id = Trim(*kept);
    if (IsKeptId(id)) return id;
    spdlog::warn("device id file {} is unreadable; a new id is generated", keepFile.string());
  }
  // A UUID has 36 printable characters, within IsKeptId's limit of 64, so the next run accepts it
  // once the newline is trimmed.
  std::string id = NewUuid();
  if (!WriteFileAtomically(keepFile, id))
    spdlog::error("device id cannot be kept in {}; it will change on the next run",
                  keepFile.string());
  return id;
}

std::string Platform::DeviceId() {
  EnsureConfigured();
  // Read on each call and not cached, so the variable takes effect at once and leaves the stored
  // id untouched.
  std::string overrideId = Trim(Env("DOODLEWIT_DEVICE_ID"));
  if (!overrideId.empty()) return overrideId;
  fs::path keep;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    if (S().deviceId) return *S().deviceId;
    keep = S().dataFolder / kDeviceIdFileName;
  }
  // Runs without the lock, since it reads and may write files. Another thread may get here too,
  // hence the second check below: the id stored first is the one both return.
  std::string id = DeviceIdFrom(kMachineIdFile, keep);
  std::lock_guard<std::mutex> lock(S().mutex);
  if (!S().deviceId) S().deviceId = id;
  return *S().deviceId;
}

LocaleInfo Platform::ParseLocale(std::string_view locale) { return ParseLocaleText(locale); }

// A value outside the table answers "Unknown"; a negative one turns into a huge index and ends
// there too.
std::string Platform::LanguageName(SystemLanguage language) {
  auto i = static_cast<size_t>(language);
  return std::string(i < std::size(kLanguageNames) ? kLanguageNames[i]
                                                   : kLanguageNames[std::size(kLanguageNames) - 1]);
}

SystemLanguage Platform::GetSystemLanguage() {
  EnsureConfigured();
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().locale.language;
}

std::string Platform::SystemLanguageName() { return LanguageName(GetSystemLanguage()); }

std::string Platform::SystemLanguageCode() {
  EnsureConfigured();
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().locale.languageCode;
}

// May differ from the region in the locale, since Configure lets an override or the system's
// region stand in.
std::string Platform::RegionCode() {
  EnsureConfigured();
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().region;
}

// Nothing is measured: the answer is what Configure or SetInternetReachability last stored.
NetworkReachability Platform::InternetReachability() {
  EnsureConfigured();
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().network;
}

void Platform::SetInternetReachability(NetworkReachability r) {
  // Configured first, because a first Configure coming later would overwrite `r` with its own
  // value.
  EnsureConfigured();
  std::lock_guard<std::mutex> lock(S().mutex);
  S().network = r;
}

bool Platform::IsOpenableUrl(std::string_view url) {
  std::string lower = Lower(std::string(url.substr(0, 8)));
  size_t schemeLen = lower.rfind("https://", 0) == 0 ? 8 : (lower.rfind("http://", 0) == 0 ? 7 : 0);
  if (schemeLen == 0 || url.size() <= schemeLen || url.size() > 8192) return false;
  // Spaces and control characters are refused. The unsigned cast keeps bytes above 0x7f from
  // counting as negative, so UTF-8 text passes.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  return true;
}

// The check comes before the choice of opener, so an installed opener is also given http and https
// addresses alone. The warning leaves out the address itself.
bool Platform::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    spdlog::warn("address not opened: only http and https addresses are opened");
    return false;
  }
  std::function<bool(const std::string&)> opener;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    opener = S().urlOpener;
  }
  // Called after the lock is released, so an opener may use Platform's getters without deadlock.
  if (opener) return opener(url);
  return SystemOpenUrl(url);
}

// An empty function brings back the system's opener. This does not trigger Configure, so an opener
// can be installed before it.
void Platform::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().urlOpener = std::move(opener);
}

}  // namespace engine
