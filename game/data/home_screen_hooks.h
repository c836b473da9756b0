// The hooks through which the missions, the level flow and the floor screens reach the home
// screen (and the mission popup) without holding it. Single slots are set (replacing any
// earlier one) by their installer; the others are events that their installer connects while
// it is enabled. Callers do nothing while a hook is empty.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class HomeScreenHooks {
 public:
  HomeScreenHooks() = delete;

  static inline std::function<void()> goToTabShop;
  static inline engine::Event<> goToTabMission;
  static inline std::function<void()> refreshMissionTab;
  static inline engine::Event<bool> hasMissionClaim;
  static inline engine::Event<> popMissionPopup;
  static inline engine::Event<bool> lockUIHomeMenu;
  static inline engine::Ref<engine::Transform> coinBarMainTranform;
};
