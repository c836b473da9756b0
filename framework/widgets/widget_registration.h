// Registers the framework's screen and widget classes under their type names, so layout files
// can name them ("BlockUI", "ButtonOnOff", "MyButtonSpriteAnimation", ...). The app calls it
// once at start-up, before the first screen loads.
#pragma once

namespace ZelkFramework {

void RegisterFrameworkWidgets();

}  // namespace ZelkFramework
