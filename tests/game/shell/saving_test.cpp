// When the game writes the save file: the autosave every 5 s of game time and only when a
// record changed, the save on pause, the one quit save without backup rotation, and the
// first-open mark reaching the file.
#include "engine/core/object.h"
#include "game/data/game_data.h"
#include "shell_test_support.h"
#include "support/analytics_watch.h"

namespace shelltest {
namespace {

TEST_F(ShellTest, AutosaveWritesEveryFiveSecondsOfGameTimeOnlyWhenARecordChanged) {
  WriteReturningPlayer();
  Open();
  t->Step();
  ASSERT_TRUE(GameManager::IsInited());
  const double started = engine::Time::timeAsDouble();
  auto stamp = FileStamp(MainFile());
  auto stepTo = [&](double sinceStart) {
    t->StepSeconds(started + sinceStart - engine::Time::timeAsDouble());
  };

  // The loaded file lacked the "ads" record, so the first attempt has something to write.
  stepTo(4.95);
  EXPECT_EQ(FileStamp(MainFile()), stamp);
  stepTo(5.05);
  EXPECT_NE(FileStamp(MainFile()), stamp);
  EXPECT_EQ(Names(ReadSave(MainFile())), kRecordOrder());
  EXPECT_TRUE(fs::exists(BackupFile()));  // rotated

  stamp = FileStamp(MainFile());
  stepTo(10.05);
  EXPECT_EQ(FileStamp(MainFile()), stamp) << "nothing changed, nothing written";

  GameData::I()->AddCoin(5);
  stepTo(15.05);
  EXPECT_NE(FileStamp(MainFile()), stamp);
  EXPECT_EQ(PlayerRecord(MainFile()).Coin, 5);

  // Paused game time holds the autosave back.
  stamp = FileStamp(MainFile());
  engine::Time::SetTimeScale(0);
  GameData::I()->AddCoin(1);
  t->StepSeconds(12);
  EXPECT_EQ(FileStamp(MainFile()), stamp);
  engine::Time::SetTimeScale(1);
  t->StepSeconds(5.1);
  EXPECT_EQ(PlayerRecord(MainFile()).Coin, 6);
}

TEST_F(ShellTest, PauseSavesWhatChangedAndQuitSavesOnceWithoutRotatingTheBackup) {
  WriteReturningPlayer();
  Open();
  t->Step();
  auto* manager = engine::GameObject::FindObjectOfType<GameManager>();
  ASSERT_NE(manager, nullptr);

  GameData::I()->AddCoin(3);
  t->app().SendApplicationPause(true);
  EXPECT_EQ(PlayerRecord(MainFile()).Coin, 3);
  auto backup = FileStamp(BackupFile());
  EXPECT_NE(backup.first, 0u) << "the pause save rotates the backup";
  auto main = FileStamp(MainFile());
  t->app().SendApplicationPause(false);
  t->app().SendApplicationPause(true);
  EXPECT_EQ(FileStamp(MainFile()), main) << "nothing changed since the last pause";

  GameData::I()->AddCoin(4);
  t->app().SendApplicationQuit();  // already paused: straight to quit
  EXPECT_EQ(PlayerRecord(MainFile()).Coin, 7);
  EXPECT_EQ(FileStamp(BackupFile()), backup) << "the quit save keeps the backup";
  EXPECT_TRUE(manager->mSaveInInterrupt);

  main = FileStamp(MainFile());
  GameData::I()->AddCoin(1);
  manager->OnApplicationQuit();
  EXPECT_EQ(FileStamp(MainFile()), main) << "a second quit does not save again";
}

TEST_F(ShellTest, NothingIsWrittenBeforeTheSaveFileIsLoaded) {
  WriteReturningPlayer([](GameDataSave& d) { d.Coin = 40; });
  Open();
  auto before = FileStamp(MainFile());
  // Quit during the very first frame, before the start-up has loaded the records.
  t->app().SendApplicationQuit();
  EXPECT_EQ(FileStamp(MainFile()), before);
  EXPECT_EQ(PlayerRecord(MainFile()).Coin, 40);
}

TEST_F(ShellTest, ClearedFirstOpenMarkReachesTheFileWithTheNextSave) {
  for (bool firstOpen : {true, false}) {
    SCOPED_TRACE(firstOpen);
    WriteReturningPlayer([&](GameDataSave& d) { d.First_Open_Game = firstOpen; });
    Open();
    t->Step();
    testsupport::AnalyticsWatch analytics;
    // The first-open step waits for the analytics platform, which answers within a second.
    t->StepSeconds(1);
    EXPECT_FALSE(GameData::I()->FirstOpenGame());
    EXPECT_EQ(GameData::I()->DataChanged(), firstOpen);
    EXPECT_EQ(analytics.Count("FIRST_LAUNCH"), firstOpen ? 1 : 0);
    t->StepSeconds(5.1);
    EXPECT_FALSE(PlayerRecord(MainFile()).First_Open_Game);
    Reset();
  }
}

}  // namespace
}  // namespace shelltest
