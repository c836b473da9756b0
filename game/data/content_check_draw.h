// The content validator's rules for Draw levels: the asset reads as a Draw level, its outline
// has a length and at least two points, the region holds the whole outline, a stroke along the
// outline wins by the length rule, and the picture has the animations the level names.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/data/content_report.h"

struct DrawLevelConfig;

// Checks the Draw level at resource `path`; `requireTerm(term, what)` reports a missing term.
void CheckDrawLevel(std::string_view path, ContentReport& report,
                    const std::function<void(const std::string&, std::string_view)>& requireTerm);

// The rules on a loaded asset (also used by tests on hand-made levels).
void CheckDrawLevelRecord(const DrawLevelConfig& level, ContentReport& report);
