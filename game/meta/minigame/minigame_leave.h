// The ways out of the minigame that its popups share: home (the duel is stopped and its screen
// closed), the next chapter's information popup, or the reward popup while coins are pending.
#pragma once

#include "game/meta/minigame/minigame_rules.h"

struct ChapterConfigItem;

namespace minigame {

// Stops the minigame, closes its full-screen menu and opens the home screen.
void LeaveForHome();
// The information popup of `next` (nothing without one).
void PushNextChapter(ChapterConfigItem* next);
// Where the lose popup's time-up and the reward popup's claim lead.
void Leave(LeaveTo where);

}  // namespace minigame
