// The coin timer against a clock the tests set: what a start-up credits, what a frame adds,
// the background, claims, and saves that do not agree with the configuration or the clock.
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

#include "engine/core/time.h"
#include "floor_timer_support.h"

namespace floortest {
namespace {

constexpr double kHour = 3600;

TEST_F(FloorTimerTest, RestoreCreditsTheClosedTime) {
  struct Case {
    const char* name;
    std::function<void(FloorTimerTest&)> save;
    double pool0, pool1;
    const char* log;
  } cases[] = {
      {"360/h closed an hour", [](FloorTimerTest& f) { f.Owned(0, {0}, kHour); }, 360, 0,
       "floors: floor 0 restored +360.0 coins for 3600 s closed (pool 360/500)"},
      {"two characters reach the cap",
       [](FloorTimerTest& f) {
         f.Owned(0, {0, 1}, kHour);
       },
       500, 0, "(pool 500/500)"},
      {"booster still running doubles the whole time",
       [](FloorTimerTest& f) { f.Owned(1, {0}, kHour).boosterTime = Now() + 600 * kSecond; }, 0,
       720, "floor 1 restored +720.0"},
      {"booster ended while closed",
       [](FloorTimerTest& f) { f.Owned(1, {0}, kHour).boosterTime = Now() - 600 * kSecond; }, 0,
       360, "floor 1 restored +360.0"},
      {"a time never set earns nothing",
       [](FloorTimerTest& f) { f.Owned(0, {0}, 0).characters[0].lastTime = 0; }, 0, 0,
       "floor 0 restored +0.0"},
      {"clock set back an hour", [](FloorTimerTest& f) { f.Owned(0, {0}, -kHour).coin = 40; }, 40,
       0, "floors: the clock is 3600 s behind the last save; nothing credited"},
      {"a locked floor keeps its pool",
       [](FloorTimerTest& f) {
         f.Owned(1, {0}, kHour).isUnlocked = false;
         f.floors->Data.floors[1].coin = 7;
       },
       0, 7, nullptr},
      {"a negative saved pool counts as empty",
       [](FloorTimerTest& f) { f.Owned(0, {0}, kHour).coin = -90; }, 360, 0, nullptr},
      {"an unconfigured character earns nothing and stays",
       [](FloorTimerTest& f) {
         f.Owned(0, {0, 9}, kHour);
       },
       360, 0, "floors: floor 0 has no character 9 configured; it earns nothing"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    c.save(*this);
    const int64_t now = Now();
    timer->Init();
    EXPECT_NEAR(Pool(0), c.pool0, 1e-3) << c.name;
    EXPECT_NEAR(Pool(1), c.pool1, 1e-3) << c.name;
    if (c.log) {
      EXPECT_TRUE(t->log().Contains(c.log)) << c.name;
    }
    for (const FloorUnlockInfo& floor : floors->Data.floors) {
      for (const FloorItemUnlockInfo& character : floor.characters) {
        if (floor.isUnlocked && character.isUnlocked) {
          EXPECT_EQ(character.lastTime, now) << c.name << ": every owned character is stamped";
        }
      }
    }
  }
}

TEST_F(FloorTimerTest, SavesThatDisagreeWithTheConfigurationOrTheLimitsStayReadable) {
  // A floor beyond the configuration, a pool beyond int32 and an end two days ahead.
  floors->Data.floors.resize(4);
  floors->Data.floors[3].isUnlocked = true;
  floors->Data.floors[3].coin = 33;
  Owned(0, {0}, kHour).coin = 3e9f;
  floors->Data.floors[1].isUnlocked = true;
  floors->Data.floors[1].boosterTime = Now() + 2 * 86400 * kSecond;
  floors->SetDataChanged(false);
  timer->Init();

  EXPECT_EQ(timer->GetNumCoins(0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Pool(3), 33) << "kept, not earning";
  EXPECT_EQ(floors->Data.floors[1].boosterTime, Now() + 1800 * kSecond);
  EXPECT_TRUE(t->log().Contains("floors: floor 1 has a booster end 172800 s ahead"));
  EXPECT_TRUE(floors->DataChanged());
  RunFor(10);
  EXPECT_EQ(Pool(3), 33);

  // A claim near the limit saturates the player's coins, and nothing is taken.
  data->SetCoin(std::numeric_limits<int32_t>::max() - 5);
  EXPECT_EQ(timer->Claim(0, {}), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(data->Coin(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Pool(0), 0);
  // Ids outside the records change nothing.
  EXPECT_EQ(timer->Claim(7, {}), 0);
  timer->AddNumCoins(-1, 5);
  EXPECT_EQ(data->Coin(), std::numeric_limits<int32_t>::max());
}

TEST_F(FloorTimerTest, FramesEarnInGameTimeAndEachFloorStopsAtItsOwnCap) {
  Owned(0, {0}, 0).coin = 500;
  Owned(1, {0}, 0);
  timer->Init();
  RunFor(20);
  EXPECT_NEAR(Pool(0), 500, 1e-9) << "capped";
  EXPECT_NEAR(Pool(1), 2, 1e-3);

  engine::Time::SetTimeScale(0);
  Pass(600);
  EXPECT_NEAR(Pool(1), 2, 1e-3) << "time scale 0 earns nothing";
  engine::Time::SetTimeScale(1);

  // A claim lets the floor earn again from 0; the fraction is dropped.
  timer->SetNumCoin(0, 9.99);
  EXPECT_EQ(timer->GetNumCoins(0), 9);
  EXPECT_EQ(timer->Claim(0, {}), 9);
  EXPECT_EQ(data->Coin(), 9);
  EXPECT_TRUE(t->log().Contains("floors: floor 0 claim 9 coins"));
  RunFor(10);
  EXPECT_NEAR(Pool(0), 1, 1e-3);

  // A character bought now earns from the next frame.
  floors->UnlockCharacter(0, 1);
  EXPECT_NEAR(floors->Data.floors[0].coinSpeed, 0.3, 1e-3);
  RunFor(10);
  EXPECT_NEAR(Pool(0), 4, 1e-3);
}

TEST_F(FloorTimerTest, TheBackgroundEarnsAsAClosedAppDoes) {
  Owned(0, {0}, 0);
  timer->Init();
  RunFor(10);
  t->app().SendApplicationPause(true);
  const int64_t paused = Now();
  t->StepSeconds(5);  // frames while paused add nothing
  engine::Clock::Advance(600);
  EXPECT_NEAR(Pool(0), 1, 1e-3);
  EXPECT_EQ(floors->Data.floors[0].characters[0].lastTime, paused);
  EXPECT_NEAR(floors->Data.floors[0].coin, 1, 1e-3);
  // A write while paused keeps the pause stamp.
  floors->GetData();
  EXPECT_EQ(floors->Data.floors[0].characters[0].lastTime, paused);

  t->app().SendApplicationPause(false);
  EXPECT_NEAR(Pool(0), 61, 1e-3);
  EXPECT_TRUE(
      t->log().Contains("floors: floor 0 resumed +60.0 coins after 600 s in the background"));
  EXPECT_EQ(floors->Data.floors[0].characters[0].lastTime, Now());
  // Resuming twice counts nothing twice.
  t->app().SendApplicationPause(false);
  EXPECT_NEAR(Pool(0), 61, 1e-3);
}

TEST_F(FloorTimerTest, EveryWriteCarriesThePoolWithTheMomentItHoldsEarningsUpTo) {
  Owned(0, {0}, 0);
  timer->Init();
  RunFor(100);
  floors->GetData();
  EXPECT_NEAR(floors->Data.floors[0].coin, 10, 1e-3);
  EXPECT_EQ(floors->Data.floors[0].characters[0].lastTime, Now());
}

TEST_F(FloorTimerTest, FileTimesAreInstantsAcrossADaylightSavingChange) {
  const char* oldTz = std::getenv("TZ");
  const std::string keep = oldTz ? oldTz : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // Saved at 01:30 local time; the clocks go forward at 02:00; restored at 04:30 local time,
  // two hours later.
  engine::Clock::SetFixedUtc(
      engine::DateTime::FromCivil(2024, 3, 31, 0, 30, 0, engine::DateTimeKind::Utc));
  Owned(1, {0}, 0);
  engine::Clock::Advance(2 * kHour);
  timer->Init();
  EXPECT_NEAR(Pool(1), 720, 1e-3);
  if (oldTz)
    setenv("TZ", keep.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace floortest
