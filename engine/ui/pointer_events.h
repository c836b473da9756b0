// Pointer events and the handler interfaces that any behaviour may implement. The event
// system sends each event to the nearest object, from the one under the pointer up through its
// parents, that has an active and enabled behaviour implementing the handler.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

class Canvas;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;
  Vec3 worldPosition;
  Vec2 screenPosition;
  bool valid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;        // screen pixels, origin bottom-left
  Vec2 delta;           // since the previous frame
  Vec2 pressPosition;   // where the press began
  float clickTime = 0;  // real time of the last click
  int clickCount = 0;
  bool eligibleForClick = false;
  bool dragging = false;
  // Handlers that want drags to begin at once (without the threshold) clear this when they get
  // OnInitializePotentialDrag.
  bool useDragThreshold = true;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // the object the pointer is over
  Ref<GameObject> pointerPress;     // the object that took the press
  Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  std::vector<Ref<GameObject>> hovered;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
  // A drag handler may decline a drag that does not suit it (a horizontal list asked to take a
  // vertical swipe); the drag then goes on to the next ancestor that takes drags. `e.delta`
  // holds the movement since the press.
  virtual bool AcceptsDrag(const PointerEventData& /*e*/) const { return true; }
  // False for a handler that takes no drags at all just now; the press then looks further up.
  virtual bool TakesDrags() const { return true; }
  // True to take this drag from the handlers below it (a page strip takes the swipes begun at
  // the screen's edges, even over a row that scrolls the same way). `e.delta` as above.
  virtual bool ClaimsDrag(const PointerEventData& /*e*/) const { return false; }
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// The first active and enabled component of `go` that implements T, or null.
template <class T>
T* HandlerOn(const GameObject* go) {
  if (!go || !go->IsAlive() || !go->activeInHierarchy()) return nullptr;
  for (auto& c : go->components()) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<T*>(c.get())) return h;
  }
  return nullptr;
}

// The nearest object from `go` up through its parents with a handler of type T, or null.
template <class T>
GameObject* HandlerObject(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent())
    if (HandlerOn<T>(g)) return g;
  return nullptr;
}

// Sends an event to every handler of type T on `go`; false when there was none.
template <class T, class F>
bool Execute(GameObject* go, F call) {
  if (!go || !go->IsAlive() || !go->activeInHierarchy()) return false;
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components())
    if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<T*>(c.get()))
      targets.emplace_back(c.get());
  for (auto& r : targets)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<T*>(c));
  return !targets.empty();
}

// Sends to the nearest handler up the tree; returns the object that took it, or null.
template <class T, class F>
GameObject* ExecuteHierarchy(GameObject* go, F call) {
  GameObject* target = HandlerObject<T>(go);
  if (target) Execute<T>(target, call);
  return target;
}

}  // namespace engine::ui

namespace engine::ui {

// The focus: one object at a time is selected (a text input being typed into, an open
// drop-down). Pressing elsewhere takes the focus away.
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};

// Typing, delivered to the selected object.
class TextInputHandler {
 public:
  virtual ~TextInputHandler() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnBackspace() = 0;
  virtual void OnSubmit() = 0;
};

}  // namespace engine::ui
