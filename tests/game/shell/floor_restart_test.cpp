// A kill at any moment loses no floor coins and pays none twice: the save file as it stands
// on disk at each point, loaded in a fresh game at a later clock, holds (in the player's coins
// plus the floor's pool) exactly what the characters have earned, less the fraction each
// claim drops.
#include <map>

#include "engine/core/clock.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/meta/floor_time_controller.h"
#include "shell_test_support.h"

namespace shelltest {
namespace {

constexpr double kLater = 1800;  // how long each killed game stays closed

struct Snapshot {
  const char* point;
  std::map<std::string, std::string> files;  // the data folder's files by name
  engine::DateTime at;
  bool catOwned;
  int claims;
};

class FloorRestartTest : public ShellTest {
 protected:
  // Game time and the clock move on together.
  void RunFor(double seconds) {
    const int64_t end = engine::Time::timeUs() + engine::SecondsToUs(seconds);
    while (engine::Time::timeUs() < end) Frame();
  }
  void Frame() {
    t->Step();
    engine::Clock::Advance(engine::UsToSeconds(engine::Time::deltaUs()));
  }
  Snapshot Take(const char* point, bool catOwned, int claims) {
    SaveGameManager::I().Flush();
    Snapshot s{point, {}, engine::Clock::UtcNow(), catOwned, claims};
    for (const auto& entry : fs::directory_iterator(t->dataDir())) {
      if (!entry.is_regular_file() || entry.path().filename() == "doodlewit.lock") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      s.files[entry.path().filename().string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return s;
  }
};

TEST_F(FloorRestartTest, EverySavedMomentRestoresWhatWasEarned) {
  // Floor 0 open, its cook (360 coins an hour) owned for half an hour.
  const engine::DateTime origin = engine::Clock::UtcNow().AddSeconds(-1800);
  FloorDataSave floors;
  floors.floors.resize(1);  // padded to the configured floors when read
  floors.floors[0].isUnlocked = true;
  floors.floors[0].characters.push_back({0, true, 0, origin.ToFileTime()});
  GameDataSave player;
  player.IsFirstPlay = false;
  player.First_Open_Game = false;
  WriteSave({{"GameDataSave", engine::json::ToText(player)},
             {"FloorDataSave", engine::json::ToText(floors)}});
  Open();
  while (!GameManager::IsStarted) Frame();

  std::vector<Snapshot> snapshots;
  RunFor(5.5);
  snapshots.push_back(Take("after the first autosave", false, 0));
  FloorTimeController::I()->Claim(0, {});
  snapshots.push_back(Take("after a claim", false, 1));
  RunFor(2);
  const engine::DateTime catFrom = engine::Clock::UtcNow();
  FloorData::I()->UnlockCharacter(0, 1);  // the cat, 180 coins an hour
  snapshots.push_back(Take("after a character unlock's save", true, 1));
  RunFor(1);
  t->app().SendApplicationPause(true);
  engine::Clock::Advance(600);
  snapshots.push_back(Take("in the background after the pause save", true, 1));
  t->app().SendApplicationPause(false);
  RunFor(7.5);
  snapshots.push_back(Take("between two autosaves", true, 1));

  for (const Snapshot& s : snapshots) {
    Reset();
    for (const auto& [name, bytes] : s.files) {
      std::ofstream out(t->dataDir() / name, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const engine::DateTime restored = s.at.AddSeconds(kLater);
    engine::Clock::SetFixedUtc(restored);
    Open();
    t->Step();
    ASSERT_TRUE(GameManager::IsInited()) << s.point;
    double earned = 0.1 * restored.SecondsSince(origin);
    if (s.catOwned) earned += 0.05 * restored.SecondsSince(catFrom);
    const double held = GameData::I()->Coin() + FloorTimeController::I()->currentValue[0];
    EXPECT_LE(held, earned + 0.01) << s.point << ": paid twice";
    EXPECT_GE(held, earned - s.claims - 0.01) << s.point << ": lost";
  }
}

}  // namespace
}  // namespace shelltest
