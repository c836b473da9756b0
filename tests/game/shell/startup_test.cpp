// The start-up as the player meets it: the order of its steps, the loading screen and what
// follows it on a first and on a later launch, the editor shortcut, and the first play in a
// catalogue that has no Story level 0.
#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/render_module.h"
#include "engine/ui/image.h"
#include "game/data/chapter_assets.h"
#include "game/data/content_report.h"
#include "game/data/game_data.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/loading_menu.h"
#include "shell_test_support.h"

namespace shelltest {
namespace {

// Position of the first log line containing `text`; -1 when none.
int LogIndex(const engine::testing::LogCapture& log, const std::string& text) {
  auto all = log.entries();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].text.find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

TEST_F(ShellTest, FirstLaunchRunsTheStartUpInOrderThenStartsStoryLevelZero) {
  Open();
  t->Step();  // the start-up runs at the end of the first frame
  ASSERT_TRUE(GameManager::IsInited());
  std::vector<std::string> registered;
  for (auto& [name, record] : SaveGameManager::I().mMandatory) registered.push_back(name);
  EXPECT_EQ(registered, kRecordOrder());

  // Records are loaded before the floor timer is asked to start.
  auto& log = t->log();
  int loaded = LogIndex(log, "start-up: records loaded from nothing saved");
  ASSERT_GE(loaded, 0);
  EXPECT_LT(LogIndex(log, "start-up: records registered"), loaded);
  // The ad manager starts its network when the save hands over the records.
  const int adsInit = LogIndex(log, "ads: initialising the ad network");
  EXPECT_GT(adsInit, LogIndex(log, "start-up: records registered"));
  EXPECT_LT(adsInit, loaded);
  EXPECT_GT(LogIndex(log, "floors: coin timer started"), loaded);

  // The in-level screen exists, closed; the loading screen is up.
  EXPECT_NE(CanvasManager::GetMenu("GameMenu", false), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown("GameMenu"), nullptr);
  auto* loading = dynamic_cast<LoadingMenu*>(CanvasManager::IsSpecificUIShown("LoadingMenu"));
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(GameManager::IsStarted);

  const double opened = engine::Time::timeAsDouble();
  const float delay = loading->fillDelay();
  EXPECT_GE(delay, LoadingMenu::kMinDelay);
  EXPECT_LE(delay, LoadingMenu::kMaxDelay);
  EXPECT_EQ(loading->ImgLoading->fillAmount(), 0.0f);
  // The bar runs to 1.2 and holds at full, so it is full well before its animation ends.
  t->StepSeconds(delay + 2.2);
  EXPECT_EQ(loading->ImgLoading->fillAmount(), 1.0f);
  EXPECT_FALSE(GameManager::IsStarted);
  ASSERT_TRUE(StepPastLoading());
  const double elapsed = engine::Time::timeAsDouble() - opened;
  EXPECT_GE(elapsed, delay + LoadingMenu::kFillDuration);
  EXPECT_LE(elapsed, delay + LoadingMenu::kFillDuration + 0.05);

  // The continuation opened the level before the loading screen went away.
  EXPECT_EQ(CanvasManager::IsSpecificUIShown("LoadingMenu"), nullptr);
  EXPECT_NE(CanvasManager::IsSpecificUIShown("GameMenu"), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown("HomeMenuV2"), nullptr);
  int gameMenu = LogIndex(log, "screen pushed: GameMenu");
  EXPECT_GE(gameMenu, 0);
  EXPECT_LT(gameMenu, LogIndex(log, "screen closed: LoadingMenu"));
  LevelManager* level = LevelManager::I();
  ASSERT_NE(level, nullptr);
  ASSERT_NE(level->CurrentChapter, nullptr);
  EXPECT_EQ(level->CurrentChapter->Mode, GameMode::Story);
  EXPECT_EQ(level->levelIndex, 0);
  EXPECT_FALSE(GameData::I()->IsFirstPlay());
  EXPECT_EQ(GameData::I()->InstallDay().ToShortDateString(),
            engine::Clock::Now().ToShortDateString());
}

// The loading screen's art is made on a worker thread and shows within a tenth of a second,
// drawn from a copy at its drawn size: the same picture, in the same place, as its own raster
// drawn scaled (a few values apart on its anti-aliased edges).
TEST_F(ShellTest, LoadingArtShowsWithinATenthOfASecondAsItsPicture) {
  Open();
  t->Step();
  auto* loading = dynamic_cast<LoadingMenu*>(CanvasManager::IsSpecificUIShown("LoadingMenu"));
  ASSERT_NE(loading, nullptr);
  engine::GameObject* art = loading->Loading_Android.get();
  ASSERT_NE(art, nullptr);
  auto* image = art->GetComponent<engine::ui::Image>();
  ASSERT_NE(image, nullptr);
  const engine::Sprite picture = image->sprite();
  ASSERT_FALSE(picture.path.empty());
  ASSERT_TRUE(StepUntil([&] { return art->activeSelf() && image->sprite().path.empty(); },
                        LoadingMenu::kArtLatest + 3.0 / 60));
  engine::RenderModule* render = engine::RenderModule::Current();
  t->Step();
  SDL_Surface* copied = render->CaptureFrame();
  image->SetSprite(picture);
  t->Step();
  SDL_Surface* scaled = render->CaptureFrame();
  ASSERT_TRUE(copied && scaled);
  // The art's box: 900 x 900 canvas units, 180 above the middle, at half scale.
  const int x0 = 270 - 225, y0 = 480 - 90 - 225;
  int differ = 0, worst = 0;
  for (int y = y0; y < y0 + 450; ++y)
    for (int x = x0; x < x0 + 450; ++x) {
      const auto* a = static_cast<const uint8_t*>(copied->pixels) + y * copied->pitch + x * 4;
      const auto* b = static_cast<const uint8_t*>(scaled->pixels) + y * scaled->pitch + x * 4;
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
      differ += d > 0;
      worst = std::max(worst, d);
    }
  SDL_FreeSurface(copied);
  SDL_FreeSurface(scaled);
  EXPECT_LE(worst, 4);
  EXPECT_LT(differ, 450 * 450 / 50);
}

TEST_F(ShellTest, LaterLaunchOpensTheHomeScreenAfterLoading) {
  WriteReturningPlayer();
  Open();
  ASSERT_TRUE(StepPastLoading());
  EXPECT_NE(CanvasManager::IsSpecificUIShown("HomeMenuV2"), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown("GameMenu"), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown("LoadingMenu"), nullptr);
  t->Step();  // the home screen's first start
  // Nothing was played last, so the home screen makes the first Story chapter current.
  ASSERT_NE(LevelManager::I()->CurrentChapter, nullptr);
  EXPECT_EQ(LevelManager::I()->CurrentChapter->ChapterKey, "Story1");
  EXPECT_TRUE(t->log().Contains("start-up: records loaded from the save file"));
  EXPECT_TRUE(t->log().Contains("screen pushed: HomeMenuV2"));

  // The tracking-consent check keeps the day it ran (2025-01-15), once per run.
  t->Step();
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(GameManager::kATCheckDateKey, -1), 15);
  engine::KeyValueStore::Default().SetInt(GameManager::kATCheckDateKey, 1);
  GameManager::ATTCheck();
  t->StepFrames(2);
  EXPECT_EQ(engine::KeyValueStore::Default().GetInt(GameManager::kATCheckDateKey, -1), 1);
}

TEST_F(ShellTest, EditorLevelStartsThatLevelWithoutTheLoadingScreen) {
  struct Case {
    const char* mode;
    int64_t level;
    const char* chapterKey;  // nullptr: out of range, a normal launch follows
    int levelIndex;
    const char* warning;
  } cases[] = {
      {"Draw", 5, "Draw3", 1, nullptr},
      {"1", 2, "Draw2", 0, nullptr},  // a mode given by its number
      {"Draw", 99, nullptr, 0, "holds editor level 99"},
      {"Draw", 4294967298, nullptr, 0, "EditorLevel is not a level index"},
      {"42", 2, nullptr, 0, "EditorMode '42' is not a game mode"},
      {"Drawing", 2, nullptr, 0, "EditorMode 'Drawing' is not a game mode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.level));
    WriteReturningPlayer();
    Open();
    auto& store = engine::KeyValueStore::Default();
    store.SetString(GameManager::kEditorModeKey, c.mode);
    store.SetInt(GameManager::kEditorLevelKey, 0);
    {
      // Written as a tester would, with any integer.
      sqlite3* db = nullptr;
      sqlite3_open((t->dataDir() / engine::KeyValueStore::kFileName).c_str(), &db);
      std::string sql =
          "UPDATE prefs SET value = " + std::to_string(c.level) + " WHERE key = 'EditorLevel';";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    ASSERT_TRUE(StepUntil([] { return GameManager::IsStarted; }, 6.0));
    EXPECT_EQ(store.GetInt(GameManager::kEditorLevelKey, 0), -1);
    LevelManager* level = LevelManager::I();
    if (c.chapterKey) {
      EXPECT_FALSE(t->log().Contains("screen pushed: LoadingMenu"));
      EXPECT_NE(CanvasManager::IsSpecificUIShown("GameMenu"), nullptr);
      ASSERT_NE(level->CurrentChapter, nullptr);
      EXPECT_EQ(level->CurrentChapter->ChapterKey, c.chapterKey);
      EXPECT_EQ(level->levelIndex, c.levelIndex);
    } else {
      EXPECT_EQ(t->log().Count(spdlog::level::warn, c.warning), 1);
      EXPECT_TRUE(t->log().Contains("screen pushed: LoadingMenu"));
      EXPECT_NE(CanvasManager::IsSpecificUIShown("HomeMenuV2"), nullptr);
      t->Step();
      ASSERT_NE(level->CurrentChapter, nullptr);
      EXPECT_EQ(level->CurrentChapter->ChapterKey, "Story1");
    }
    Reset();
  }
}

TEST_F(ShellTest, FirstPlayWithoutAStoryLevelZeroOpensTheHomeScreen) {
  Open();
  t->Step();
  // A catalogue built from a pack without the Story asset, before the loading screen builds
  // its own.
  ContentReport report;
  ChapterAssets assets = LoadChapterAssets(report);
  assets.slots[static_cast<size_t>(GameMode::Story)].reset();
  GlobalInfo::BuildChapterData(std::move(assets), GlobalInfo::HashTagConfig);
  ASSERT_TRUE(StepPastLoading());
  EXPECT_EQ(t->log().Count(spdlog::level::err, "no Story chapter holds level 0"), 1);
  EXPECT_NE(CanvasManager::IsSpecificUIShown("HomeMenuV2"), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown("GameMenu"), nullptr);
  t->Step();
  // Without a "Story1" the home screen leaves the current chapter as it is.
  EXPECT_EQ(LevelManager::I()->CurrentChapter, nullptr);
  EXPECT_EQ(t->log().Count(spdlog::level::err, "has no chapter \"Story1\""), 1);
  // Still a first play: a pack that has the chapter starts it next time.
  EXPECT_TRUE(GameData::I()->IsFirstPlay());
}

TEST_F(ShellTest, ALoadingScreenThatCannotBeBuiltIsLoggedAndTheStartGoesOn) {
  engine::testing::TempDir pack("doodlewit-pack");
  fs::copy(fs::path(DOODLEWIT_SOURCE_DIR) / "assets", pack.path(), fs::copy_options::recursive);
  std::ofstream(pack.path() / "UI" / "LoadingMenu.json", std::ios::trunc) << "{ not json";
  t.reset();
  engine::testing::TestAppOptions o;
  o.width = 540;
  o.height = 960;
  o.assetsDir = pack.path();
  t = std::make_unique<engine::testing::TestApp>(o);
  Open();
  ASSERT_TRUE(StepPastLoading());
  EXPECT_EQ(t->log().Count(spdlog::level::err, "the loading screen cannot be built"), 1);
  // A first launch goes on to Story level 0, as after the loading screen.
  EXPECT_NE(CanvasManager::IsSpecificUIShown("GameMenu"), nullptr);
  ASSERT_NE(LevelManager::I()->CurrentChapter, nullptr);
  EXPECT_EQ(LevelManager::I()->CurrentChapter->ChapterKey, "Story1");
}

TEST(GameManagerValues, EditorModeAndCrossPromotionIds) {
  struct ModeCase {
    const char* text;
    std::optional<GameMode> mode;
  } modes[] = {{"Draw", GameMode::Draw}, {"EraseMaster", GameMode::EraseMaster},
               {"8", GameMode::Word},    {"", GameMode::Erase},
               {"draw", std::nullopt},   {"42", std::nullopt},
               {"1x", std::nullopt},     {"4294967297", std::nullopt}};
  for (auto& c : modes) EXPECT_EQ(GameManager::ParseEditorMode(c.text), c.mode) << c.text;

  const std::string first = GameManager::GetCrossAppId("ORi");
  std::vector<std::string> ids;
  for (const char* id : {"ORi", "VAi", "PXi", "GNi"}) ids.push_back(GameManager::GetCrossAppId(id));
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());  // four distinct products
  EXPECT_EQ(GameManager::GetCrossAppId(""), first);
  EXPECT_EQ(GameManager::GetCrossAppId("XYi"), first);
}

}  // namespace
}  // namespace shelltest
