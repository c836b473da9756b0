// The home screen's pages share their base with the pages of game/meta (missions, shop).
#pragma once

#include "framework/ui/base_ui_comp.h"
#include "game/meta/home_tab_base.h"

// The minigame card of the games page: a marker; its content comes with the minigame.
class HomeMenuV2_minigameRockMode : public ZelkFramework::BaseUIComp {};
