// Where the missions send the player: the missions page of the home screen (a mission popup
// row's tap) and the place where a mission can be advanced (a mission row's go-now).
#pragma once

#include "game/data/mission_config.h"

struct ChapterConfigItem;

namespace mission_go {

// A claim or go-now tap: its saved counter goes up by one and the "Mission" event is sent with
// the three counters.
enum class Tap { Claim, GoNow };
void TrackTap(Tap tap);

// From any screen to the missions page: the popups close (a held level gets play back first),
// a running minigame or level stops, the full-screen menus close and the home screen opens on
// its missions page. One home screen, whatever was shown before.
void ToMissionsPage();

// The chapter the go-now of `name` at star `shownStar` starts, for the missions that start a
// chapter (Tutorial, Master, SpecialGift, DailyGift, Hint, Time); null, logged, when the
// catalogue lacks it.
ChapterConfigItem* GoNowChapter(NameMission name, int shownStar);

// A mission row's go-now: a chapter's mode-information popup (WatchVideo, NewGame), or a
// level of the mission's chapter at its saved position (the others). Nothing happens, logged,
// for a chapter the catalogue lacks.
void GoNow(NameMission name, int shownStar);

}  // namespace mission_go
