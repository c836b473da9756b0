// The game scene as the player gets it, headless, in a temporary data folder; helpers to step
// until something holds, and to write and read the save file as the game does.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "engine/core/json.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utility/utility.h"
#include "game/data/game_data_save.h"
#include "game/data/global_info.h"
#include "game/shell/game_manager.h"

namespace shelltest {

namespace fs = std::filesystem;
using ZelkFramework::CanvasManager;
using ZelkFramework::SaveGameManager;

class ShellTest : public ::testing::Test {
 protected:
  // The window's default size, which also keeps the software renderer quick.
  void SetUp() override {
    engine::testing::TestAppOptions o;
    o.width = 540;
    o.height = 960;
    t = std::make_unique<engine::testing::TestApp>(o);
  }
  void TearDown() override {
    t.reset();
    GlobalInfo::ClearChapterData();
  }
  // A fresh app and data folder, for tests that launch more than once.
  void Reset() {
    TearDown();
    SetUp();
  }

  // Builds the game scene; its start-up runs at the end of the next frame.
  void Open() {
    doodlewit::RegisterGameScenes(t->app());
    t->app().scenes().LoadScene(1);
  }
  // Steps frames until `done` holds (true) or `seconds` of game time have passed (false).
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    int64_t end = engine::Time::timeUs() + engine::SecondsToUs(seconds);
    while (!done()) {
      if (engine::Time::timeUs() >= end) return false;
      t->Step();
    }
    return true;
  }
  // Until the loading screen has run its continuation.
  bool StepPastLoading() {
    return StepUntil([] { return GameManager::IsStarted; }, 6.0);
  }
  // A returning player's home screen opens its own popups a moment after it shows (the daily
  // reward, then the offer to go on): wait for the first, then close them and drop the queue,
  // so that a test's own popup stays the top one.
  void SettleHome() {
    StepUntil(
        [] {
          return ZelkFramework::CanvasManager::IsSpecificUIShown("Popup/DailyRewardPopupV2") !=
                 nullptr;
        },
        3.0);
    for (int i = 0; i < 3; ++i) {
      CloseAllPopups();
      t->StepFrames(8);
    }
  }
  // Every popup closed and the home screen's queue of popups to come dropped.
  void CloseAllPopups() {
    GameManager::ListPopup.clear();
    ZelkFramework::CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
    t->StepFrames(2);
  }

  fs::path MainFile() const { return t->dataDir() / SaveGameManager::MANDATORY_SAVE_NAME; }
  fs::path BackupFile() const {
    return t->dataDir() / (std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME);
  }

  // Writes a save file holding these records (name, record JSON text), as the game writes it.
  void WriteSave(const std::vector<std::pair<std::string, std::string>>& records) {
    ZelkFramework::LoadGameDictionary d;
    for (auto& [name, text] : records) d.Set(name, text);
    std::string text = SaveGameManager::BuildSaveText(d);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    SaveGameManager::Scramble(bytes, ZelkFramework::Utility::GetUDID());
    std::ofstream out(MainFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // A player who has played before: the first level is behind them.
  void WriteReturningPlayer(const std::function<void(GameDataSave&)>& change = {}) {
    GameDataSave d;
    d.IsFirstPlay = false;
    d.First_Open_Game = false;
    if (change) change(d);
    WriteSave({{"GameDataSave", engine::json::ToText(d)}});
  }
  // The records of a save file, in file order; empty when it does not decode.
  static ZelkFramework::LoadGameDictionary ReadSave(const fs::path& file) {
    SaveGameManager::I().Flush();  // the writes asked for so far land first
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    SaveGameManager::Scramble(bytes, ZelkFramework::Utility::GetUDID());
    auto d = SaveGameManager::ParseSaveText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return d ? *d : ZelkFramework::LoadGameDictionary{};
  }
  static std::vector<std::string> Names(const ZelkFramework::LoadGameDictionary& d) {
    std::vector<std::string> out;
    for (auto& [name, text] : d) out.push_back(name);
    return out;
  }
  static GameDataSave PlayerRecord(const fs::path& file) {
    GameDataSave d;
    auto records = ReadSave(file);
    if (auto* text = records.Find("GameDataSave")) engine::json::FromText(*text, d);
    return d;
  }
  // Every write replaces the file by a new one: its inode and modification time tell writes
  // apart. {0, 0} when there is no file.
  static std::pair<ino_t, int64_t> FileStamp(const fs::path& file) {
    SaveGameManager::I().Flush();
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {0, 0};
    return {st.st_ino, static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }

  static std::vector<std::string> kRecordOrder() {
    return {"GameDataSave", "ads", "FloorDataSave", "remoteconfig", "MissionManager"};
  }

  std::unique_ptr<engine::testing::TestApp> t;
};

}  // namespace shelltest
