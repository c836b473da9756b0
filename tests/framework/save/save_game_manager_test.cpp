/*
 * Runs saves against a real temporary folder: registered records become one JSON text of keys and
 * values, which is scrambled with a key and written with a checksum beside it, the previous file
 * staying as a backup. The fixture's managers share one folder, one file system that can be told
 * to fail, and two records whose state outlives any single manager. A typical test changes a
 * record, calls Save and then Flush, because the write may still be pending when Save returns, and
 * only then looks at files, flags or the log. Reading back goes through a fresh manager, so it
 * proves what is on disk rather than what is in memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

#include "engine/platform/notice.h"
#include "engine/platform/platform.h"
#include "engine/testing/harness.h"
#include "framework/save/save_file_system.h"
#include "framework/save/save_format.h"
#include "framework/save/save_game_manager.h"
#include "framework/utility/utility.h"
#include "save_test_support.h"

namespace {

using savetest::FaultyFiles;
using savetest::Record;
using savetest::Scrambled;
using ZelkFramework::SaveFileSource;
using ZelkFramework::SaveGameManager;
using ZelkFramework::SaveGameOptions;

constexpr const char* kKey = "device-1234";
const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;
// FaultyFiles::Rename tells a backup from a main file by this same leading underscore, so the main
// name itself must not begin with one.
const std::string kBackup = std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME;

class SaveStorage : public ::testing::Test {
 protected:
  engine::testing::TempDir folder;
  engine::testing::LogCapture log;
  // Handed to each manager from Manager(), so the step counter and failAt carry over from one
  // manager to the next; a test that counts steps resets the counter itself.
  std::shared_ptr<FaultyFiles> files = std::make_shared<FaultyFiles>();
  // Registered by raw pointer, so they must outlive the managers, which are locals of the test
  // bodies.
  Record game, ads;

  // Registration order is also the order of the entries in the file: "GameDataSave", then "ads".
  // Nothing is loaded here; a test that needs loaded state calls Load itself.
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
    // The null file system keeps this read away from FaultyFiles, so it neither moves the step
    // counter nor meets failAt. When no save can be read the result is 0, because SetData with an
    // empty text resets the record.
    Record fresh;
    SaveGameManager m(SaveGameOptions{folder.path(), key, nullptr});
    m.RegisterMandatoryData("GameDataSave", &fresh);
    m.Load(true, true, true);
    return fresh.state.coins;
  }
  // Uses a new manager that has not loaded anything, and the file also takes in whatever "ads"
  // holds at that moment. Flush makes the file complete before this returns.
  void SaveCoins(int coins, bool hasBackup = true) {
    auto m = Manager();
    game.Change(coins);
    m->Save(true, true, hasBackup);
    m->Flush();
  }
  // The checksum file beside `name` holds the checksum of its bytes.
  bool SumHolds(const std::string& name) const {
    // A missing checksum file reads as empty text, which does not match, so this also proves that
    // the file exists.
    auto sum = savetest::ReadBytes(Path(name + ".sum"));
    return std::string(sum.begin(), sum.end()) ==
           ZelkFramework::save_format::Checksum(savetest::ReadBytes(Path(name)));
  }
};

TEST_F(SaveStorage, FileIsTheScrambledRecordDictionaryWithItsChecksumBeside) {
  auto m = Manager();
  // The quote in the name shows the double escaping: x"y becomes x\"y in the record's own JSON,
  // and x\\\"y once that JSON is stored as a string in the outer one. Assigning the state raises
  // no changed flag, hence the Change call after it.
  game.state = {5, "x\"y"};
  game.Change(5);
  m->Save(true, true, true);
  m->Flush();

  EXPECT_EQ(savetest::Unscrambled(savetest::ReadBytes(Path(kMain)), kKey),
            R"({"_keys":["GameDataSave","ads"],"_values":["{\"coins\":5,\"name\":\"x\\\"y\"}",)"
            R"("{\"coins\":0,\"name\":\"new\"}"]})");
  EXPECT_TRUE(SumHolds(kMain));
  auto sum = savetest::ReadBytes(Path(kMain + ".sum"));
  EXPECT_EQ(std::string(sum.begin(), sum.begin() + 7), "sha256 ");
  EXPECT_FALSE(game.DataChanged());
  EXPECT_FALSE(Exists(kBackup));  // nothing to rotate on the first write
  // Only the file and its checksum: no temporary files are left.
  int entries = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 2);
}

TEST(SaveScramble, KeyPositionWrapsAtKeyLength) {
  // Zero bytes make the key itself visible: with "abc" over five bytes, positions 3 and 4 start
  // again at 'a' and 'b'.
  std::vector<uint8_t> data(5, 0);
  SaveGameManager::Scramble(data, "abc");
  EXPECT_EQ(data, (std::vector<uint8_t>{'a', 'b', 'c', 'a', 'b'}));
  // A second pass with the same key restores the input, which is why Scrambled and Unscrambled can
  // both call this one function.
  SaveGameManager::Scramble(data, "abc");
  EXPECT_EQ(data, std::vector<uint8_t>(5, 0));
}

TEST_F(SaveStorage, FirstRunGivesDefaultsAndWritesNothingUntilAChange) {
  auto m = Manager();
  m->Load(true, true, true);
  // A record is called even when there is no file: one empty text tells it to start from its
  // defaults.
  EXPECT_EQ(game.received, std::vector<std::string>{""});
  EXPECT_EQ(ads.received, std::vector<std::string>{""});
  EXPECT_EQ(game.notified, 1);
  EXPECT_EQ(m->LastMandatorySource(), SaveFileSource::None);

  // Loading defaults leaves the changed flags down, so this save has nothing to do and not one
  // mutating step is counted.
  m->Save(true, true, true);
  m->Flush();
  EXPECT_EQ(files->steps, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  // One changed record is enough to write the whole file.
  ads.Change(3);
  m->Save(true, true, true);
  m->Flush();
  EXPECT_TRUE(Exists(kMain));
}

TEST_F(SaveStorage, UnchangedRecordsTouchNoFile) {
  SaveCoins(1);
  auto before = savetest::ReadBytes(Path(kMain));
  // The setup save has already moved the counter, and its success has cleared both changed flags.
  files->steps = 0;
  auto m = Manager();
  m->Save(true, true, true);
  m->Save(true, false, false);
  m->Flush();
  EXPECT_EQ(files->steps, 0);
  EXPECT_EQ(savetest::ReadBytes(Path(kMain)), before);
  EXPECT_FALSE(Exists(kBackup));
}

TEST_F(SaveStorage, RotationKeepsThePreviousFileAsBackupAndTheMainFileAtEveryStep) {
  SaveCoins(1);
  auto first = savetest::ReadBytes(Path(kMain));
  // The main file is never missing while a rotating save runs.
  int missing = 0;
  // The hook runs on the writing thread before each mutating step, so it would catch even a short
  // gap between moving the old file away and putting the new one in place.
  files->beforeStep = [&](const char*) {
    if (!std::filesystem::exists(Path(kMain))) ++missing;
  };
  SaveCoins(2);
  // The hook refers to a local variable and would also run in the later saves, so it is removed
  // once the rotating save has been flushed.
  files->beforeStep = nullptr;
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(savetest::ReadBytes(Path(kBackup)), first);
  EXPECT_TRUE(SumHolds(kBackup));
  EXPECT_TRUE(SumHolds(kMain));
  EXPECT_EQ(LoadedCoins(), 2);

  // Without rotation only the main file changes.
  SaveCoins(3, false);
  // The backup still holds 1, not 2: a save without rotation overwrites the main file and leaves
  // the backup one step further behind.
  EXPECT_EQ(savetest::ReadBytes(Path(kBackup)), first);
  EXPECT_EQ(LoadedCoins(), 3);
}

TEST_F(SaveStorage, TheLoadedStateDecidesTheRotationWithoutReadingTheOldFile) {
  SaveCoins(1);
  SaveCoins(2);
  auto m = Manager();
  m->Load(true, true, true);
  // Damage that only a re-read would see: the manager knows what it loaded.
  savetest::WriteBytes(Path(kMain), {1, 2, 3});
  // The save after the damage rotates the three bad bytes into the backup, which shows that the
  // main file was judged by the earlier load and not read again.
  game.Change(3);
  m->Save(true, true, true);
  m->Flush();
  EXPECT_EQ(savetest::ReadBytes(Path(kBackup)), std::vector<uint8_t>({1, 2, 3}));
  EXPECT_EQ(LoadedCoins(), 3);
}

TEST_F(SaveStorage, NamesAreMatchedByKeyAndMissingValuesGiveEmptyText) {
  // "ghost" is not registered; "ads" has no value at its index; a later duplicate wins.
  const std::string text = R"({"_keys":["ghost","GameDataSave","GameDataSave","ads"],)"
                           R"("_values":["{\"coins\":9}","{\"coins\":4}","{\"coins\":6}"]})";
  // No checksum file is written beside this one, and the load still accepts it.
  savetest::WriteBytes(Path(kMain), Scrambled(text, kKey));
  Record third;
  auto m = Manager();
  // This name is absent from the file altogether, and gets the same empty text as "ads", whose key
  // has no value.
  m->RegisterMandatoryData("MissionManager", &third);
  m->Load(true, false, false);
  EXPECT_EQ(game.received, std::vector<std::string>{R"({"coins":6})"});
  EXPECT_EQ(ads.received, std::vector<std::string>{""});
  EXPECT_EQ(third.received, std::vector<std::string>{""});
  EXPECT_EQ(game.notified, 0);  // no notification asked
}

// The new pointer takes over the old entry: there are still two, and "GameDataSave" stays ahead of
// "ads".
TEST_F(SaveStorage, RegisteringANameAgainReplacesItInPlace) {
  Record replacement;
  auto m = Manager();
  m->RegisterMandatoryData("GameDataSave", &replacement);
  ASSERT_EQ(m->mMandatory.size(), 2u);
  EXPECT_EQ(m->mMandatory.begin()->first, "GameDataSave");
  EXPECT_EQ(m->mMandatory.begin()->second, &replacement);
}

std::string StepName(const ::testing::TestParamInfo<FaultyFiles::Step>& info) {
  // Indexed by the enum's value, so the names must keep the enum's order and reach every step in
  // the value list below. RenameMainChecksum has no name here and is not in that list.
  static const char* const names[] = {"None",         "Write",          "Fsync",
                                      "RenameToMain", "RenameToBackup", "Link"};
  return names[static_cast<int>(info.param)];
}

class SaveWriteFailure : public SaveStorage,
                         public ::testing::WithParamInterface<FaultyFiles::Step> {};

TEST_P(SaveWriteFailure, KeepsTheOldFileAndTheChangedFlags) {
  // Two saves leave 2 in the main file and 1 in the backup, so the value read later tells which
  // file it came from.
  SaveCoins(1);
  SaveCoins(2);
  auto m = Manager();
  m->Load(true, true, true);
  // Set only after the setup saves and the load, which have to succeed.
  files->failAt = GetParam();
  game.Change(3);
  log.Clear();
  m->Save(true, true, true);
  m->Flush();

  const bool rotationOnly =
      GetParam() == FaultyFiles::Step::RenameToBackup || GetParam() == FaultyFiles::Step::Link;
  if (rotationOnly) {
    // A rotation that cannot happen is skipped; the save itself goes on.
    EXPECT_FALSE(game.DataChanged());
    EXPECT_EQ(log.Count(spdlog::level::warn, "backup was not rotated"), 1);
    EXPECT_EQ(LoadedCoins(), 3);
    return;
  }
  EXPECT_TRUE(game.DataChanged());
  EXPECT_EQ(log.Count(spdlog::level::err, "writing failed"), 1);
  EXPECT_TRUE(m->CannotSave());
  EXPECT_FALSE(Exists(kMain + ".tmp"));
  // Whatever step failed, the next load finds the last complete save.
  EXPECT_EQ(LoadedCoins(), 2);

  // No new Change is needed: the flag left up by the failed write is what makes this save write
  // again.
  files->failAt = FaultyFiles::Step::None;
  m->Save(true, true, true);
  m->Flush();
  EXPECT_FALSE(game.DataChanged());
  EXPECT_FALSE(m->CannotSave());
  EXPECT_EQ(log.Count(spdlog::level::info, "works again"), 1);
  EXPECT_EQ(LoadedCoins(), 3);
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveWriteFailure,
                         ::testing::Values(FaultyFiles::Step::Write, FaultyFiles::Step::Fsync,
                                           FaultyFiles::Step::RenameToBackup,
                                           FaultyFiles::Step::RenameToMain,
                                           FaultyFiles::Step::Link),
                         StepName);

TEST_F(SaveStorage, ASaveThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
  std::vector<std::string> shown;
  engine::Notice::SetPresenter(
      [&](const std::string& title, const std::string&) { shown.push_back(title); });
  auto m = Manager();
  m->Load(true, true, true);
  // Made after the load, so the load still sees an empty folder. The failure is a real one here,
  // without failAt.
  std::filesystem::create_directory(Path(kMain));  // a folder where the file belongs
  for (int coins = 1; coins <= 3; ++coins) {
    game.Change(coins);
    m->Save(true, true, true);
    // Flushing each time makes three separate attempts; saves left waiting could be merged into
    // one. The first gives the error and the notice, the other two give the two warnings.
    m->Flush();
  }
  // The presenter holds a reference to the local list, so it must be taken out before the test
  // returns.
  engine::Notice::SetPresenter(nullptr);
  EXPECT_TRUE(m->CannotSave());
  EXPECT_TRUE(game.DataChanged());
  EXPECT_EQ(shown, std::vector<std::string>{"Progress cannot be saved"});
  // One error line and the notice name the blocked path; the repeats are warnings.
  EXPECT_EQ(log.Count(spdlog::level::err, "is not a file"), 2);
  EXPECT_EQ(log.Count(spdlog::level::warn, "failed again"), 2);
}

TEST_F(SaveStorage, ARecordThatCannotSerialiseKeepsItsSavedStateAndFlag) {
  // Set without raising the flag; the 7 reaches the disk because the change to the other record
  // writes both.
  ads.state.coins = 7;
  SaveCoins(1);  // both records on disk
  auto m = Manager();
  // The 7 expected at the end can only come from saved text, since by then the record holds 8 and
  // its GetData throws.
  m->Load(true, false, false);
  ads.throwOnGet = true;
  ads.Change(8);
  game.Change(2);
  m->Save(true, true, true);
  m->Flush();

  EXPECT_FALSE(game.DataChanged());
  EXPECT_TRUE(ads.DataChanged());  // tried again at the next save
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
  // This throws once, after the text was accepted, so "ads" gets a second, empty text and a second
  // notification. "GameDataSave" fails earlier, in SetData, and is therefore notified just once.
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
  m->Flush();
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
  // With no options given, the folder and the key come from the running app, so the TestApp has to
  // exist first.
  SaveGameManager m;
  m.RegisterMandatoryData("GameDataSave", &game);
  game.Change(11);
  m.Save(true, true, true);
  m.Flush();
  auto bytes = savetest::ReadBytes(t.dataDir() / kMain);
  ASSERT_FALSE(bytes.empty());
  SaveGameManager::Scramble(bytes, engine::Platform::DeviceId());
  // The backslashes are part of the searched text, because each record sits as an escaped string
  // inside the outer JSON.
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
  // With the main file gone, only the backup from the second save is left, and it holds 1. The
  // bytes handed back are already unscrambled.
  std::filesystem::remove(Path(kMain));
  ASSERT_TRUE(m->LoadFromFile(kMain, data));  // falls back to the backup
  EXPECT_NE(std::string(data.begin(), data.end()).find(R"(\"coins\":1)"), std::string::npos);

  std::string text = R"({"_keys":[],"_values":[]})";
  // Takes plain bytes, scrambles them itself, and has the file in place on return, without a
  // Flush.
  EXPECT_TRUE(m->SaveToFile(kMain, std::vector<uint8_t>(text.begin(), text.end()), true));
  EXPECT_EQ(savetest::Unscrambled(savetest::ReadBytes(Path(kMain)), kKey), text);

  EXPECT_TRUE(m->DeleteSave(kMain));
  EXPECT_FALSE(Exists(kMain));
  EXPECT_FALSE(Exists(kBackup));
  EXPECT_FALSE(Exists(kMain + ".sum"));
  // Also drops the registrations, not just the files.
  m->DeleteAll();
  EXPECT_TRUE(m->mMandatory.empty());
}

}  // namespace
