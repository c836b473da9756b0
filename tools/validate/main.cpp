// doodlewit-validate: checks a content pack against the rules the game relies on and names
// every broken rule. Exits 1 when any rule is broken, 0 otherwise (warnings do not fail).
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>

#include "engine/core/app.h"
#include "engine/platform/platform.h"
#include "game/data/content_validator.h"
#include "game/shell/layout_check.h"

int main(int argc, char** argv) {
  CLI::App cli{"Checks the content pack and names every broken rule."};
  std::filesystem::path assets;
  ContentValidatorOptions options = DefaultContentValidatorOptions();
  bool quiet = false;
  cli.add_option("--assets", assets, "the content pack's folder (default: the game's own)");
  cli.add_option("--require", options.requiredLevelKinds,
                 "a level kind (Draw, Erase, Word, Xray) whose level assets must all exist");
  cli.add_flag("--quiet", quiet, "print errors only");
  CLI11_PARSE(cli, argc, argv);

  // Problems go to the report, not the log.
  spdlog::set_level(spdlog::level::off);
  engine::PlatformConfig config;
  config.assetsDir = assets;
  engine::Platform::Configure(config);

  ContentReport report = ValidateContent(options);
  {
    // Layouts are built as the game builds its screens, in an app without a window.
    engine::App app;
    CheckLayouts(report);
  }
  int errors = 0, warnings = 0;
  for (const auto& issue : report.issues()) {
    bool error = issue.severity == ContentSeverity::Error;
    (error ? errors : warnings) += 1;
    if (error || !quiet)
      fmt::print("{} [{}] {}\n", error ? "error" : "warning", issue.rule, issue.message);
  }
  fmt::print("{}: {} errors, {} warnings\n", engine::Platform::AssetsFolder().string(), errors,
             warnings);
  return errors == 0 ? 0 : 1;
}
