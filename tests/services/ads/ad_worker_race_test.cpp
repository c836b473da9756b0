// The ad road on the real worker thread: the network's events are sent while the main thread
// runs its frames, while clients are destroyed under them (as a time-out does) and, at the end,
// while the whole scene goes. Nothing may reach an object that is gone; the sanitizers of the
// ci build watch every access.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/object.h"
#include "engine/sdk/task_executor.h"
#include "engine/sdk/test_ad_network.h"
#include "engine/testing/harness.h"
#include "game/data/game_data.h"
#include "game/data/mission_manager.h"
#include "services/ads/admob_adapter.h"
#include "services/ads/game_ads.h"

namespace {

using engine::sdk::TestAdNetwork;
using engine::sdk::TestAdScript;
using ZelkFramework::Ads::AdmodAdStatusHandler;
using ZelkFramework::Ads::AdsType;

// Ads that come and go within a few frames, each unit on its own road.
void ScriptFastUnits() {
  TestAdScript hi;
  hi.fillSeconds = 0.02;
  hi.lengthSeconds = 0.1;
  hi.rewardAt = 0.08;
  hi.closeAt = 0.1;
  TestAdNetwork::Script("rv_hi", hi);
  TestAdScript lo = hi;
  lo.rewardAt.reset();
  lo.rewardAfterClose = 0.02;  // the reward races the dismiss
  TestAdNetwork::Script("rv_lo", lo);
}

TEST(AdWorkerRace, EventsRacingDestroyedClientsAndTheSceneReachNothingGone) {
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    engine::testing::TestApp t;
    auto worker = std::make_shared<engine::sdk::WorkerExecutor>(false);
    engine::sdk::AttachExecutor(t.app(), worker);
    ScriptFastUnits();

    auto* data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data->SetData("");
    auto* missions = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    missions->SetData("");
    auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<GameAds>();
    ads->SetData("");
    ads->OnAllDataLoaded();
    const std::vector<engine::GameObject*> scene = {data->gameObject(), missions->gameObject(),
                                                    ads->gameObject()};

    auto paid = std::make_shared<int>(0);
    // Later rounds tear the scene down sooner, so it goes in the middle of other steps.
    const int frames = 400 - 70 * round;
    for (int frame = 0; frame < frames; ++frame) {
      t.Step();
      auto* adapter = ads->Adapter();
      if (adapter && adapter->IsRewardAdAvailable(""))
        GameAds::ShowReward([paid] { ++*paid; }, "shop", "free_coin");
      if (adapter && frame % 7 == 3) {
        // A loading unit loses its client, as at a time-out.
        for (auto* unit : adapter->mDefaultAdList[static_cast<size_t>(AdsType::RewardedVideo)]) {
          if (unit != adapter->GetCurrentDownload(AdsType::RewardedVideo)) continue;
          adapter->ForceFreeCurrentDownload(AdsType::RewardedVideo);
          static_cast<AdmodAdStatusHandler*>(unit)->OnAdAvailabilityUpdate(false);
        }
      }
      // Give the worker room to run between and during the frames.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_GT(*paid, 0) << "some ads ran their course";

    for (engine::GameObject* go : scene) engine::Object::Destroy(go);
    for (int frame = 0; frame < 30; ++frame) {
      t.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const int paidAtTeardown = *paid;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    t.StepFrames(10);
    EXPECT_EQ(*paid, paidAtTeardown) << "nothing is paid once the scene is gone";
  }
}

}  // namespace
