// A game-like rig for the remote configuration's tests: a test app with the main-thread queue,
// the game's remote configuration component and a loopback server its address points at.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/object.h"
#include "engine/sdk/remote_config.h"
#include "engine/sdk/service_settings.h"
#include "engine/testing/harness.h"
#include "framework/main_thread_dispatcher.h"
#include "services/remote_config/game_remote_config.h"
#include "services/stand_in_bridge.h"
#include "support/loopback_server.h"

namespace testsupport {

struct RemoteConfigRig {
  RemoteConfigRig() {
    ZelkFramework::MainThreadDispatcher::I();
    ConnectStandInsToMainThread();
    GameRemoteConfig::sForceUseItem.reset();
  }
  ~RemoteConfigRig() { GameRemoteConfig::sForceUseItem.reset(); }

  void Serve(const std::string& path = "/config") {
    engine::sdk::ServiceSettings::Set(engine::sdk::kRemoteConfigUrl, server.Url(path));
  }
  GameRemoteConfig* AddConfig() {
    config = engine::GameObject::Create("GameRemoteConfig")->AddComponent<GameRemoteConfig>();
    config->SetData("");
    return config;
  }
  // Steps frames (which tick the stand-ins and drain the main-thread queue) until `done`, for
  // at most 30 s of real time; the fetches take real time.
  bool StepUntil(const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
      t.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Until the component has its defaults and no fetch runs; then a few frames more, so what a
  // success queued has been applied.
  bool StepUntilIdle() {
    bool idle = StepUntil([this] { return config->mInited && !config->mIsLoading; });
    t.StepFrames(3);
    return idle;
  }
  // The client's own calls, outside the gate: fetch from `path`, activate, apply.
  void FetchAndApply(const std::string& body) {
    server.Answer("/keys", 200, body);
    Serve("/keys");
    bool fetched = false, activated = false;
    engine::sdk::RemoteConfig::FetchAsync([&] { fetched = true; });
    StepUntil([&] { return fetched; });
    engine::sdk::RemoteConfig::ActivateAsync([&](bool) { activated = true; });
    StepUntil([&] { return activated; });
    config->UpdateGameParams();
  }

  engine::testing::TestApp t;
  LoopbackServer server;
  GameRemoteConfig* config = nullptr;
};

}  // namespace testsupport
