// Routes the touches of each frame to the UI. Every frame (in the input step, after the input
// module has polled) it brings the canvases up to date, finds the topmost raycast target under
// each finger, and sends the pointer events:
// - down to the nearest handler up from the object hit (or, lacking one, the nearest click
//   handler), which then gets up on release and click when the release is over it too;
// - a drag once the finger has moved pixelDragThreshold pixels: begin drag, drag, end drag go
//   to the outermost drag handler up the tree that claims it, else the nearest one that
//   accepts the movement; the pressed control gets its up then and no click;
// - enter and exit as the finger moves onto and off objects.
// "Topmost": canvases in reverse draw order; within one, children before parents and later
// siblings before earlier ones. Disabled graphics, raycastTarget false and canvas groups with
// blocksRaycasts false let the pointer through; masks clip.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class EventSystem : public AppModule {
 public:
  // The event system of the current app, or null.
  static EventSystem* current();
  // Adds one to `app` when it has none.
  static EventSystem& Ensure(App& app);

  float pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(float px) { dragThreshold_ = px; }

  void PollInput() override;
  // One frame of touches (what PollInput reads from the input).
  void ProcessTouches(const std::vector<Touch>& touches);

  // Whether the finger is over a UI element this frame (ended touches count in their last
  // frame, so lifting a finger off a button is not a touch on the world beneath).
  bool IsPointerOverGameObject(int fingerId) const;
  bool IsPointerOverGameObject() const;  // any finger
  static bool IsPointerOverUi(int fingerId);

  // Everything under a screen point, topmost first; and the topmost alone.
  std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
  RaycastResult Raycast(Vec2 screen) const;

  GameObject* selected() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);

  // Typing for the selected text input (the window forwards its text events here).
  void SubmitText(const std::string& utf8);
  void SubmitBackspace();
  void SubmitReturn();

  void Shutdown() override;
  // Keeps the UI pass hooked into the render module for as long as the event system lives.
  void SetOverlay(Subscription s) { overlay_ = std::move(s); }

 private:
  void Press(PointerEventData& p, GameObject* over);
  void Drag(PointerEventData& p);
  void Release(PointerEventData& p, GameObject* over, bool canceled);
  void EnterExit(PointerEventData& p, GameObject* newEnter);

  std::map<int, PointerEventData> pointers_;
  std::map<int, bool> overThisFrame_;
  Ref<GameObject> selected_;
  float dragThreshold_ = 10;
  Subscription overlay_;
};

}  // namespace engine::ui
