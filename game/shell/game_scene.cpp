#include "game/shell/game_scene.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/main_thread_dispatcher.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/canvas_follow_device.h"
#include "framework/widgets/sound_controller.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/mission_manager.h"
#include "game/gameplay/level_world.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/meta_game.h"
#include "game/meta/minigame/minigame_world.h"
#include "game/shell/game_manager.h"
#include "game/shell/tester_tools.h"
#include "services/ads/game_ads.h"
#include "services/analytics/game_tracking.h"
#include "services/notifications/notification_manager.h"
#include "services/promo/zelk_promo_manager.h"
#include "services/push/firebase_messaging.h"
#include "services/remote_config/game_remote_config.h"

using engine::GameObject;

namespace {

// The view the content is made for: 10 world units of height around the origin.
constexpr float kCameraSize = 5.0f;

template <class T>
T* Manager(const char* name) {
  return GameObject::Create(name)->AddComponent<T>();
}

}  // namespace

void BuildGameScene(engine::Scene&) {
  auto* camera = engine::Camera::CreateMain();
  camera->orthographicSize = kCameraSize;
  camera->backgroundColor = engine::Color{1.0f, 0.976f, 0.925f, 1.0f};
  // The Draw mode's ink is drawn by its own camera into the drawing canvas.
  camera->cullingMask &= ~(1u << kInkLayer);

  // The screen stack sits on the UI canvas; it must exist before anything asks for it.
  GameObject* canvasObject = GameObject::Create<engine::ui::RectTransform>("UICanvas");
  // Inactive while the fitting gets its table: it fits as soon as it wakes.
  canvasObject->SetActive(false);
  auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetMatchWidthOrHeight(1.0f);
  // Every portrait shape from the tablets' 3:4 to the tall phones' 9:21 keeps the view the
  // content is made for and follows the screen's height; it fits again on a resized window.
  auto* fitting = canvasObject->AddComponent<ZelkFramework::CanvasFollowDevice>();
  fitting->IsInvert = true;
  fitting->Resolutions = {{4.0f / 3.0f, kCameraSize, 60, 1.0f},
                          {16.0f / 9.0f, kCameraSize, 60, 1.0f},
                          {21.0f / 9.0f, kCameraSize, 60, 1.0f}};
  canvasObject->SetActive(true);
  canvasObject->AddComponent<ZelkFramework::CanvasManager>();

  Manager<ZelkFramework::SoundController>("SoundController");
  Manager<ZelkFramework::MainThreadDispatcher>("MainThreadDispatcher");
  // The analytics hub wakes before the screens report, and the push service with it.
  Manager<GameTracking>("GameTracking");
  Manager<ZelkFramework::FirebaseService::FirebaseMessaging>("FirebaseMessaging");
  Manager<NotificationManager>("NotificationManager");
  // Before the remote configuration, which hands it the promotion list.
  Manager<ZelkFramework::Promo::ZelkPromoManager>("ZelkPromoManager");

  // The owners of the saved records; the start-up registers them in its own order.
  Manager<GameData>("GameData");
  Manager<GameAds>("AdsManager");
  Manager<FloorData>("FloorData");
  Manager<GameRemoteConfig>("GameRemoteConfig");
  Manager<MissionManager>("MissionManager")->missionConfig = LoadMissionConfig();

  BuildMinigameWorld(BuildLevelWorld(nullptr));
  BuildMetaGame(nullptr);
  // Before the game manager, so that its pause stamps the pools before the pause save.
  Manager<FloorTimeController>("FloorTimeController");
  TesterTools::AddToScene();

  // Last, so that its start-up finds every manager in place.
  Manager<GameManager>("GameManager");
}
