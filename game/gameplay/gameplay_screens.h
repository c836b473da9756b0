// Registers the behaviour classes the level's screens name in their layout files (the in-level
// screen, the focus overlay, the stand-in popups and their widgets). The app calls it once at
// start-up, before the first screen is pushed.
#pragma once

void RegisterGameplayScreens();
