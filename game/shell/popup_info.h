// One entry of the game's popup queue: the screen to push and its arguments, handed unchanged
// to the screen stack.
#pragma once

#include <string>

#include "framework/ui/init_params.h"

struct PopupInfo {
  std::string identifier;
  ZelkFramework::InitParams initParams;  // empty: none
};
