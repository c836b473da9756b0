// A list of listeners that widgets raise (a button's click, a scroll view's value change).
// Unlike engine::Event, listeners stay until removed, so screens can add a lambda and forget
// it; a listener may name an owner object, whose death silences it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener f, const Object* owner = nullptr) {
    int id = nextId_++;
    items_.push_back({id, std::move(f), owner != nullptr, owner ? owner->Token() : nullptr});
    return id;
  }
  void RemoveListener(int id) {
    for (auto it = items_.begin(); it != items_.end(); ++it)
      if (it->id == id) {
        items_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() { items_.clear(); }
  size_t listenerCount() const { return items_.size(); }

  // Calls the listeners in the order they were added. A listener may add or remove listeners
  // (or destroy the widget); the call goes on over the list as it was when it started.
  void Invoke(Args... args) const {
    auto copy = items_;
    for (auto& item : copy) {
      if (item.hasOwner && !(item.owner && item.owner->alive)) continue;
      if (item.f) item.f(args...);
    }
  }

 private:
  struct Item {
    int id;
    Listener f;
    bool hasOwner;
    std::shared_ptr<::engine::detail::LifeToken> owner;
  };
  std::vector<Item> items_;
  int nextId_ = 1;
};

}  // namespace engine::ui
