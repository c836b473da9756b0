// The whole run of the executable: command line, engine, scenes, frames. main() is only this.
#pragma once

#include <ostream>

namespace doodlewit {

// The process exit code: 0 for a normal end (also after SIGTERM or SIGINT), 2 for bad input,
// 1 when the run could not go on.
int RunGame(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace doodlewit
