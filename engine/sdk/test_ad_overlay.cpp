/*
 * Shows the test ad and reports the player's close. The network calls the open hook, which builds
 * the layout, wires its parts and records the overlay as the current one. Update then runs the
 * countdown and watches the back key. A press goes out through the handler the network passed in,
 * and the network answers by calling the close hook, which destroys the overlay. Opening captures
 * the keys and OnDestroy releases them, so the two must stay paired.
 */
#include "engine/sdk/test_ad_overlay.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/locale/localization.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::sdk {

namespace {

Ref<TestAdOverlay> gCurrent;  // main thread

// Null, with an error logged, when either the child or its component is missing.
template <class T>
T* Part(GameObject* root, const char* path) {
  GameObject* go = root->Find(path);
  T* c = go ? go->GetComponent<T>() : nullptr;
  if (!c) spdlog::error("{}: no {} here", TestAdOverlay::kLayout, path);
  return c;
}

}  // namespace

TestAdNetwork::Overlay TestAdOverlay::Hooks() {
  TestAdNetwork::Overlay hooks;
  hooks.open = [](const std::string& adUnitId, double lengthSeconds, std::function<void()> close) {
    // False tells the network that nothing is on screen, so an ad left to the player closes by
    // itself.
    return Open(adUnitId, lengthSeconds, std::move(close)) != nullptr;
  };
  hooks.close = [] {
    if (TestAdOverlay* shown = Current()) Object::Destroy(shown->gameObject());
  };
  return hooks;
}

TestAdOverlay* TestAdOverlay::Current() { return gCurrent.get(); }

TestAdOverlay* TestAdOverlay::Open(const std::string& adUnitId, double lengthSeconds,
                                   std::function<void()> close) {
  if (TestAdOverlay* shown = Current()) Object::Destroy(shown->gameObject());
  GameObject* root = ui::Instantiate(kLayout, nullptr);
  if (!root) {
    spdlog::error("ads: the test ad cannot be shown ({} is broken); it closes by itself", kLayout);
    return nullptr;
  }
  auto* unit = Part<ui::LocalizedText>(root, "Card/UnitId");
  auto* countdown = Part<ui::Text>(root, "Card/Countdown");
  auto* note = Part<ui::Text>(root, "Card/Note");
  auto* button = Part<ui::Button>(root, "SafeArea/ButtonClose");
  GameObject* safeArea = root->Find("SafeArea");
  // Checked before the component is added and the keys are captured, so a failed build has only
  // its objects to remove.
  if (!unit || !countdown || !note || !button || !safeArea) {
    Object::Destroy(root);
    return nullptr;
  }
  auto* overlay = root->AddComponent<TestAdOverlay>();
  overlay->countdown_ = countdown;
  overlay->note_ = note;
  overlay->close_ = button;
  overlay->safeArea_ = safeArea;
  overlay->onClose_ = std::move(close);
  overlay->length_ = std::max(0.0, lengthSeconds);
  unit->SetParameter("UNIT", adUnitId);
  button->onClick.AddListener([overlay] { overlay->PressClose(); }, overlay);
  // Fills in the texts now, without waiting for the first Update.
  overlay->ShowCountdown();
  overlay->FitSafeArea();
  Input::SetKeysCaptured(true);
  gCurrent = overlay;
  return overlay;
}

int TestAdOverlay::secondsLeft() const {
  // Rounds up, so 4.2 s left shows 5 and 0 appears only when the time is up. The small subtraction
  // absorbs floating-point error: 3.0000001 left gives 3, not 4.
  return static_cast<int>(std::ceil(std::max(0.0, length_ - elapsed_) - 1e-6));
}

void TestAdOverlay::PressClose() {
  if (!onClose_) return;
  // Once: the close destroys this overlay, and a second press must not close the next ad.
  std::function<void()> close = std::move(onClose_);
  onClose_ = nullptr;
  close();
}

void TestAdOverlay::Update() {
  // Real time: the ad runs on while the game is paused or sped up.
  elapsed_ += Time::unscaledDeltaTime();
  ShowCountdown();
  FitSafeArea();
  // Last in the frame's work, as the press leads to this overlay being destroyed.
  if (Input::GetCapturedKeyDown(Key::Back)) PressClose();
}

void TestAdOverlay::OnDestroy() {
  // An overlay that has been replaced may end after its successor opened; it must not clear the
  // successor or release the keys it holds.
  if (gCurrent == this) {
    gCurrent = nullptr;
    Input::SetKeysCaptured(false);
  }
}

void TestAdOverlay::ShowCountdown() {
  const int left = secondsLeft();
  // Runs every frame but sets the texts only when the whole second changes. shownSeconds_ starts
  // at -1, which no countdown value equals, so the first call always writes.
  if (left == shownSeconds_) return;
  shownSeconds_ = left;
  if (left > 0) {
    countdown_->SetText(
        Localization::Get("TestAdSecondsLeft", {{"SECONDS", std::to_string(left)}}));
    note_->SetText(Localization::Get("TestAdCloseEarly"));
  } else {
    countdown_->SetText(Localization::Get("TestAdOver"));
    note_->SetText(Localization::Get("TestAdCloseNow"));
  }
}

// The close button keeps clear of a notch, as the real network's does.
void TestAdOverlay::FitSafeArea() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // A screen without a size would mean dividing by zero below.
  if (w <= 0 || h <= 0) return;
  const Rect area = Screen::safeArea();
  ui::RectTransform* rect = ui::RectOf(safeArea_.get());
  if (!rect) return;
  // Anchors are fractions of the screen: a safe area from 0 to 1900 on a height of 2000 gives 0 to
  // 0.95. With the offsets at zero, the rect matches the area exactly.
  rect->SetAnchors({area.x / w, area.y / h},
                   {(area.x + area.width) / w, (area.y + area.height) / h});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

}  // namespace engine::sdk
