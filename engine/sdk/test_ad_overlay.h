// The test ad on screen. Built from the layout "UI/Ads/TestAdOverlay" as a canvas of its own,
// drawn over every other, it shows "Test ad", the ad unit, a countdown of the ad's length in
// real time and a close button; the back key presses the button. While it shows, its veil
// takes every touch and it holds the keys, so nothing beneath it reacts, as nothing reacts
// under a real network's ad.
//
//   TestAdNetwork::SetOverlay(TestAdOverlay::Hooks());   // the game's runs
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/sdk/test_ad_network.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace engine::sdk {

class TestAdOverlay : public Behaviour {
 public:
  static constexpr const char* kLayout = "UI/Ads/TestAdOverlay";

  // Opens one over the current scene (replacing one already shown) and closes it.
  static TestAdNetwork::Overlay Hooks();
  // The overlay on screen, or null.
  static TestAdOverlay* Current();

  // Whole seconds left on the countdown (0 once the ad's length has run out).
  int secondsLeft() const;
  // The close button's press: the player closes the ad.
  void PressClose();

  void Update() override;
  void OnDestroy() override;

 private:
  static TestAdOverlay* Open(const std::string& adUnitId, double lengthSeconds,
                             std::function<void()> close);
  void ShowCountdown();
  void FitSafeArea();

  Ref<ui::Text> countdown_;
  Ref<ui::Text> note_;
  Ref<ui::Button> close_;
  Ref<GameObject> safeArea_;
  std::function<void()> onClose_;
  double length_ = 0;
  double elapsed_ = 0;
  int shownSeconds_ = -1;
};

}  // namespace engine::sdk
