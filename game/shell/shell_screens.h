// Registers the behaviour classes of the shell's screens under the names their layout files
// use. Screens not built yet are placeholders of the level flow's PlaceholderPopup, which the
// gameplay registers. The app calls it once at start-up, before the first screen is pushed.
#pragma once

void RegisterShellScreens();

// Every behaviour a layout of the game may name: the framework's widgets, the gameplay's, the
// meta-game's and the shell's screens. The app and the content validator both register through this.
void RegisterGameScreens();
