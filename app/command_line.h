// The game's command line: flags into engine options.
#pragma once

#include <optional>
#include <ostream>

#include "engine/engine.h"

namespace doodlewit {

// Fills `options` from the command line. An exit code when the run ends here: 0 after --help
// or --version (printed to `out`), 2 for bad input (one clear line on `err`); nullopt to run.
std::optional<int> ParseCommandLine(int argc, const char* const* argv,
                                    engine::EngineOptions& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace doodlewit
