// A small house for the coin timer's tests, and a scene with the floor record, the player's
// record and the timer, under a fixed clock that the tests move.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/testing/harness.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/meta/floor_time_controller.h"

namespace floortest {

inline FloorItemConfig Character(int id, int inCome) {
  FloorItemConfig c;
  c.id = id;
  c.isCharacter = true;
  c.inCome = inCome;
  c.unlockType = UnlockType::Coin;
  c.price = 10;
  c.anims = {"Idle"};
  return c;
}

// Floor 0: cap 500, characters 0 (360/h) and 1 (720/h). Floor 1: cap 1000, character 0
// (360/h).
inline FloorConfigs SmallHouse() {
  FloorConfigs configs;
  FloorConfig f0;
  f0.id = 0;
  f0.maxCoins = 500;
  f0.levelUnlock = 2;
  f0.characters = {Character(0, 360), Character(1, 720)};
  FloorConfig f1;
  f1.id = 1;
  f1.maxCoins = 1000;
  f1.levelUnlock = 8;
  f1.characters = {Character(0, 360)};
  configs.floors = {f0, f1};
  return configs;
}

class FloorTimerTest : public ::testing::Test {
 public:  // the case tables' steps use the helpers too
  static constexpr int64_t kSecond = 10'000'000;

  void SetUp() override {
    t = std::make_unique<engine::testing::TestApp>();
    savedConfigs_ = GlobalInfo::FloorConfigs;
    GlobalInfo::FloorConfigs = SmallHouse();
    RegisterGameplayScreens();  // the claim's coin flight
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    floors = engine::GameObject::Create("FloorData")->AddComponent<FloorData>();
    floors->SetData("");
    timer = engine::GameObject::Create("FloorTimeController")->AddComponent<FloorTimeController>();
  }
  void TearDown() override {
    t.reset();
    GlobalInfo::FloorConfigs = savedConfigs_;
  }

  static int64_t Now() { return FloorData::NowFileTime(); }
  // Floor `id` unlocked, with these characters owned since `secondsAgo`.
  FloorUnlockInfo& Owned(int id, std::initializer_list<int> characters, double secondsAgo) {
    FloorUnlockInfo& floor = floors->Data.floors[static_cast<size_t>(id)];
    floor.isUnlocked = true;
    for (int c : characters) {
      FloorItemUnlockInfo* record = floors->GetCharacterUnlockInfo(id, c);
      record->isUnlocked = true;
      record->lastTime = Now() - static_cast<int64_t>(secondsAgo * kSecond);
    }
    return floor;
  }
  // Game time and the clock move on together, a second at a time.
  void RunFor(double seconds) {
    for (double done = 0; done < seconds; done += 1) {
      t->StepSeconds(1);
      engine::Clock::Advance(1);
    }
  }
  // The clock moves on by `seconds` with one frame each 5 s: for what runs by the clock only.
  void Pass(double seconds) {
    for (double done = 0; done < seconds; done += 5) {
      engine::Clock::Advance(5);
      t->Step();
    }
  }
  double Pool(int id) const { return timer->currentValue[static_cast<size_t>(id)]; }

  std::unique_ptr<engine::testing::TestApp> t;
  GameData* data = nullptr;
  FloorData* floors = nullptr;
  FloorTimeController* timer = nullptr;

 private:
  FloorConfigs savedConfigs_;
};

}  // namespace floortest
