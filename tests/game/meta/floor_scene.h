// The floor screen's scene as the game holds it, over the shipped house and fresh records: the
// screen stack on a canvas that fills the main camera's view (so UI world positions are scene
// units, as the shop's view edges and the coin flights are given), the sound service, the
// player's and the floor records and the coin timer. The floor tests and the floor benchmark
// build on it; a renderer, when wanted, is added before.
#pragma once

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/widget_registration.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/meta_screens.h"

namespace floortest {

struct FloorScene {
  GameData* data = nullptr;
  FloorData* floors = nullptr;
  FloorTimeController* timer = nullptr;
};

inline FloorScene BuildFloorScene() {
  GlobalInfo::LoadConfig();
  ZelkFramework::RegisterFrameworkWidgets();
  RegisterGameplayScreens();
  RegisterMetaScreens();
  auto* canvasObject = engine::GameObject::Create<engine::ui::RectTransform>("UICanvas");
  engine::Camera::CreateMain()->orthographicSize = 5;
  auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
  canvas->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
  canvas->SetReferenceResolution({1080, 1920});
  canvas->SetMatchWidthOrHeight(1.0f);
  canvasObject->AddComponent<ZelkFramework::CanvasManager>();
  engine::GameObject::Create("SoundController")->AddComponent<ZelkFramework::SoundController>();
  FloorScene scene;
  scene.data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
  scene.data->SetData("");
  GlobalInfo::ClearChapterData();
  GlobalInfo::PrepareChapterData();
  scene.floors = engine::GameObject::Create("FloorData")->AddComponent<FloorData>();
  scene.floors->SetData("");
  scene.timer =
      engine::GameObject::Create("FloorTimeController")->AddComponent<FloorTimeController>();
  ZelkFramework::CanvasManager::Init("UI/", GlobalInfo::GameMenu)->Pop();
  return scene;
}

}  // namespace floortest
