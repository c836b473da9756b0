// A headless app with the player's record, a fixed clock, the platform pointed at a temporary
// data folder and a chosen content pack, and an empty chapter catalogue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/platform.h"
#include "game/data/chapter_assets.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"

namespace datatest {

inline std::filesystem::path ShippedPack() {
  return std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "assets";
}
inline std::filesystem::path Fixture(const std::string& name) {
  return std::filesystem::path(DOODLEWIT_TEST_FIXTURES) / name;
}

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("doodlewit-data-" + std::to_string(rd()) + std::to_string(rd()));
    UsePack(ShippedPack());
    engine::Clock::SetFixedUtc(
        engine::DateTime::FromCivil(2024, 5, 10, 12, 0, 0, engine::DateTimeKind::Utc));
    GlobalInfo::ClearChapterData();
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  }
  void TearDown() override {
    GlobalInfo::ClearChapterData();
    engine::Clock::SetFixedUtc(std::nullopt);
    engine::KeyValueStore::ResetDefault();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
  void UsePack(const std::filesystem::path& assets) {
    engine::PlatformConfig config;
    config.dataDir = dataDir_;
    config.assetsDir = assets;
    engine::Platform::Configure(config);
  }
  static std::string Today() { return engine::Clock::Now().ToIsoDateString(); }
  static std::string DaysAgo(int days) {
    return engine::Clock::Now().AddDays(-days).ToIsoDateString();
  }

  engine::App app;
  GameData* data = nullptr;

 private:
  std::filesystem::path dataDir_;
};

// A chapter of `mode` covering `count` levels from `start`, named after its key.
inline ChapterConfigItem Chapter(GameMode mode, int k, int start, int count) {
  ChapterConfigItem c;
  c.Mode = mode;
  c.ChapterKey = std::string(GameModeName(mode)) + std::to_string(k + 1);
  c.ChapterName = "Chapter " + c.ChapterKey;
  c.LevelStart = static_cast<int16_t>(start);
  c.LevelCount = static_cast<int16_t>(count);
  return c;
}

// Assets with `counts[m]` chapters of `levels` levels each for mode m.
inline ChapterAssets MakeAssets(const std::vector<int>& counts, int levels = 3) {
  ChapterAssets assets;
  for (size_t m = 0; m < counts.size(); ++m) {
    if (counts[m] == 0) continue;
    ChapterConfig config;
    for (int k = 0; k < counts[m]; ++k)
      config.Chapters.push_back(Chapter(static_cast<GameMode>(m), k, k * levels, levels));
    assets.slots[m] = std::move(config);
  }
  return assets;
}

// Enough chapters in every mode for both curated rows.
inline ChapterAssets FullAssets(int levels = 3) {
  return MakeAssets({3, 3, 3, 1, 1, 1, 2, 3, 2, 1}, levels);
}

}  // namespace datatest
