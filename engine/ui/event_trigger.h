// Per-event listeners on one object, for screens that wire pointer events in code rather than
// in a behaviour. It takes drags only when something listens for a drag event, so a trigger
// that only wants clicks does not stop a scroll view beneath it from scrolling.
#pragma once

#include <map>

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
};

class EventTrigger : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
 public:
  // The listeners of one event type (created on first use).
  UiEvent<PointerEventData&>& Get(EventTriggerType type) { return entries_[type]; }
  int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> f,
                  const Object* owner = nullptr) {
    return Get(type).AddListener(std::move(f), owner);
  }
  bool Has(EventTriggerType type) const {
    auto it = entries_.find(type);
    return it != entries_.end() && it->second.listenerCount() > 0;
  }

  void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Raise(EventTriggerType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }
  bool TakesDrags() const override {
    return Has(EventTriggerType::BeginDrag) || Has(EventTriggerType::Drag) ||
           Has(EventTriggerType::EndDrag);
  }

 private:
  void Raise(EventTriggerType type, PointerEventData& e) {
    auto it = entries_.find(type);
    if (it != entries_.end()) it->second.Invoke(e);
  }
  std::map<EventTriggerType, UiEvent<PointerEventData&>> entries_;
};

}  // namespace engine::ui
