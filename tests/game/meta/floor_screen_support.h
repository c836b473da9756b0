// The floor screen's fixture: the floor scene (floor_scene.h) with its renderer, and helpers
// to own objects, open the screen and write screenshots.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "engine/testing/render_images.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_object_controller.h"
#include "game/meta/floor_time_controller.h"

#include "floor_scene.h"

namespace floortest {

using ZelkFramework::CanvasManager;

class FloorScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::testing::UiHarness::AddRenderer(t.app());
    const FloorScene scene = BuildFloorScene();
    data = scene.data;
    floors = scene.floors;
    timer = scene.timer;
  }
  // The chapter data is static and would outlive the fixture, so it is cleared for the next test.
  void TearDown() override { GlobalInfo::ClearChapterData(); }
  // Writes the ownership straight into the records, without the buying calls and what they set
  // off. The floor and the ids must exist, as the results are used unchecked. Use it before Open,
  // or refill the screen afterwards.
  void Own(int floor, std::initializer_list<int> characters,
           std::initializer_list<int> items = {}) {
    floors->Data.floors[static_cast<size_t>(floor)].isUnlocked = true;
    for (int c : characters) {
      auto* r = floors->GetCharacterUnlockInfo(floor, c);
      r->isUnlocked = true;
      r->lastTime = FloorData::NowFileTime();
    }
    for (int i : items) floors->GetItemUnlockInfo(floor, i)->isUnlocked = true;
  }
  // Starts the timer on the records as they stand, then shows the screen and lets half a second
  // pass. The result is null if the pushed screen is not a FloorMenu.
  FloorMenu* Open() {
    timer->Init();
    auto* menu = dynamic_cast<FloorMenu*>(CanvasManager::Push(GlobalInfo::FloorMenu));
    t.StepSeconds(0.5);
    return menu;
  }
  // Counts the signs by their own active flag, whatever their parents show. An object without a
  // sign counts as 0.
  static int Signs(const FloorController& f, bool characters) {
    int n = 0;
    for (auto* o : characters ? f.characters : f.items) n += o->buyMore && o->buyMore->activeSelf();
    return n;
  }
  // Does nothing unless the variable is exactly "1". A failed assertion here leaves only this
  // helper, not the calling test.
  void Shot(const char* name) {
    const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
    if (!write || std::string(write) != "1") return;
    auto frame = ui.Screenshot();
    ASSERT_TRUE(frame.has_value());
    frame->SavePng(std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "docs/screenshots" / name);
  }

  // Must stay above ui, which is built from this app and is destroyed before it.
  engine::testing::TestApp t;
  engine::testing::UiHarness ui{t.app()};
  GameData* data = nullptr;
  FloorData* floors = nullptr;
  FloorTimeController* timer = nullptr;
};

}  // namespace floortest
