/*
 * Checks the flags as text while CLI11 parses them, then turns the accepted text into
 * engine::EngineOptions. Each Check function returns an empty string to accept a value, or the
 * words of the error message to refuse it, which is the form CLI11 expects of a validator.
 * ParseCommandLine binds most flags to local strings and converts them only after the parse went
 * through. The conversions do not test the text again, so a check and the conversion of its flag
 * must change together.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/sdk/service_settings.h"

namespace doodlewit {

namespace {

// "" when `text` is a finite number within [lo, hi] (and not zero when nonZero).
std::string CheckNumber(const std::string& text, double lo, double hi, bool nonZero) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The empty test is needed because strtod on empty text also stops at the end of the text, and
  // gives 0. A half-read value such as 5s fails on end, 1e999 overflows to infinity, and nan needs
  // isfinite because it would pass both range comparisons.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(v) || v < lo || v > hi ||
      (nonZero && v == 0)) {
    return "must be a number " + std::string(nonZero ? "above " : "from ") +
           CLI::detail::to_string(lo) + " up to " + CLI::detail::to_string(hi) + ", not '" + text +
           "'";
  }
  return "";
}

std::string CheckSeed(const std::string& text) {
  static const std::regex kDigits("[0-9]{1,20}");
  // strtoull sets errno on overflow but does not clear it on success, hence the reset. The pattern
  // keeps out signs, yet 20 digits can still be too many: 18446744073709551616 matches and then
  // fails with ERANGE.
  errno = 0;
  if (std::regex_match(text, kDigits)) {
    std::strtoull(text.c_str(), nullptr, 10);
    if (errno == 0) return "";
  }
  return "must be a whole number from 0 to 18446744073709551615, not '" + text + "'";
}

// The renderer keeps the whole frame (and its screenshot) in memory; past 8192 on a side that
// is gigabytes, and SDL's software renderer fails inside.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

std::string CheckSize(const std::string& text) {
  static const std::regex kSize("([0-9]{1,5})x([0-9]{1,5})");
  std::smatch m;
  if (std::regex_match(text, m, kSize)) {
    // At most five digits reach stoi, so it cannot overflow; 99999x20 matches the pattern and is
    // refused by the kMaxSide test.
    int w = std::stoi(m[1]), h = std::stoi(m[2]);
    if (w >= kMinSide && h >= kMinSide && w <= kMaxSide && h <= kMaxSide) return "";
  }
  return fmt::format("must be WIDTHxHEIGHT in pixels ({} to {} each), such as 540x960, not '{}'",
                     kMinSide, kMaxSide, text);
}

std::string CheckSafeArea(const std::string& text) {
  // No signs, and at most five digits each, so the values fit the int fields that sscanf fills in
  // ParseCommandLine.
  static const std::regex kInsets("[0-9]{1,5},[0-9]{1,5},[0-9]{1,5},[0-9]{1,5}");
  if (std::regex_match(text, kInsets)) return "";
  return "must be LEFT,TOP,RIGHT,BOTTOM insets in pixels, such as 0,80,0,40, not '" + text + "'";
}

std::string CheckLanguage(const std::string& text) {
  static const std::regex kLocale(
      "[A-Za-z]{2,20}([_-][A-Za-z0-9]{2,8}){0,3}(\\.[A-Za-z0-9-]{1,20})?");
  // The right shape is not enough: ParseLocale must also know the language. The pattern lets a
  // codeset follow, as in de_DE.UTF-8.
  if (std::regex_match(text, kLocale) &&
      engine::Platform::ParseLocale(text).language != engine::SystemLanguage::Unknown)
    return "";
  return "must be a language such as en, de_DE or zh_TW, not '" + text + "'";
}

std::string CheckRegion(const std::string& text) {
  static const std::regex kRegion("[A-Za-z]{2}");
  return std::regex_match(text, kRegion)
             ? ""
             : "must be a two-letter region code such as US, not '" + text + "'";
}

std::string CheckScreenshot(const std::string& text) {
  std::filesystem::path p(text);
  // A path that ends in a separator, such as shots/, has no filename.
  if (p.filename().empty()) return "must name a file, not '" + text + "'";
  // A bare name such as last.png has an empty parent, which means the current folder.
  std::filesystem::path dir = p.parent_path().empty() ? "." : p.parent_path();
  std::error_code ec;
  // With an error_code the call does not throw; a folder that cannot be examined is reported like
  // a missing one.
  return std::filesystem::is_directory(dir, ec) ? ""
                                                : "folder '" + dir.string() + "' does not exist";
}

}  // namespace

// Every early return comes before the conversions, so options is complete only when the result is
// nullopt.
std::optional<int> ParseCommandLine(int argc, const char* const* argv,
                                    engine::EngineOptions& options, std::ostream& out,
                                    std::ostream& err) {
  CLI::App cli{"Doodlewit: a casual picture-puzzle game.", "doodlewit"};
  cli.set_version_flag("--version", std::string("doodlewit ") + DOODLEWIT_VERSION);

  // network and logLevel start with their defaults because they are converted on every run,
  // whether or not the flag was given.
  std::string dataDir, assetsDir, screenshot, size, inputScript, network = "lan", logLevel = "info";
  std::string seconds, clockOffset, safeArea;
  int64_t frames = 0;
  std::string seed;

  cli.add_flag("--headless", options.headless,
               "Run without a window: fixed step of 1/60 s, as fast as it can");
  cli.add_flag("--tester", options.tester,
               "Tester tools: F1 opens the tester panel, the frame rate shows top left");
  cli.add_option("--data-dir", dataDir,
                 "Folder for saves, settings and the log (default: XDG data folder)")
      ->type_name("DIR");
  cli.add_option("--assets", assetsDir, "Content pack folder (default: the source tree's assets/)")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory.description(""));
  auto* secondsOpt = cli.add_option("--seconds", seconds, "Stop after S seconds of game time")
                         ->type_name("S")
                         ->check([](const std::string& t) { return CheckNumber(t, 0, 1e7, true); });
  auto* framesOpt = cli.add_option("--frames", frames, "Stop after N frames")
                        ->type_name("N")
                        ->check(CLI::Range(int64_t{1}, int64_t{1'000'000'000}));
  // The two limits cannot be combined; giving both is a parse error and ends with code 2.
  secondsOpt->excludes(framesOpt);
  cli.add_option("--screenshot", screenshot, "Save the last frame as PNG")
      ->type_name("FILE")
      ->check(CheckScreenshot);
  cli.add_option("--size", size, "Window size (default 540x960; headless 1080x1920)")
      ->type_name("WxH")
      ->check(CheckSize);
  cli.add_option("--safe-area", safeArea,
                 "Inset the safe area from the window's edges, as a notch and home bar would")
      ->type_name("L,T,R,B")
      ->check(CheckSafeArea);
  cli.add_option("--seed", seed, "Seed of the random source (a whole number >= 0)")
      ->type_name("N")
      ->check(CheckSeed);
  cli.add_option("--input-script", inputScript, "JSON lines of timed touches and keys to inject")
      ->type_name("FILE")
      ->check(CLI::ExistingFile.description(""));
  cli.add_option("--clock-offset", clockOffset,
                 "Move the wall clock by S seconds (may be negative)")
      ->type_name("S")
      ->check([](const std::string& t) { return CheckNumber(t, -1e10, 1e10, false); });
  cli.add_option("--lang", options.language, "System language (default: from LC_ALL or LANG)")
      ->type_name("L")
      ->check(CheckLanguage);
  cli.add_option("--region", options.region, "Region code (default: from the locale)")
      ->type_name("R")
      ->check(CheckRegion);
  cli.add_option("--network", network, "Network reachability")
      ->type_name("MODE")
      ->check(CLI::IsMember({"none", "carrier", "lan"}));
  cli.add_option("--log-level", logLevel, "Least severe messages logged")
      ->type_name("L")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));

  // The services' settings that a flag may set, each checked as the store's value is.
  std::map<std::string, std::string> settingValues;
  // Pairs each setting's name with its option, so that after the parse count() can tell a flag
  // that was given from one that was not.
  std::vector<std::pair<std::string, CLI::Option*>> settingOptions;
  for (const auto& spec : engine::sdk::ServiceSettings::Specs()) {
    if (spec.flag.empty()) continue;
    std::string name(spec.name);
    // CLI11 keeps a reference to the bound string and writes it during the parse. std::map does
    // not move its elements on insertion, so the references stay valid while later settings are
    // added. The lambda holds its own copy of the check, which runs after this loop has ended.
    auto* opt = cli.add_option(std::string(spec.flag), settingValues[name],
                               std::string(spec.help) + " (default " +
                                   (spec.defaultValue.empty() ? std::string("empty")
                                                              : std::string(spec.defaultValue)) +
                                   ")")
                    ->type_name(std::string(spec.valueName))
                    ->check([check = spec.check](const std::string& t) { return check(t); });
    settingOptions.emplace_back(name, opt);
  }

  // The help and version exceptions derive from ParseError in CLI11, so their handlers must stand
  // before the general one, or --help would end as an error with code 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return 0;
  } catch (const CLI::CallForAllHelp&) {
    out << cli.help("", CLI::AppFormatMode::All);
    return 0;
  } catch (const CLI::CallForVersion& e) {
    out << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "doodlewit: error: " << e.what() << "\n"
        << "Run 'doodlewit --help' for the flags.\n";
    return 2;
  }

  options.dataDir = dataDir;
  options.assetsDir = assetsDir;
  options.screenshot = screenshot;
  options.inputScript = inputScript;
  // Empty text means the flag was not given, and the value already in options stays. The same
  // holds for the seed, clock offset, size and safe area below.
  if (!seconds.empty()) options.seconds = std::strtod(seconds.c_str(), nullptr);
  // frames is a number, so it has no empty state to test; count() tells whether the flag was
  // given.
  if (framesOpt->count() > 0) options.frames = frames;
  if (!seed.empty()) options.seed = std::strtoull(seed.c_str(), nullptr, 10);
  if (!clockOffset.empty()) options.clockOffsetSeconds = std::strtod(clockOffset.c_str(), nullptr);
  if (!size.empty()) {
    // CheckSize has made sure of exactly one x with digits on both sides: 540x960 gives x = 3,
    // then 540 and 960.
    size_t x = size.find('x');
    options.width = std::stoi(size.substr(0, x));
    options.height = std::stoi(size.substr(x + 1));
  }
  if (!safeArea.empty()) {
    engine::SafeAreaInsets insets;
    // The order is left, top, right, bottom: 0,80,0,40 insets the top by 80 pixels and the bottom
    // by 40.
    std::sscanf(safeArea.c_str(), "%d,%d,%d,%d", &insets.left, &insets.top, &insets.right,
                &insets.bottom);
    options.safeArea = insets;
  }
  // IsMember let only three words through, so the last branch is lan.
  options.network = network == "none" ? engine::NetworkReachability::NotReachable
                    : network == "carrier"
                        ? engine::NetworkReachability::ReachableViaCarrierDataNetwork
                        : engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  engine::Log::ParseLevel(logLevel, options.logLevel);
  // Only settings named on the command line are passed on; an entry in settingValues alone proves
  // nothing, since binding the option created it.
  for (const auto& [name, opt] : settingOptions)
    if (opt->count() > 0) options.serviceSettings[name] = settingValues[name];
  return std::nullopt;
}

}  // namespace doodlewit
