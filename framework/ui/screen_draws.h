// What a screen draws in the frames that open it, for a warm-up to make before it opens: its
// pictures at today's layout, and those its opening clip scales at every scale the clip
// passes through.
#pragma once

#include <string>
#include <vector>

#include "engine/render/render_context.h"

namespace ZelkFramework {

// Loads the screen (hidden, into its cache, as a push would; nothing when it cannot be loaded)
// and adds what it draws. `withHidden` takes its hidden parts too (templates it copies rows
// from).
void PlanScreenDraws(const std::string& identifier, bool withHidden,
                     std::vector<engine::SpriteDraw>& out);

}  // namespace ZelkFramework
