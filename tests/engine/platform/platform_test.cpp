/*
 * Tests the parts of the platform layer that depend on the machine: data folder, device id,
 * locale, address opener and log file. The tests steer them through environment variables, which
 * ScopedEnv puts back afterwards, and through files in a temporary folder. Platform and the logger
 * keep process-wide settings, so a test calls Configure or installs its opener before asking
 * questions, and a test that installed an opener or a log file resets it at the end.
 */
#include "engine/platform/platform.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/platform/log.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::LocaleInfo;
using engine::Platform;
using engine::PlatformConfig;
using engine::SystemLanguage;
using engine::testing::LogCapture;
using engine::testing::TempDir;

// Sets (or, with nullopt, unsets) an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied at once, because the pointer from getenv can become invalid when
    // setenv runs. An unset variable leaves old_ empty, which the destructor tells apart from one
    // set to "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

TEST(DataFolder, XdgRule) {
  TempDir home;
  // HOME is pinned so that the fallback is a known path, whoever runs the test.
  ScopedEnv homeVar("HOME", home.path().string());
  fs::path fallback = home.path() / ".local/share/doodlewit";
  struct Case {
    std::optional<std::string> xdg;
    fs::path expected;
  } cases[] = {
      {"/srv/xdg", "/srv/xdg/doodlewit"},
      {"/srv/xdg/", "/srv/xdg/doodlewit"},
      {"", fallback},               // empty: ignored
      {"relative/data", fallback},  // relative: ignored
      {std::nullopt, fallback},
  };
  for (const auto& c : cases) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(Platform::DefaultDataFolder("doodlewit"), c.expected) << (c.xdg ? *c.xdg : "(unset)");
  }
}

TEST(DataFolder, ConfiguredFolderIsCreatedAndAbsolute) {
  TempDir tmp;
  PlatformConfig config;
  config.dataDir = tmp.path() / "a" / "b";
  ASSERT_TRUE(Platform::Configure(config));
  EXPECT_EQ(Platform::DataFolder(), tmp.path() / "a" / "b");
  EXPECT_TRUE(fs::is_directory(tmp.path() / "a" / "b"));

  // A relative --data-dir is taken from the working folder.
  fs::path cwd = fs::current_path();
  fs::current_path(tmp.path());
  config.dataDir = "rel";
  EXPECT_TRUE(Platform::Configure(config));
  // The working folder is restored before DataFolder is asked, so the result shows that Configure
  // made the path absolute when it was called. It also leaves the temporary folder before that is
  // deleted.
  fs::current_path(cwd);
  EXPECT_EQ(Platform::DataFolder(), tmp.path() / "rel");
  EXPECT_TRUE(fs::is_directory(tmp.path() / "rel"));
}

TEST(DataFolder, UncreatableFolderIsReportedNotFatal) {
  TempDir tmp;
  WriteAll(tmp.path() / "file", "x");
  LogCapture log;
  PlatformConfig config;
  // A regular file stands where a parent folder would be, which stops creation even for a user
  // whom permissions would not.
  config.dataDir = tmp.path() / "file" / "sub";
  EXPECT_FALSE(Platform::Configure(config));
  EXPECT_EQ(log.Count(spdlog::level::err, "cannot be created"), 1);
}

TEST(DeviceId, EnvironmentOverrideAndStability) {
  TempDir tmp;
  PlatformConfig config;
  config.dataDir = tmp.path();
  Platform::Configure(config);
  {
    ScopedEnv id("DOODLEWIT_DEVICE_ID", "test-device-1");
    EXPECT_EQ(Platform::DeviceId(), "test-device-1");
  }
  // A value set outside the test would hide the computed id, so the variable is cleared.
  ScopedEnv id("DOODLEWIT_DEVICE_ID", std::nullopt);
  std::string first = Platform::DeviceId();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Platform::DeviceId(), first);
  Platform::Configure(config);  // a fresh cache: the same machine gives the same id
  EXPECT_EQ(Platform::DeviceId(), first);
}

TEST(DeviceId, DerivedFromMachineIdWithoutRevealingIt) {
  TempDir tmp;
  const std::string machine = "0123456789abcdef0123456789abcdef";
  WriteAll(tmp.path() / "machine-id", machine + "\n");
  WriteAll(tmp.path() / "other-id", "fedcba9876543210fedcba9876543210\n");
  fs::path keep = tmp.path() / "kept";
  std::string id = Platform::DeviceIdFrom(tmp.path() / "machine-id", keep);
  // The id has the same shape as a machine id, 32 lowercase hex digits, so a separate check is
  // needed that it is not simply the machine id passed through.
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(id, machine);
  EXPECT_EQ(Platform::DeviceIdFrom(tmp.path() / "machine-id", keep), id);
  EXPECT_NE(Platform::DeviceIdFrom(tmp.path() / "other-id", keep), id);
  EXPECT_FALSE(fs::exists(keep));  // nothing needs keeping
}

TEST(DeviceId, GeneratedAndKeptWhenNoMachineId) {
  TempDir tmp;
  fs::path keep = tmp.path() / "device_id";
  LogCapture log;
  struct Case {
    const char* name;
    std::optional<std::string> machineFile;  // nullopt: missing
  } cases[] = {{"missing", std::nullopt}, {"uninitialised", "uninitialized\n"}, {"empty", ""}};
  for (const auto& c : cases) {
    fs::remove(keep);
    fs::path machine = tmp.path() / "machine-id";
    fs::remove(machine);
    if (c.machineFile) WriteAll(machine, *c.machineFile);
    std::string id = Platform::DeviceIdFrom(machine, keep);
    EXPECT_FALSE(id.empty()) << c.name;
    EXPECT_EQ(Platform::DeviceIdFrom(machine, keep), id) << c.name;
    EXPECT_EQ(ReadAll(keep), id + "\n") << c.name;
  }
  // A damaged kept id is replaced, not used.
  WriteAll(keep, std::string("\0\0bad id\n", 9));
  // With no machine id and an unusable kept one, a new id is generated and written back. It has 36
  // characters where a derived id has 32.
  std::string fresh = Platform::DeviceIdFrom(tmp.path() / "none", keep);
  EXPECT_EQ(fresh.size(), 36u);
  EXPECT_EQ(ReadAll(keep), fresh + "\n");
}

TEST(Locale, ParseLocaleNames) {
  struct Case {
    const char* text;
    const char* code;
    const char* region;
    SystemLanguage language;
  } cases[] = {
      {"en_US.UTF-8", "en", "US", SystemLanguage::English},
      {"de_DE@euro", "de", "DE", SystemLanguage::German},
      {"pt-BR", "pt", "BR", SystemLanguage::Portuguese},
      {"zh_CN.UTF-8", "zh", "CN", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", "zh", "TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant", "zh", "", SystemLanguage::ChineseTraditional},
      {"zh", "zh", "", SystemLanguage::Chinese},
      {"sr_RS@latin", "sr", "RS", SystemLanguage::SerboCroatian},
      {"C", "en", "", SystemLanguage::English},
      {"POSIX", "en", "", SystemLanguage::English},
      {"", "en", "", SystemLanguage::English},
      {"xx_YY", "xx", "YY", SystemLanguage::Unknown},
      {"ChineseSimplified", "zh", "", SystemLanguage::ChineseSimplified},
      {"12_34", "", "", SystemLanguage::Unknown},
  };
  for (const auto& c : cases) {
    // Encoding and modifier after '.' or '@' stay out of the codes: "de_DE@euro" gives de and DE.
    // In "zh-Hant" the second part is a script, so the region stays empty but the language becomes
    // Traditional. "xx_YY" is well formed and keeps its codes though its language is unknown,
    // while "12_34" gives no codes at all.
    LocaleInfo info = Platform::ParseLocale(c.text);
    EXPECT_EQ(info.languageCode, c.code) << c.text;
    EXPECT_EQ(info.regionCode, c.region) << c.text;
    EXPECT_EQ(info.language, c.language) << c.text;
  }
  // The numbers are pinned, so adding an enumerator in the middle or reordering them fails here.
  EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(Platform::LanguageName(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

TEST(Locale, EnvironmentAndOverrides) {
  TempDir tmp;
  struct Case {
    std::optional<std::string> lcAll, lang;
    std::string langOverride, regionOverride;
    std::string name, code, region;
  } cases[] = {
      {std::nullopt, "fr_FR.UTF-8", "", "", "French", "fr", "FR"},
      {"ja_JP.UTF-8", "fr_FR.UTF-8", "", "", "Japanese", "ja", "JP"},  // LC_ALL wins
      {"", "fr_FR.UTF-8", "", "", "French", "fr", "FR"},               // empty LC_ALL is no setting
      {std::nullopt, "fr_FR.UTF-8", "zh_TW", "", "ChineseTraditional", "zh", "TW"},
      {std::nullopt, "fr_FR.UTF-8", "en", "", "English", "en", "FR"},
      {std::nullopt, "fr_FR.UTF-8", "", "tw", "French", "fr", "TW"},
      {std::nullopt, std::nullopt, "", "", "English", "en", ""},
  };
  for (const auto& c : cases) {
    ScopedEnv all("LC_ALL", c.lcAll);
    ScopedEnv lang("LANG", c.lang);
    PlatformConfig config;
    config.dataDir = tmp.path();
    config.language = c.langOverride;
    config.region = c.regionOverride;
    // An override replaces only the parts it names: "zh_TW" over fr_FR gives zh and TW, while "en"
    // has no region and leaves FR. A region override may be lowercase: "tw" comes back as "TW".
    Platform::Configure(config);
    std::string label = c.lang.value_or("-") + " / " + c.langOverride + " / " + c.regionOverride;
    EXPECT_EQ(Platform::SystemLanguageName(), c.name) << label;
    EXPECT_EQ(Platform::SystemLanguageCode(), c.code) << label;
    EXPECT_EQ(Platform::RegionCode(), c.region) << label;
  }
}

TEST(UrlOpener, OnlyHttpAddressesReachTheOpener) {
  std::vector<std::string> opened;
  // Recording what arrives also shows that a refused address never reaches the opener and that an
  // accepted one is passed on as written, capitals included.
  Platform::SetUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  struct Case {
    std::string url;
    bool opens;
  } cases[] = {
      {"https://example.com/page?a=1", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"", false},
      {"https://a b", false},
      {"https://a\n--help", false},
      {" https://example.com", false},
      {"-https://example.com", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(Platform::OpenURL(c.url), c.opens) << c.url;
    if (c.opens) expected.push_back(c.url);
  }
  EXPECT_EQ(opened, expected);
  Platform::SetUrlOpener(nullptr);
}

// The system opener passes the address as one argument, with no shell between.
TEST(UrlOpener, SystemOpenerRunsXdgOpenWithoutAShell) {
  TempDir tmp;
  fs::path out = tmp.path() / "args";
  fs::path pwned = tmp.path() / "pwned";
  // The fake xdg-open writes one argument per line to a .part file and then renames it. The wait
  // below looks for the final name, so it cannot see half-written output.
  WriteAll(tmp.path() / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + out.string() +
                                        ".part'\nmv '" + out.string() + ".part' '" + out.string() +
                                        "'\n");
  chmod((tmp.path() / "xdg-open").c_str(), 0755);
  // The temporary folder comes first so that the script is found before a real xdg-open; the
  // system folders stay because the script needs mv.
  ScopedEnv path("PATH", tmp.path().string() + ":/usr/bin:/bin");
  Platform::SetUrlOpener(nullptr);
  // A shell would run the $( ) and backtick parts, create the marker file and change the text.
  // ${IFS} stands for the space, which OpenURL would refuse in an address.
  std::string url = "https://example.com/?q=$(touch${IFS}" + pwned.string() + ");x=`id`&y='1'";
  ASSERT_TRUE(Platform::OpenURL(url));
  // OpenURL may return before the script has run, so this waits up to 200 times 10 ms, or 2
  // seconds.
  for (int i = 0; i < 200 && !fs::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(ReadAll(out), url + "\n");
  EXPECT_FALSE(fs::exists(pwned));
}

TEST(Log, WritesToTheLogFile) {
  TempDir tmp;
  engine::LogOptions options;
  options.file = tmp.path() / engine::Log::kFileName;
  options.console = false;
  ASSERT_TRUE(engine::Log::Configure(options));
  spdlog::warn("disk is {}", "full");
  spdlog::debug("not at info level");
  spdlog::default_logger()->flush();
  std::string text = ReadAll(options.file);
  EXPECT_NE(text.find("[warning] disk is full"), std::string::npos) << text;
  EXPECT_EQ(text.find("not at info level"), std::string::npos);
  // The logger is set up afresh so that later tests do not log to a file in the deleted folder.
  engine::Log::Configure({});
}

}  // namespace
