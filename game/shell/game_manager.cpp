#include "game/shell/game_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/key_value_store.h"
#include "framework/save/save_game_manager.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utility/utility.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/meta/floor_marks.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/floor_tutorial.h"
#include "game/meta/mission_progress.h"
#include "game/shell/popups/win_popup.h"
#include "services/ads/game_ads.h"
#include "services/analytics/firebase_instance.h"
#include "services/analytics/game_tracking.h"
#include "services/analytics/tracking_manager.h"
#include "services/promo/crosspromote_manager.h"
#include "services/remote_config/game_remote_config.h"

using ZelkFramework::BaseUIMenu;
using ZelkFramework::CanvasManager;
using ZelkFramework::SaveGameManager;

namespace {

// The saved records, in the order the start-up registers them (the save file keeps it): each
// by its name and its owner in the scene. The same table registers them and forgets them.
struct SavedRecord {
  const char* name;
  const char* owner;  // for the log
  ZelkFramework::ISaveData* (*find)();
};
constexpr SavedRecord kSavedRecords[] = {
    {GameData::kSaveName, "GameData", []() -> ZelkFramework::ISaveData* { return GameData::I(); }},
    {ZelkFramework::Ads::AdsManager::kSaveName, "AdsManager",
     []() -> ZelkFramework::ISaveData* { return ZelkFramework::Ads::AdsManager::I(); }},
    {FloorData::kSaveName, "FloorData",
     []() -> ZelkFramework::ISaveData* { return FloorData::I(); }},
    {GameRemoteConfig::kSaveName, "GameRemoteConfig",
     []() -> ZelkFramework::ISaveData* { return GameRemoteConfig::I(); }},
    {MissionManager::kSaveName, "MissionManager",
     []() -> ZelkFramework::ISaveData* { return MissionManager::I(); }},
};

const char* SourceName(ZelkFramework::SaveFileSource s) {
  switch (s) {
    case ZelkFramework::SaveFileSource::Main:
      return "the save file";
    case ZelkFramework::SaveFileSource::Backup:
      return "the backup";
    default:
      return "nothing saved (first run)";
  }
}

}  // namespace

// ---- static members --------------------------------------------------------------------------

void GameManager::Push(const std::string& identifier, ZelkFramework::InitParams initParams,
                       bool isFirst) {
  bool queued = std::any_of(ListPopup.begin(), ListPopup.end(),
                            [&](const PopupInfo& p) { return p.identifier == identifier; });
  if (queued) return;
  PopupInfo info{identifier, std::move(initParams)};
  if (isFirst) {
    ListPopup.push_front(std::move(info));
  } else {
    ListPopup.push_back(std::move(info));
  }
}

void GameManager::ATTCheck() {
  if (attChecked) return;
  // The analytics hub carries the check once it exists; until then the game manager does.
  auto* owner = engine::GameObject::FindObjectOfType<GameManager>();
  if (!owner) {
    spdlog::warn("tracking-consent check: no game manager in the scene; not started");
    return;
  }
  attChecked = true;
  owner->StartCoroutine(owner->CRATTCheck());
}

std::string GameManager::GetCrossAppId(const std::string& id) {
  if (id == "VAi") return "com.doodlewit.sibling.vanish";
  if (id == "PXi") return "com.doodlewit.sibling.pixel";
  if (id == "GNi") return "com.doodlewit.sibling.genius";
  return "com.doodlewit.sibling.origami";
}

namespace {
std::string CrossPromoteID() {
  GameData* data = GameData::I();
  return data ? data->CrossPromoteID() : std::string();
}
}  // namespace

void GameManager::Cross(const std::string& campaign) {
  ZelkFramework::Promo::CrosspromoteManager::TrackAndOpenStore(GetCrossAppId(CrossPromoteID()),
                                                               campaign);
}

void GameManager::CrossImpression(const std::string& campaign) {
  ZelkFramework::Promo::CrosspromoteManager::CrossPromoteImpresstion(
      GetCrossAppId(CrossPromoteID()), campaign);
}

std::optional<GameMode> GameManager::ParseEditorMode(const std::string& text) {
  if (text.empty()) return GameMode::Erase;
  for (int i = 0; i < kGameModeCount; ++i)
    if (kGameModeNames[static_cast<size_t>(i)] == text) return static_cast<GameMode>(i);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc() && end == text.data() + text.size() && IsValidGameMode(value))
    return static_cast<GameMode>(value);
  return std::nullopt;
}

ChapterConfigItem* GameManager::EditorChapter(int& editorLevel, GameMode& mode) {
  auto& store = engine::KeyValueStore::Default();
  if (!store.HasKey(kEditorLevelKey)) return nullptr;
  // An integer key beyond 32 bits, or one stored as text, answers the sentinel.
  constexpr int kUnreadable = std::numeric_limits<int>::min();
  editorLevel = store.GetInt(kEditorLevelKey, kUnreadable);
  if (editorLevel < 0 && editorLevel != kUnreadable) return nullptr;  // the normal case
  store.SetInt(kEditorLevelKey, -1);
  const std::string modeText = store.GetString(kEditorModeKey, "");
  std::optional<GameMode> parsed = ParseEditorMode(modeText);
  ChapterConfigItem* chapter = nullptr;
  if (editorLevel == kUnreadable) {
    spdlog::warn("start-up: EditorLevel is not a level index; a normal launch follows");
  } else if (!parsed) {
    spdlog::warn("start-up: EditorMode '{}' is not a game mode; a normal launch follows", modeText);
  } else if (!(chapter = GlobalInfo::GetChapterByModeAndLevel(*parsed, editorLevel))) {
    spdlog::warn("start-up: no {} chapter holds editor level {}; a normal launch follows",
                 GameModeName(*parsed), editorLevel);
  } else {
    mode = *parsed;
  }
  return chapter;
}

// ---- lifecycle -------------------------------------------------------------------------------

void GameManager::Awake() {
  // A new game scene is a new run of the game.
  ListPopup.clear();
  CurrentUI = nullptr;
  IsStarted = false;
  attChecked = false;
  GameData::HasPushLastModePopup = false;
  sIsInited = false;
  engine::Time::SetTargetFrameRate(60);
  GlobalInfo::LoadConfig();
  ConnectScreenLog();
}

void GameManager::Start() { StartCoroutine(CRStartup()); }

void GameManager::Update() {
  if (IsStarted && !ListPopup.empty() &&
      (!CurrentUI || !CurrentUI->gameObject()->activeInHierarchy())) {
    PopupInfo next = std::move(ListPopup.front());
    ListPopup.pop_front();
    CurrentUI = CanvasManager::Push(next.identifier, std::move(next.initParams));
  }
  if (engine::Input::GetKeyDown(engine::Key::P)) CanvasManager::Push(GlobalInfo::CoinRewardPopup);
  // Saves are written on a worker; what they did settles here.
  SaveGameManager::I().Poll();
}

void GameManager::OnApplicationPause(bool paused) {
  // A phone may end a game in the background without a quit call, so everything changed so
  // far is written now.
  if (paused && loaded_) SaveGameManager::I().Save(true, true, true);
}

void GameManager::OnApplicationQuit() {
  if (mSaveInInterrupt || !loaded_) return;
  mSaveInInterrupt = true;
  SaveGameManager::I().Save(true, false, false);
  // The process may end right after this call: the write must be on disk first.
  SaveGameManager::I().Flush();
}

void GameManager::OnDestroy() {
  ForgetRecords();
  sIsInited = false;
  IsStarted = false;
  CurrentUI = nullptr;
  ListPopup.clear();
}

// ---- start-up --------------------------------------------------------------------------------

void GameManager::RegisterRecords() {
  for (const SavedRecord& record : kSavedRecords) {
    if (ZelkFramework::ISaveData* owner = record.find())
      owner->RegisterSaveData();
    else
      spdlog::error("start-up: the scene has no {}; the record {} is not saved", record.owner,
                    record.name);
  }
}

void GameManager::ForgetRecords() {
  // The owners die with the scene; the save storage outlives it and must not keep them. A
  // write still on its way settles first.
  SaveGameManager::I().Flush();
  auto& registry = SaveGameManager::I().mMandatory;
  for (const SavedRecord& record : kSavedRecords) registry.Erase(record.name);
}

void GameManager::ConnectScreenLog() {
  pushedLog_ = CanvasManager::EventOnMenuPushed().Connect(
      [](BaseUIMenu* menu) {
        if (menu) spdlog::info("screen pushed: {}", menu->UIIdentifier);
      },
      this);
  poppedLog_ = CanvasManager::EventOnMenuPopped().Connect(
      [](BaseUIMenu* menu) {
        if (menu) spdlog::info("screen closed: {}", menu->UIIdentifier);
      },
      this);
}

engine::Routine GameManager::CRStartup() {
  co_await engine::WaitForEndOfFrame{};
  // The engine has no 3D physics to stop; the game uses 2D queries only.
  RegisterRecords();
  {
    std::string names;
    for (auto& [name, record] : SaveGameManager::I().mMandatory)
      names += (names.empty() ? "" : ", ") + name;
    spdlog::info("start-up: records registered: {}", names);
  }
  SaveGameManager::I().Load(true, true, true);
  loaded_ = true;
  spdlog::info("start-up: records loaded from {}",
               SourceName(SaveGameManager::I().LastMandatorySource()));
  ZelkFramework::Ads::AdsManager::I()->UpdateAdThread();
  if (auto* timer = FloorTimeController::I())
    timer->Init();
  else
    spdlog::error("start-up: the scene has no floor coin timer; the floors earn nothing");
  floor_tutorial::ResetAfterLoad();
  StartCoroutine(CRAutoSave());
  SetIsInited(true);
  if (auto* missions = MissionProgress::I()) missions->countPlayTime = true;
  if (auto* data = GameData::I(); data && data->FirstOpenGame()) StartCoroutine(CRFirstOpen());

  int editorLevel = -1;
  GameMode editorMode = GameMode::Erase;
  if (!EditorChapter(editorLevel, editorMode)) {
    // The in-level screen is loaded once now and kept, closed, for every level.
    if (BaseUIMenu* menu = CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::GameMenu))
      menu->Pop();
    if (!CanvasManager::Push(GlobalInfo::LoadingMenu,
                             {std::function<void()>(&GameManager::OnLoadingDone)})) {
      spdlog::error("start-up: the loading screen cannot be built; loading goes on without it");
      StartCoroutine(CRLoadWithoutScreen());
    }
  } else {
    StartCoroutine(CREditorLevel(editorLevel, editorMode));
  }
  GameAds::HideBanner();
}

engine::Routine GameManager::CRLoadWithoutScreen() {
  // What the loading screen does before it hands on.
  GlobalInfo::PrepareChapterData();
  co_await StartCoroutine(LevelManager::ForceLoadRequireData());
  OnLoadingDone();
}

void GameManager::OnLoadingDone() {
  // The catalogue has raised the count of levels played to the levels finished.
  FloorMarks::MarkReached(false);
  GameData* data = GameData::I();
  if (!data) {
    spdlog::error("start-up: the scene has no GameData; opening the home screen");
    CanvasManager::Push(GlobalInfo::HomeMenu);
  } else {
    if (!data->IsAcceptedPolicy() && !data->HasShowATTaskPopup()) ATTCheck();
    ChapterConfigItem* first = LevelManager::FirstLaunchChapter();
    if (data->IsFirstPlay() && !first) {
      // The first play stays pending, so a content pack that has the chapter starts it later.
      spdlog::error(
          "start-up: no Story chapter holds level 0; opening the home screen instead of the first "
          "level");
      CanvasManager::Push(GlobalInfo::HomeMenu);
    } else if (first) {
      data->SetInstallDay(engine::Clock::Now());
      data->SetIsFirstPlay(false);
      data->Save();
      CanvasManager::Push(GlobalInfo::GameMenu);
      if (auto* level = LevelManager::I()) {
        level->StartGame(first, 0, false);
      } else {
        spdlog::error("start-up: the scene has no LevelManager; the first level cannot start");
      }
    } else {
      CanvasManager::Push(GlobalInfo::HomeMenu);
    }
  }
  CanvasManager::DestroyAllUICanDestroy();
  IsStarted = true;
}

engine::Routine GameManager::CRAutoSave() {
  for (;;) {
    co_await engine::WaitForSeconds{kAutoSaveSeconds};
    co_await engine::WaitUntil{[] { return true; }};
    SaveGameManager::I().Save(true, true, true);
  }
}

engine::Routine GameManager::CRFirstOpen() {
  while (!ZelkFramework::FirebaseService::FirebaseInstance::HasInstance())
    co_await engine::NextFrame();
  if (auto* data = GameData::I()) data->SetFirstOpenGame(false);
  GameTracking::TrackingFirstOpen();
  GameTracking::TrackLanguage();
  co_return;
}

engine::Routine GameManager::CREditorLevel(int editorLevel, GameMode mode) {
  CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::GameMenu);
  co_await engine::NextFrame();
  FloorMarks::MarkReached(false);
  ChapterConfigItem* chapter = GlobalInfo::GetChapterByModeAndLevel(mode, editorLevel);
  if (!chapter) {
    spdlog::warn("start-up: no {} chapter holds editor level {}; no level starts",
                 GameModeName(mode), editorLevel);
  } else if (auto* level = LevelManager::I()) {
    level->StartGame(chapter, editorLevel - chapter->LevelStart, false);
  }
  IsStarted = true;
}

engine::Routine GameManager::CRATTCheck() {
  using ZelkFramework::Analytics::TrackingManager;
  co_await engine::NextFrame();
  // This platform has no tracking-consent prompt and reports consent as decided, so neither
  // popup opens here; only the day of the check is kept.
  const int today = ZelkFramework::Utility::GetCurrentTime().DayOfYear();
  auto& store = engine::KeyValueStore::Default();
  if (TrackingManager::CanRequestATTracking()) {
    co_await engine::WaitForSeconds{0.5f};
    ZelkFramework::CanvasManager::Push(GlobalInfo::ATTrackingAskPopup);
  } else if (TrackingManager::GetATState() < 0 && store.GetInt(kATCheckDateKey, -1) != today) {
    // Refused before: remind once a day, after the player has won a few levels in this run.
    while (WinPopup::SessionWinCount() < 3) co_await engine::WaitForSeconds{0.5f};
    ZelkFramework::CanvasManager::Push(GlobalInfo::ATTrackingRemindPopup);
  }
  store.SetInt(kATCheckDateKey, ZelkFramework::Utility::GetCurrentTime().DayOfYear());
}
