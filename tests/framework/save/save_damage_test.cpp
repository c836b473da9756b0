// Damaged save files: what each kind of damage loads, and what the backup holds after the next
// rotating save.
#include <gtest/gtest.h>

#include <functional>

#include "engine/testing/harness.h"
#include "framework/save/save_format.h"
#include "framework/save/save_game_manager.h"
#include "save_test_support.h"

namespace {

using savetest::Record;
using ZelkFramework::SaveFileSource;
using ZelkFramework::SaveGameManager;
using ZelkFramework::SaveGameOptions;
namespace fs = std::filesystem;

constexpr const char* kKey = "device-1234";
const std::string kMain = SaveGameManager::MANDATORY_SAVE_NAME;
// The backup has the main file's name with an underscore in front; the checksum of either file
// adds ".sum" to its name.
const std::string kBackup = std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME;

// The saved files, which damage works on.
struct Files {
  fs::path folder;
  fs::path Path(const std::string& name) const { return folder / name; }
  std::string Plain(const std::string& name) const {
    return savetest::Unscrambled(savetest::ReadBytes(Path(name)), kKey);
  }
  // Leaves the checksum file alone, so after a change it no longer fits unless Resum or Unsum
  // follows.
  void SetPlain(const std::string& name, const std::string& text) const {
    savetest::WriteBytes(Path(name), savetest::Scrambled(text, kKey));
  }
  // Replaces the first `from` in the plain text of `name` (the checksum goes stale).
  void Edit(const std::string& name, const std::string& from, const std::string& to) const {
    std::string text = Plain(name);
    size_t at = text.find(from);
    // Without this check, a change in the save format would turn the damage into no damage at all.
    // A failure here leaves Edit but not the case that called it.
    ASSERT_NE(at, std::string::npos) << from;
    SetPlain(name, text.replace(at, from.size(), to));
  }
  // The checksum of `name` as a tool that rewrites the file would leave it.
  void Resum(const std::string& name) const {
    // The sum covers the scrambled bytes as they lie on disk, not the plain text.
    std::string sum = ZelkFramework::save_format::Checksum(savetest::ReadBytes(Path(name)));
    savetest::WriteBytes(Path(name + ".sum"), std::vector<uint8_t>(sum.begin(), sum.end()));
  }
  void Unsum(const std::string& name) const { fs::remove(Path(name + ".sum")); }
  void Truncate(const std::string& name) const {
    auto bytes = savetest::ReadBytes(Path(name));
    bytes.resize(bytes.size() / 2);
    savetest::WriteBytes(Path(name), bytes);
  }
};

// A rotating save makes the old main file the backup only if that file was loaded as sound;
// otherwise the older backup must stay as it is.
enum class Backup { Untouched, HoldsTheLoadedMain };

struct DamageCase {
  const char* name;
  std::function<void(const Files&)> damage;
  SaveFileSource source;
  int game, ads;  // what loads
  Backup after;   // what the backup holds after the next rotating save
};

class SaveDamage : public ::testing::TestWithParam<DamageCase> {};

// Writes two saves, damages the files, loads them as a new start would, then saves once more with
// rotation and looks at what became of the backup.
TEST_P(SaveDamage, LoadsWhatIsSoundAndKeepsTheBackupFromDamage) {
  const DamageCase& c = GetParam();
  engine::testing::TempDir folder;
  engine::testing::LogCapture log;
  Files files{folder.path()};
  Record game, ads;
  // A new manager stands for a new start of the game. The two records are shared, so before the
  // load they still hold 2 and 102, and the zeros expected in BothBad prove that Load clears them.
  auto manager = [&] {
    auto m = std::make_unique<SaveGameManager>(SaveGameOptions{folder.path(), kKey, nullptr});
    m->RegisterMandatoryData("GameDataSave", &game);
    m->RegisterMandatoryData("ads", &ads);
    return m;
  };
  // It takes two rounds to have both files: the first save becomes the backup when the second one
  // rotates.
  for (int n : {1, 2}) {  // main: 2 and 102; backup: 1 and 101
    auto m = manager();
    game.Change(n);
    ads.Change(100 + n);
    m->Save(true, true, true);
    m->Flush();
  }
  c.damage(files);
  // Both files are read after the damage and before the load, so the comparisons below are with
  // the damaged bytes.
  auto backupBefore = savetest::ReadBytes(files.Path(kBackup));
  auto mainBefore = savetest::ReadBytes(files.Path(kMain));

  auto m = manager();
  m->Load(true, true, true);
  EXPECT_EQ(m->LastMandatorySource(), c.source);
  EXPECT_EQ(game.state.coins, c.game);
  EXPECT_EQ(ads.state.coins, c.ads);
  // Damage is an expected event and must not be logged as critical, even when nothing can be
  // loaded.
  EXPECT_EQ(log.Count(spdlog::level::critical), 0);

  game.Change(9);
  m->Save(true, true, true);
  m->Flush();
  if (c.after == Backup::Untouched) {
    EXPECT_EQ(savetest::ReadBytes(files.Path(kBackup)), backupBefore) << "the backup was replaced";
  } else {
    EXPECT_EQ(savetest::ReadBytes(files.Path(kBackup)), mainBefore)
        << "the main file is the backup";
    // A checksum left from the earlier backup would make the newly rotated one look damaged at a
    // later start.
    auto sum = savetest::ReadBytes(files.Path(kBackup + ".sum"));
    EXPECT_EQ(std::string(sum.begin(), sum.end()), ZelkFramework::save_format::Checksum(mainBefore))
        << "the backup carries its own checksum";
  }
  // In FolderInTheWay a folder may still hold the main file's place, and then there is nothing to
  // read back.
  if (fs::is_regular_file(files.Path(kMain))) {
    Record again;
    SaveGameManager reader(SaveGameOptions{folder.path(), kKey, nullptr});
    reader.RegisterMandatoryData("GameDataSave", &again);
    reader.Load(true, true, true);
    EXPECT_EQ(again.state.coins, 9);
    EXPECT_EQ(reader.LastMandatorySource(), SaveFileSource::Main);
  }
}

// A record is stored as JSON text inside a JSON string, so its quotes are escaped in the file. The
// raw literal matches those backslashes as they stand.
const std::string kGameText = R"({\"coins\":2,)";

// The expected numbers tell where a record came from: 2 and 102 are the main file's, 1 and 101 the
// backup's, and 1 with 102 is a mix in which only the damaged record was replaced. The case names
// become part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDamage,
    ::testing::Values(
        DamageCase{"Sound", [](const Files&) {}, SaveFileSource::Main, 2, 102,
                   Backup::HoldsTheLoadedMain},
        // Damage inside one record, in a file whose checksum was rewritten or never existed.
        DamageCase{"RecordDoesNotParse",
                   [](const Files& f) {
                     // Putting z in place of the brace spoils the record's own text, while the
                     // file around it still parses.
                     f.Edit(kMain, kGameText, R"(z\"coins\":2,)");
                     // With a checksum that fits, the file as a whole is accepted and the damage
                     // shows up only when the record is read.
                     f.Resum(kMain);
                   },
                   SaveFileSource::Main, 1, 102, Backup::Untouched},
        DamageCase{"RecordIsAnArray",
                   [](const Files& f) {
                     // The text is still valid JSON, but an array cannot be a record.
                     f.Edit(kMain, R"("{\"coins\":2,\"name\":\"new\"}")", R"("[]")");
                     f.Unsum(kMain);
                   },
                   SaveFileSource::Main, 1, 102, Backup::Untouched},
        DamageCase{"NameIsNotText",
                   [](const Files& f) {
                     // The value is intact but has lost its name, so the main file has no such
                     // record and the backup supplies it.
                     f.Edit(kMain, R"("GameDataSave")", "7");
                     f.Unsum(kMain);
                   },
                   SaveFileSource::Main, 1, 102, Backup::Untouched},
        DamageCase{"ValueIsNotText",
                   [](const Files& f) {
                     // Here the value is an object itself and not a string that holds one.
                     f.Edit(kMain, R"("{\"coins\":2,\"name\":\"new\"}")", "{}");
                     f.Unsum(kMain);
                   },
                   SaveFileSource::Main, 1, 102, Backup::Untouched},
        // Damage the checksum catches: the whole backup is preferred.
        DamageCase{"BitFlipBreaksARecord",
                   [](const Files& f) { f.Edit(kMain, kGameText, R"(z\"coins\":2,)"); },
                   SaveFileSource::Backup, 1, 101, Backup::Untouched},
        DamageCase{"SilentBitFlip",
                   [](const Files& f) { f.Edit(kMain, R"(\"coins\":2)", R"(\"coins\":3)"); },
                   SaveFileSource::Backup, 1, 101, Backup::Untouched},
        DamageCase{"SilentFlipInBoth",
                   [](const Files& f) {
                     // Neither checksum fits now, so the backup is no better than the main file,
                     // and the main file's altered 3 is loaded. Such a file must still not replace
                     // the backup.
                     f.Edit(kMain, R"(\"coins\":2)", R"(\"coins\":3)");
                     f.Edit(kBackup, R"(\"coins\":1)", R"(\"coins\":0)");
                   },
                   SaveFileSource::Main, 3, 102, Backup::Untouched},
        DamageCase{"Truncated", [](const Files& f) { f.Truncate(kMain); }, SaveFileSource::Backup,
                   1, 101, Backup::Untouched},
        DamageCase{"MainMissing", [](const Files& f) { fs::remove(f.Path(kMain)); },
                   SaveFileSource::Backup, 1, 101, Backup::Untouched},
        DamageCase{"FolderInTheWay",
                   [](const Files& f) {
                     fs::remove(f.Path(kMain));
                     // The inner folder keeps this one from being empty, so a plain remove cannot
                     // clear it away.
                     fs::create_directories(f.Path(kMain) / "x");
                   },
                   SaveFileSource::Backup, 1, 101, Backup::Untouched},
        DamageCase{"HugeFile",
                   [](const Files& f) {
                     // 17 << 20 is 17825792 bytes, which are no save at all; the start must fall
                     // back to the backup.
                     savetest::WriteBytes(f.Path(kMain), std::vector<uint8_t>(17 << 20, 'x'));
                   },
                   SaveFileSource::Backup, 1, 101, Backup::Untouched},
        DamageCase{"BothBad",
                   [](const Files& f) {
                     // With nothing left to load, the records are empty and the source is None,
                     // yet the next save still leaves the damaged backup alone.
                     f.Truncate(kMain);
                     f.Truncate(kBackup);
                   },
                   SaveFileSource::None, 0, 0, Backup::Untouched},
        DamageCase{"BackupBadMainSound", [](const Files& f) { f.Truncate(kBackup); },
                   SaveFileSource::Main, 2, 102, Backup::HoldsTheLoadedMain},
        // Saves from before checksums, or written by a tool, load as they are.
        DamageCase{"NoChecksums",
                   [](const Files& f) {
                     // A missing checksum is not damage by itself: the main file wins and may
                     // become the backup, unlike in the cases above where a record in it is bad.
                     f.Unsum(kMain);
                     f.Unsum(kBackup);
                   },
                   SaveFileSource::Main, 2, 102, Backup::HoldsTheLoadedMain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveDamageLog, NamesTheRecordReadFromTheBackup) {
  engine::testing::TempDir folder;
  engine::testing::LogCapture log;
  Files files{folder.path()};
  Record game;
  for (int n : {1, 2}) {
    SaveGameManager m(SaveGameOptions{folder.path(), kKey, nullptr});
    m.RegisterMandatoryData("GameDataSave", &game);
    game.Change(n);
    m.Save(true, true, true);
    m.Flush();
  }
  files.Edit(kMain, R"("{\"coins\":2,\"name\":\"new\"}")", R"("[]")");
  // Without a fitting checksum the whole backup would be preferred, and there would be no single
  // record to name in the log.
  files.Resum(kMain);
  SaveGameManager m(SaveGameOptions{folder.path(), kKey, nullptr});
  m.RegisterMandatoryData("GameDataSave", &game);
  m.Load(true, true, true);
  EXPECT_EQ(log.Count(spdlog::level::warn,
                      "record 'GameDataSave' is damaged in the main file; it is read from the "
                      "backup"),
            1);
}

// Things in the save folder where the game's own files belong.
struct ObstacleCase {
  const char* name;
  std::string path;  // made a folder before the save
  bool rotated;      // the backup still receives the old main file
};

class SaveObstacles : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(SaveObstacles, TheSaveStillLands) {
  const ObstacleCase& c = GetParam();
  engine::testing::TempDir folder;
  engine::testing::LogCapture log;
  Files files{folder.path()};
  Record game;
  // One start of the game that loads, changes the coins and saves; tells whether the manager can
  // still save.
  auto save = [&](int coins) {
    SaveGameManager m(SaveGameOptions{folder.path(), kKey, nullptr});
    m.RegisterMandatoryData("GameDataSave", &game);
    m.Load(true, true, true);
    game.Change(coins);
    m.Save(true, true, true);
    m.Flush();
    return !m.CannotSave();
  };
  ASSERT_TRUE(save(1));
  auto first = savetest::ReadBytes(files.Path(kMain));
  // What the first save left at this path has to go before a folder can take its place, and the
  // inner folder keeps the obstacle from being empty.
  fs::remove_all(files.Path(c.path));
  fs::create_directories(files.Path(c.path) / "inside");
  EXPECT_TRUE(save(2));
  // The backup equals the first main file exactly when the rotation went through. A folder in
  // place of the backup or of its checksum prevents that, but not the save itself.
  EXPECT_EQ(savetest::ReadBytes(files.Path(kBackup)) == first, c.rotated);
  if (!c.rotated) {
    EXPECT_EQ(log.Count(spdlog::level::warn, "backup was not rotated"), 1);
  }

  // Read by a fresh manager into a fresh record, so the 2 can only come from disk.
  Record loaded;
  SaveGameManager reader(SaveGameOptions{folder.path(), kKey, nullptr});
  reader.RegisterMandatoryData("GameDataSave", &loaded);
  reader.Load(true, true, true);
  EXPECT_EQ(loaded.state.coins, 2);
  EXPECT_TRUE(fs::is_directory(files.Path(c.path))) << "what was in the way is left alone";
}

// The first two block names used while a save is being written, the next two stop the rotation,
// and the last one takes the place of the main file's checksum, without which the old main file
// still becomes the backup.
INSTANTIATE_TEST_SUITE_P(Paths, SaveObstacles,
                         ::testing::Values(ObstacleCase{"Temporary", kMain + ".tmp", true},
                                           ObstacleCase{"PendingChecksum", kMain + ".sum.tmp",
                                                        true},
                                           ObstacleCase{"Backup", kBackup, false},
                                           ObstacleCase{"BackupChecksum", kBackup + ".sum", false},
                                           ObstacleCase{"MainChecksum", kMain + ".sum", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
