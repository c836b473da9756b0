// The analytics platform's start-up, shared by everything that uses the platform (the
// analytics sink, remote configuration, push messaging): one dependency check, and every
// caller's start-up step queued behind it. Main thread only.
//
//   FirebaseInstance::ChecAndTryInit([] { ... });   // runs once the platform is available
//   if (FirebaseInstance::HasInstance()) ...
#pragma once

#include <functional>
#include <vector>

#include "engine/sdk/analytics_platform.h"

namespace ZelkFramework::FirebaseService {

class FirebaseInstance {
 public:
  FirebaseInstance() = delete;

  // True once a dependency check has succeeded in this run.
  static bool HasInstance();
  // Runs `callback` once the platform is available: at once when it already is, else after
  // the check (one check at a time; a failed check keeps the callbacks for the next one).
  static void ChecAndTryInit(std::function<void()> callback);

 private:
  static void OnChecked(engine::sdk::DependencyStatus status);
  // Forgets the state of an earlier run of the stand-ins (tests start them afresh).
  static void Sync();

  static inline const engine::sdk::AnalyticsApp* sInstance = nullptr;
  static inline std::vector<std::function<void()>> EventOnInitSuccess;
  static inline bool sIsInitializing = false;
  static inline uint64_t sEpoch = 0;
};

}  // namespace ZelkFramework::FirebaseService
