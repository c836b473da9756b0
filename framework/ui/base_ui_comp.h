// The base of every user-interface component of the game: widgets and screens alike.
#pragma once

#include "engine/core/object.h"

namespace ZelkFramework {

class BaseUIComp : public engine::Behaviour {};

}  // namespace ZelkFramework
