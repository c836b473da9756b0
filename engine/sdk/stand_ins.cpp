#include "engine/sdk/stand_ins.h"

#include <atomic>
#include <memory>

#include "engine/sdk/analytics_platform.h"
#include "engine/sdk/attribution.h"
#include "engine/sdk/local_notifications.h"
#include "engine/sdk/main_thread.h"
#include "engine/sdk/push_messaging.h"
#include "engine/sdk/remote_config.h"
#include "engine/sdk/service_settings.h"
#include "engine/sdk/task_executor.h"
#include "engine/sdk/test_ad_network.h"
#include "engine/sdk/test_ad_overlay.h"

namespace engine::sdk {

void StartStandIns(App& app, bool headless) {
  AttachExecutor(app, std::make_shared<WorkerExecutor>(headless));
  TestAdNetwork::UseRunOutcomeAtInit(headless);
  TestAdNetwork::SetOverlay(TestAdOverlay::Hooks());
}

namespace {
// Starts at 1, so a holder whose own copy begins at 0 takes its first comparison as a change.
std::atomic<uint64_t> gEpoch{1};
}

uint64_t StandInsEpoch() { return gEpoch.load(); }

void ResetStandIns() {
  ++gEpoch;
  SetMainThreadPoster(nullptr);
  ServiceSettings::Reset();
  AnalyticsPlatform::Reset();
  Attribution::Reset();
  PushMessaging::Reset();
  TestAdNetwork::Reset();
  RemoteConfig::Reset();
  LocalNotifications::Reset();
}

}  // namespace engine::sdk
