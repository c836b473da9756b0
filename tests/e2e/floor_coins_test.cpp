// The real executable killed right after it has saved, then started again half an hour
// later: the floor's pool holds both half-hour credits and the seconds played, once each.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "e2e_support.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data_save.h"

namespace {

namespace fs = std::filesystem;
using ZelkFramework::SaveGameManager;

const fs::path kGame = fs::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";
const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";
constexpr const char* kDevice = "e2e-device";

std::string RunCommand(const std::string& command, int* status) {
  std::string full = "DOODLEWIT_DEVICE_ID=" + std::string(kDevice) + " " + command + " 2>&1";
  std::string out;
  FILE* pipe = popen(full.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  *status = pclose(pipe);
  return out;
}

int64_t Stamp(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_ino) * 1'000'000'007 + st.st_mtim.tv_nsec + st.st_mtim.tv_sec;
}

TEST(FloorCoins, AKilledGameAndALaterStartCreditEachHalfHourOnce) {
  if (!fs::exists(kGame) || !fs::exists(kSaveDump))
    GTEST_SKIP() << "build doodlewit and doodlewit-savedump first";
  engine::testing::TempDir data("doodlewit-e2e-floors");
  const fs::path save = data.path() / SaveGameManager::MANDATORY_SAVE_NAME;
  engine::Clock::SetFixedUtc(std::nullopt);

  // Floor 0 open, its cook (the shipped 360 coins an hour) owned, last paid half an hour ago.
  GameDataSave player;
  player.IsFirstPlay = false;
  player.First_Open_Game = false;
  FloorDataSave floors;
  floors.floors.resize(1);
  floors.floors[0].isUnlocked = true;
  floors.floors[0].characters.push_back(
      {0, true, 0, engine::Clock::UtcNow().AddSeconds(-1800).ToFileTime()});
  ZelkFramework::LoadGameDictionary records;
  records.Set("GameDataSave", engine::json::ToText(player));
  records.Set("FloorDataSave", engine::json::ToText(floors));
  e2e::WriteSave(save, records);
  const int64_t written = Stamp(save);

  const auto started = std::chrono::steady_clock::now();
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("DOODLEWIT_DEVICE_ID", kDevice, 1);
    freopen("/dev/null", "w", stdout);
    execl(kGame.c_str(), kGame.c_str(), "--headless", "--data-dir", data.path().c_str(),
          "--seconds", "600", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Killed once the game has written the file after its start-up.
  bool rewritten = false;
  while (std::chrono::steady_clock::now() - started < std::chrono::seconds(120)) {
    if (Stamp(save) != written && Stamp(save) != 0) {
      rewritten = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(rewritten) << "the game never saved";
  const double firstRunWall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::string second = RunCommand("'" + kGame.string() + "' --headless --data-dir '" +
                                      data.path().string() + "' --seconds 5 --clock-offset 1800",
                                  &status);
  ASSERT_EQ(status, 0) << second;
  EXPECT_NE(second.find("floors: floor 0 restored +"), std::string::npos) << second;

  std::string dump = RunCommand("'" + kSaveDump.string() + "' '" + save.string() + "'", &status);
  ASSERT_EQ(status, 0) << dump;
  auto parsed = engine::json::Parse(dump);
  ASSERT_TRUE(parsed && parsed->contains("FloorDataSave")) << dump;
  const double coin = (*parsed)["FloorDataSave"]["floors"][0]["coin"].get<double>();
  // 0.1 coin a second: 1800 s before the first run, 1800 s before the second, the seconds of
  // the first run until it saved (at most its game time of the first autosave or two) and the
  // 5 s of the second; 180 would be a lost credit, 540 a doubled one.
  EXPECT_GT(coin, 360.0) << dump;
  EXPECT_LT(coin, 363.0 + 0.1 * firstRunWall) << dump;
}

}  // namespace
