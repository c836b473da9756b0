/*
 * Takes one run from the arguments to the exit code. The command line yields the options, the
 * engine is created from them, and the services and scenes are set up before the frames start.
 * Exceptions from creation onwards are logged and become code 1.
 */
#include "app/run_game.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <exception>
#include <string>

#include "app/command_line.h"
#include "app/game_scenes.h"
#include "engine/engine.h"
#include "engine/platform/notice.h"
#include "engine/sdk/service_settings.h"
#include "engine/sdk/stand_ins.h"
#include "game/shell/tester_tools.h"

namespace doodlewit {

int RunGame(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  engine::EngineOptions options;
  // The test is on the optional, not the code inside, so the 0 after --help ends the run too.
  if (auto code = ParseCommandLine(argc, argv, options, out, err)) return *code;
  try {
    std::string error;
    auto engine = engine::Engine::Create(options, &error);
    if (!engine) {
      err << "doodlewit: error: " << error << "\n";
      // Started from a launcher, the player sees no terminal.
      if (!options.headless && !error.empty()) {
        std::string text = error;
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        engine::Notice::ShowMessageBox("Doodlewit cannot start", text + ".");
      }
      return 2;
    }
    TesterTools::enabled = options.tester;
    // Must come before scene 0 is loaded, whose builder reads the kGeoIpUrl setting.
    engine::sdk::ServiceSettings::Configure(options.serviceSettings);
    engine::sdk::StartStandIns(engine->app(), options.headless);
    RegisterGameScenes(engine->app());
    engine->app().scenes().LoadScene(0);
    return engine->Run();
  } catch (const std::exception& e) {
    spdlog::critical("the game stopped: {}", e.what());
    err << "doodlewit: error: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace doodlewit
