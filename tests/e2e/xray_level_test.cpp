// An X-ray level played through the real game (Xray_06, level 5 of the X-ray list), replaying
// scans: tests/e2e/xray_win.jsonl and xray_miss.jsonl, made by scripts/make_xray_scans.py from
// the level's scanners, items and handOffset.
#include "level_replay.h"

namespace {

using e2e::Contains;

class XrayEndToEnd : public e2e::LevelReplay {
 protected:
  XrayEndToEnd() : LevelReplay("e2e-xray", "doodlewit-e2e-xray") {}
  std::string PlayXray(const char* script) { return Play("Xray", 5, 9, script); }
};

TEST_F(XrayEndToEnd, EachScannerHeldOverItsItemFindsItAndTheLevelIsWon) {
  std::string out = PlayXray("xray_win.jsonl");
  EXPECT_TRUE(Contains(out, "level start: Xray chapter Xray3 level 1 (real 5)")) << out;
  for (const char* find :
       {"item 1, 1 found out of 3, scanner id 1", "item 2, 2 found out of 3, scanner id 2",
        "item 3, 3 found out of 3, scanner id 3"})
    EXPECT_TRUE(Contains(out, std::string("x-ray find: Xray_06 ") + find)) << out;
  EXPECT_TRUE(Contains(out, "level won: Xray chapter Xray3 level 1 (real 5)")) << out;
}

TEST_F(XrayEndToEnd, WrongScannerOrOneDroppedShortFindsNothing) {
  std::string out = PlayXray("xray_miss.jsonl");
  EXPECT_TRUE(Contains(out, "level start: Xray chapter Xray3 level 1 (real 5)")) << out;
  EXPECT_FALSE(Contains(out, "x-ray find:")) << out;
  EXPECT_FALSE(Contains(out, "level won:")) << out;
}

}  // namespace
