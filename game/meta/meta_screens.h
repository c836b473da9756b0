// Registers the meta-game's screens and their parts under their type names.
#pragma once

void RegisterMetaScreens();
