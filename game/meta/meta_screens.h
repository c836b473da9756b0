// The meta-game's screen and widget behaviours, by the names layouts give them.
#pragma once

void RegisterMetaScreens();
