// X-ray levels of the shipped pack in the headless level world, and the player's moves on
// them: a scanner grabbed at its centre and brought over an item, held, released.
#pragma once

#include "engine/physics2d/collider2d.h"
#include "game/gameplay/level_road.h"
#include "game/gameplay/modes/xray/scanner.h"
#include "game/gameplay/modes/xray/xray_mode_controller.h"
#include "level_test_support.h"

namespace leveltest {

using engine::Vec3;

class XrayModeTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    xray = levels->GetModeController<XRayModeController>();
    ASSERT_NE(xray, nullptr);
    tutorialSub = LevelRoad::OnTutorial.Connect([this](bool on) { tutorialOff += !on; });
  }
  // Chapters of two levels each: Xray_01..02, 03 (Bone) and 04 (Drag), 05 (Tap) and 06.
  void Play(int chapter, int level, const char* name) {
    Start(Chapter(GameMode::Xray, chapter), level);
    ASSERT_TRUE(levels->isPlaying);
    ASSERT_EQ(xray->levelConfig->name, name);
    tutorialOff = 0;  // the start raises it too
  }
  const XrayLevelConfig& Level() const { return *xray->levelConfig; }
  Scanner* Scan(size_t i) const { return xray->scanList.at(i).get(); }
  Vec3 ScanAt(size_t i) const { return Scan(i)->transform()->position(); }
  Vec3 ItemAt(size_t i) const { return xray->ItemList.at(i)->transform()->position(); }
  bool Found(size_t i) const { return xray->ItemList.at(i)->activeSelf(); }
  bool Won() const { return levels->isFinish; }
  bool ButtonsShown() const { return GameMenu::I()->ButtonHint->gameObject()->activeSelf(); }
  Vec3 Box() const { return xray->SkeletonBox->transform()->position(); }

  // Grabs scanner `i` at its centre and brings it over `to` in a few frames; the finger stays.
  // The finger lands a hair left of the centre, so that window pixels rounding either way
  // leave the scanner at finger - handOffset.
  void Grab(size_t i, Vec3 to) {
    const Vec3 from = ScanAt(i) - Vec3{0.02f, 0, 0};
    t.TouchDown(Window(from));
    t.Step();
    MoveFinger(from, to + Level().handOffset);
  }
  // Moves the held finger from `from` to `to` (world), six frames.
  void MoveFinger(Vec3 from, Vec3 to) {
    for (int k = 1; k <= 6; ++k) {
      finger = Vec3::Lerp(from, to, k / 6.0f);
      t.TouchMove(Window(finger));
      t.Step();
    }
  }
  void Release() {
    t.TouchUp(Window(finger));
    t.Step();
  }
  // The whole find: scanner over item, held past the find time, released.
  void Find(size_t scanner, size_t item) {
    Grab(scanner, ItemAt(item));
    t.StepSeconds(1.2);
    Release();
  }
  // A touch on the picture away from every scanner, dragged by `dx`.
  void DragPicture(float dx) {
    const Vec3 from{0, 1.5f, 0};
    t.TouchDown(Window(from));
    t.Step();
    MoveFinger(from, from + Vec3{dx, 0, 0});
  }

  XRayModeController* xray = nullptr;
  Vec3 finger;
  int tutorialOff = 0;
  engine::Subscription tutorialSub;
};

}  // namespace leveltest
