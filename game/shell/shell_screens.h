// Registers the behaviour classes of the shell's screens under the names their layout files
// use. Screens not built yet are placeholders of the level flow's PlaceholderPopup, which the
// gameplay registers. The app calls it once at start-up, before the first screen is pushed.
#pragma once

void RegisterShellScreens();
