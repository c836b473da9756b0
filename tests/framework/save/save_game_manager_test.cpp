#include <gtest/gtest.h>

#include <memory>
#include <system_error>

#include "engine/platform/platform.h"
#include "engine/testing/harness.h"
#include "framework/save/save_file_system.h"
#include "framework/save/save_game_manager.h"
#include "framework/utility/utility.h"
#include "save_test_support.h"

namespace {

using savetest::Record;
using savetest::Scrambled;
using ZelkFramework::SaveFileSource;
using ZelkFramework::SaveFileSystem;
using ZelkFramework::SaveGameManager;
using ZelkFramework::SaveGameOptions;

constexpr const char* kKey = "device-1234";
const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;
const std::string kBackup = std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME;

// Real files, with any step of a write made to fail, and every write step counted.
class FaultyFiles : public SaveFileSystem {
 public:
  enum class Step { None, Write, Fsync, RenameToMain, RenameToBackup };
  Step failAt = Step::None;
  int writes = 0;
  int renames = 0;

  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    ++renames;
    bool toBackup = to.filename().string().front() == '_';
    if ((failAt == Step::RenameToBackup && toBackup) || (failAt == Step::RenameToMain && !toBackup))
      throw std::system_error(EIO, std::generic_category(), "rename failed");
    SaveFileSystem::Rename(from, to);
  }

 protected:
  void WriteBytes(int fd, std::span<const uint8_t> bytes) override {
    ++writes;
    if (failAt == Step::Write) {
      // Half the bytes reach the file before the disk gives out.
      SaveFileSystem::WriteBytes(fd, bytes.first(bytes.size() / 2));
      throw std::system_error(ENOSPC, std::generic_category(), "write failed");
    }
    SaveFileSystem::WriteBytes(fd, bytes);
  }
  void Sync(int fd) override {
    if (failAt == Step::Fsync)
      throw std::system_error(EIO, std::generic_category(), "fsync failed");
    SaveFileSystem::Sync(fd);
  }
};

class SaveStorage : public ::testing::Test {
 protected:
  engine::testing::TempDir folder;
  engine::testing::LogCapture log;
  std::shared_ptr<FaultyFiles> files = std::make_shared<FaultyFiles>();
  Record game, ads;

  std::unique_ptr<SaveGameManager> Manager(const std::string& key = kKey) {
    auto m = std::make_unique<SaveGameManager>(SaveGameOptions{folder.path(), key, files});
    m->RegisterMandatoryData("GameDataSave", &game);
    m->RegisterMandatoryData("ads", &ads);
    return m;
  }
  std::filesystem::path Path(const std::string& name) const { return folder.path() / name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  // The coins a fresh manager reads back for "GameDataSave".
  int LoadedCoins(const std::string& key = kKey) {
    Record fresh;
    SaveGameManager m(SaveGameOptions{folder.path(), key, nullptr});
    m.RegisterMandatoryData("GameDataSave", &fresh);
    m.Load(true, true, true);
    return fresh.state.coins;
  }
  void SaveCoins(int coins, bool hasBackup = true) {
    auto m = Manager();
    game.Change(coins);
    m->Save(true, true, hasBackup);
  }
};

TEST_F(SaveStorage, FileIsTheScrambledRecordDictionary) {
  auto m = Manager();
  game.state = {5, "x\"y"};
  game.changed = true;
  m->Save(true, true, true);

  std::vector<uint8_t> bytes = savetest::ReadBytes(Path(kMain));
  std::string key = kKey;
  std::string plain;
  for (size_t i = 0; i < bytes.size(); ++i)
    plain += static_cast<char>(bytes[i] ^ key[i % key.size()]);
  EXPECT_EQ(plain,
            R"({"_keys":["GameDataSave","ads"],"_values":["{\"coins\":5,\"name\":\"x\\\"y\"}",)"
            R"("{\"coins\":0,\"name\":\"new\"}"]})");
  EXPECT_FALSE(game.changed);
  EXPECT_FALSE(Exists(kBackup));  // nothing to rotate on the first write
  EXPECT_FALSE(Exists(kMain + ".tmp"));
  EXPECT_FALSE(Exists(SaveGameManager::OPTIONAL_SAVE_NAME));  // empty registry, never written
}

TEST(SaveScramble, KeyPositionWrapsAtKeyLength) {
  std::vector<uint8_t> data(5, 0);
  SaveGameManager::Scramble(data, "abc");
  EXPECT_EQ(data, (std::vector<uint8_t>{'a', 'b', 'c', 'a', 'b'}));
  SaveGameManager::Scramble(data, "abc");
  EXPECT_EQ(data, std::vector<uint8_t>(5, 0));
}

TEST_F(SaveStorage, FirstRunGivesDefaultsAndWritesNothingUntilAChange) {
  auto m = Manager();
  m->Load(true, true, true);
  EXPECT_EQ(game.received, std::vector<std::string>{""});
  EXPECT_EQ(ads.received, std::vector<std::string>{""});
  EXPECT_EQ(game.notified, 1);
  EXPECT_EQ(m->LastMandatorySource(), SaveFileSource::None);

  m->Save(true, true, true);
  EXPECT_EQ(files->writes + files->renames, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  ads.Change(3);
  m->Save(true, true, true);
  EXPECT_TRUE(Exists(kMain));
}

TEST_F(SaveStorage, UnchangedRecordsTouchNoFile) {
  SaveCoins(1);
  auto before = savetest::ReadBytes(Path(kMain));
  files->writes = files->renames = 0;
  auto m = Manager();
  m->Save(true, true, true);
  m->Save(true, false, false);
  EXPECT_EQ(files->writes + files->renames, 0);
  EXPECT_EQ(savetest::ReadBytes(Path(kMain)), before);
  EXPECT_FALSE(Exists(kBackup));
}

TEST_F(SaveStorage, RotationKeepsThePreviousFileAsBackup) {
  SaveCoins(1);
  auto first = savetest::ReadBytes(Path(kMain));
  SaveCoins(2);
  EXPECT_EQ(savetest::ReadBytes(Path(kBackup)), first);
  EXPECT_EQ(LoadedCoins(), 2);

  // Without rotation only the main file changes.
  SaveCoins(3, false);
  EXPECT_EQ(savetest::ReadBytes(Path(kBackup)), first);
  EXPECT_EQ(LoadedCoins(), 3);
}

struct LoadCase {
  const char* name;
  enum Main { Missing, Good, Corrupt, Truncated, Empty, NoKeys, OtherDevice } main;
  enum Backup { NoBackup, GoodBackup, OtherDeviceBackup } backup;
  SaveFileSource source;
  int coins;
};

class SaveLoadCases : public SaveStorage, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(SaveLoadCases, LoadsFromTheFirstGoodFile) {
  const LoadCase& c = GetParam();
  const std::string mainText = R"({"_keys":["GameDataSave"],"_values":["{\"coins\":2}"]})";
  const std::string backupText = R"({"_keys":["GameDataSave"],"_values":["{\"coins\":1}"]})";
  switch (c.main) {
    case LoadCase::Missing:
      break;
    case LoadCase::Good:
      savetest::WriteBytes(Path(kMain), Scrambled(mainText, kKey));
      break;
    case LoadCase::Corrupt:
      savetest::WriteBytes(Path(kMain), {0x13, 0x37, 0x00, 0xff, 0x42});
      break;
    case LoadCase::Truncated:
      savetest::WriteBytes(Path(kMain), Scrambled(mainText.substr(0, mainText.size() / 2), kKey));
      break;
    case LoadCase::Empty:
      savetest::WriteBytes(Path(kMain), {});
      break;
    case LoadCase::NoKeys:
      savetest::WriteBytes(Path(kMain), Scrambled(R"({"coins":2})", kKey));
      break;
    case LoadCase::OtherDevice:
      savetest::WriteBytes(Path(kMain), Scrambled(mainText, "other-device"));
      break;
  }
  if (c.backup == LoadCase::GoodBackup)
    savetest::WriteBytes(Path(kBackup), Scrambled(backupText, kKey));
  if (c.backup == LoadCase::OtherDeviceBackup)
    savetest::WriteBytes(Path(kBackup), Scrambled(backupText, "other-device"));

  auto m = Manager();
  m->Load(true, true, true);
  EXPECT_EQ(m->LastMandatorySource(), c.source);
  // The log says which file was used.
  if (c.source == SaveFileSource::Main) {
    EXPECT_EQ(log.Count(spdlog::level::info, "loaded " + kMain + " from"), 1);
  } else if (c.source == SaveFileSource::Backup) {
    EXPECT_EQ(log.Count(spdlog::level::warn, "from the backup"), 1);
  } else if (c.main != LoadCase::Missing) {
    EXPECT_EQ(log.Count(spdlog::level::err, "start from their defaults"), 1);
  }
  EXPECT_EQ(game.state.coins, c.coins);
  ASSERT_EQ(game.received.size(), 1u);
  EXPECT_EQ(game.received[0].empty(), c.source == SaveFileSource::None);
  EXPECT_EQ(ads.received, std::vector<std::string>{""});  // absent from every file
  EXPECT_EQ(game.notified, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveLoadCases,
    ::testing::Values(
        LoadCase{"Nothing", LoadCase::Missing, LoadCase::NoBackup, SaveFileSource::None, 0},
        LoadCase{"MainWins", LoadCase::Good, LoadCase::GoodBackup, SaveFileSource::Main, 2},
        LoadCase{"MainMissing", LoadCase::Missing, LoadCase::GoodBackup, SaveFileSource::Backup, 1},
        LoadCase{"MainCorrupt", LoadCase::Corrupt, LoadCase::GoodBackup, SaveFileSource::Backup, 1},
        LoadCase{"MainTruncated", LoadCase::Truncated, LoadCase::GoodBackup, SaveFileSource::Backup,
                 1},
        LoadCase{"MainEmpty", LoadCase::Empty, LoadCase::GoodBackup, SaveFileSource::Backup, 1},
        LoadCase{"MainWithoutKeys", LoadCase::NoKeys, LoadCase::GoodBackup, SaveFileSource::Backup,
                 1},
        LoadCase{"CorruptNoBackup", LoadCase::Corrupt, LoadCase::NoBackup, SaveFileSource::None, 0},
        LoadCase{"OtherDevice", LoadCase::OtherDevice, LoadCase::OtherDeviceBackup,
                 SaveFileSource::None, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStorage, NamesAreMatchedByKeyAndMissingValuesGiveEmptyText) {
  // "ghost" is not registered; "ads" has no value at its index; a later duplicate wins.
  const std::string text = R"({"_keys":["ghost","GameDataSave","GameDataSave","ads"],)"
                           R"("_values":["{\"coins\":9}","{\"coins\":4}","{\"coins\":6}"]})";
  savetest::WriteBytes(Path(kMain), Scrambled(text, kKey));
  Record third;
  auto m = Manager();
  m->RegisterMandatoryData("MissionManager", &third);
  m->Load(true, false, false);
  EXPECT_EQ(game.received, std::vector<std::string>{R"({"coins":6})"});
  EXPECT_EQ(ads.received, std::vector<std::string>{""});
  EXPECT_EQ(third.received, std::vector<std::string>{""});
  EXPECT_EQ(game.notified, 0);  // no notification asked
}

TEST_F(SaveStorage, RegisteringANameAgainReplacesItInPlace) {
  Record replacement;
  auto m = Manager();
  m->RegisterMandatoryData("GameDataSave", &replacement);
  ASSERT_EQ(m->mMandatory.size(), 2u);
  EXPECT_EQ(m->mMandatory.begin()->first, "GameDataSave");
  EXPECT_EQ(m->mMandatory.begin()->second, &replacement);
}

TEST_F(SaveStorage, DamagedMainIsNeverRotatedOverTheBackup) {
  SaveCoins(1);
  SaveCoins(2);
  savetest::WriteBytes(Path(kMain), {1, 2, 3});
  auto good = savetest::ReadBytes(Path(kBackup));

  auto m = Manager();
  m->Load(true, true, true);
  EXPECT_EQ(game.state.coins, 1);
  game.Change(5);
  m->Save(true, true, true);
  EXPECT_EQ(savetest::ReadBytes(Path(kBackup)), good);
  EXPECT_EQ(LoadedCoins(), 5);
}

std::string StepName(const ::testing::TestParamInfo<FaultyFiles::Step>& info) {
  static const char* const names[] = {"None", "Write", "Fsync", "RenameToMain", "RenameToBackup"};
  return names[static_cast<int>(info.param)];
}

class SaveWriteFailure : public SaveStorage,
                         public ::testing::WithParamInterface<FaultyFiles::Step> {};

TEST_P(SaveWriteFailure, KeepsTheOldFileAndTheChangedFlags) {
  SaveCoins(1);
  SaveCoins(2);
  auto m = Manager();
  files->failAt = GetParam();
  game.Change(3);
  log.Clear();
  m->Save(true, true, true);

  EXPECT_TRUE(game.changed);
  EXPECT_EQ(log.Count(spdlog::level::err, "writing"), 1);
  EXPECT_FALSE(Exists(kMain + ".tmp"));
  // Whatever step failed, the next load finds the last complete save.
  EXPECT_EQ(LoadedCoins(), 2);

  files->failAt = FaultyFiles::Step::None;
  m->Save(true, true, true);
  EXPECT_FALSE(game.changed);
  EXPECT_EQ(LoadedCoins(), 3);
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveWriteFailure,
                         ::testing::Values(FaultyFiles::Step::Write, FaultyFiles::Step::Fsync,
                                           FaultyFiles::Step::RenameToBackup,
                                           FaultyFiles::Step::RenameToMain),
                         StepName);

TEST_F(SaveStorage, ARecordThatCannotSerialiseKeepsItsSavedStateAndFlag) {
  ads.state.coins = 7;
  SaveCoins(1);  // both records on disk
  auto m = Manager();
  m->Load(true, false, false);
  ads.throwOnGet = true;
  ads.changed = true;
  game.Change(2);
  m->Save(true, true, true);

  EXPECT_FALSE(game.changed);
  EXPECT_TRUE(ads.changed);  // tried again at the next save
  Record freshGame, freshAds;
  SaveGameManager reader(SaveGameOptions{folder.path(), kKey, nullptr});
  reader.RegisterMandatoryData("GameDataSave", &freshGame);
  reader.RegisterMandatoryData("ads", &freshAds);
  reader.Load(true, false, false);
  EXPECT_EQ(freshGame.state.coins, 2);
  EXPECT_EQ(freshAds.state.coins, 7);
}

TEST_F(SaveStorage, ARecordThatFailsToLoadStartsFromDefaultsAlone) {
  ads.state.coins = 7;
  SaveCoins(4);
  game.throwOnSet = true;
  ads.throwOnNotify = true;
  auto m = Manager();
  m->Load(true, true, true);
  EXPECT_EQ(game.received, (std::vector<std::string>{R"({"coins":4,"name":"new"})", ""}));
  EXPECT_EQ(game.state.coins, 0);
  EXPECT_EQ(game.notified, 1);
  // The one whose finishing step failed was reset and finished again.
  EXPECT_EQ(ads.received.size(), 2u);
  EXPECT_EQ(ads.notified, 2);
}

TEST_F(SaveStorage, EmptyDeviceIdFallsBackToAFixedKey) {
  auto m = Manager("");
  game.Change(8);
  m->Save(true, true, true);
  EXPECT_GE(log.Count(spdlog::level::err, "device id is empty"), 1);
  auto bytes = savetest::ReadBytes(Path(kMain));
  SaveGameManager::Scramble(bytes, SaveGameManager::kFallbackKey);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), R"({"_keys":)");
  EXPECT_EQ(LoadedCoins(""), 8);
}

TEST(SaveGameManagerDefaults, SavesInTheDataFolderKeyedByTheDeviceId) {
  engine::testing::TestApp t;
  ZelkFramework::Utility::ResetCaches();
  Record game;
  SaveGameManager m;
  m.RegisterMandatoryData("GameDataSave", &game);
  game.Change(11);
  m.Save(true, true, true);
  auto bytes = savetest::ReadBytes(t.dataDir() / kMain);
  ASSERT_FALSE(bytes.empty());
  SaveGameManager::Scramble(bytes, engine::Platform::DeviceId());
  EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(R"(\"coins\":11)"), std::string::npos);
  ZelkFramework::Utility::ResetCaches();
}

TEST_F(SaveStorage, HelpersNobodyCallsStillWork) {
  auto m = Manager();
  std::string b64 = m->StringToEncryptBase64("héllo, save");
  EXPECT_EQ(m->EncryptBase64ToString(b64), "héllo, save");
  EXPECT_EQ(m->EncryptBase64ToString("not base64!"), "");

  std::vector<uint8_t> data;
  EXPECT_FALSE(m->LoadFromFile(kMain, data));
  SaveCoins(1);
  SaveCoins(2);
  std::filesystem::remove(Path(kMain));
  ASSERT_TRUE(m->LoadFromFile(kMain, data));  // falls back to the backup
  EXPECT_NE(std::string(data.begin(), data.end()).find(R"(\"coins\":1)"), std::string::npos);

  EXPECT_TRUE(m->DeleteSave(kMain));
  EXPECT_FALSE(Exists(kBackup));
  m->DeleteAll();
  EXPECT_TRUE(m->mMandatory.empty());
}

}  // namespace
