/*
 * Shares one platform dependency check among many callers. Callbacks wait in a static queue until
 * OnChecked stores the instance and runs them in order; after that new ones run at once.
 */
#include "services/analytics/firebase_instance.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/sdk/stand_ins.h"
#include "services/stand_in_bridge.h"

namespace ZelkFramework::FirebaseService {

using engine::sdk::AnalyticsPlatform;
using engine::sdk::DependencyStatus;

// A new epoch also drops callbacks still waiting, so they never run.
void FirebaseInstance::Sync() {
  uint64_t epoch = engine::sdk::StandInsEpoch();
  if (sEpoch == epoch) return;
  sEpoch = epoch;
  sInstance = nullptr;
  EventOnInitSuccess.clear();
  sIsInitializing = false;
}

bool FirebaseInstance::HasInstance() {
  Sync();
  return sInstance != nullptr;
}

void FirebaseInstance::ChecAndTryInit(std::function<void()> callback) {
  if (HasInstance()) {
    if (callback) callback();
    return;
  }
  if (callback) EventOnInitSuccess.push_back(std::move(callback));
  if (sIsInitializing) return;
  // Set before the check starts: if the answer came back within the call, setting it afterwards
  // would leave it true and block later checks.
  sIsInitializing = true;
  ConnectStandInsToMainThread();
  AnalyticsPlatform::CheckAndFixDependenciesAsync(&FirebaseInstance::OnChecked);
}

void FirebaseInstance::OnChecked(DependencyStatus status) {
  Sync();
  // Cleared on failure too, so the next call can start another check with the queue still in
  // place.
  sIsInitializing = false;
  if (status != DependencyStatus::Available) {
    spdlog::error("Could not resolve all Firebase dependencies: {}",
                  engine::sdk::DependencyStatusName(status));
    return;
  }
  spdlog::info("analytics platform: dependency check Available");
  sInstance = AnalyticsPlatform::DefaultInstance();
  // Taken out first: a callback may queue another, which now runs at once.
  auto queued = std::move(EventOnInitSuccess);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  EventOnInitSuccess.clear();
  for (auto& callback : queued) callback();
}

}  // namespace ZelkFramework::FirebaseService
