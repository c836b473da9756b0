// The content validator: loads the whole pack through the resources (the configured assets
// folder) and names every rule the game relies on that the pack breaks.
#pragma once

#include <string>
#include <vector>

#include "game/data/content_report.h"

struct ContentValidatorOptions {
  // Level kinds (name prefixes such as "Draw") whose mode is playable: their level assets must
  // exist. A missing level of any other kind is only reported as not yet authored.
  std::vector<std::string> requiredLevelKinds;
};

// The kinds the game can play (those whose levels load).
ContentValidatorOptions DefaultContentValidatorOptions();

ContentReport ValidateContent(
    const ContentValidatorOptions& options = DefaultContentValidatorOptions());
