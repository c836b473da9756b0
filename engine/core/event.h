// Multicast events. Connect returns a subscription that disconnects when it is dropped; a
// subscription may also name an owner object, whose death silences the handler at once (before
// the owner's memory, and with it the subscription, is freed at the end of the frame).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Object;

namespace detail {
struct SlotListBase {
  virtual ~SlotListBase() = default;
  virtual void Remove(uint64_t id) = 0;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::SlotListBase> list, uint64_t id)
      : list_(std::move(list)), id_(id) {}
  Subscription(Subscription&& o) noexcept : list_(std::move(o.list_)), id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Disconnect();
      list_ = std::move(o.list_);
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Disconnect(); }
  void Disconnect() {
    if (id_ != 0) {
      if (auto l = list_.lock()) l->Remove(id_);
      id_ = 0;
    }
  }
  bool connected() const { return id_ != 0 && !list_.expired(); }

 private:
  std::weak_ptr<detail::SlotListBase> list_;
  uint64_t id_ = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : slots_(std::make_shared<Slots>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Connect(Handler h) { return Add(std::move(h), nullptr); }
  // The handler is skipped once `owner` is destroyed.
  [[nodiscard]] Subscription Connect(Handler h, const Object* owner) {
    return Add(std::move(h), owner);
  }

  // Calls every connected handler in connection order. Handlers connected during the call are
  // not called this time; handlers disconnected during it are not called any more.
  void Invoke(Args... args) const {
    std::vector<uint64_t> ids;
    ids.reserve(slots_->items.size());
    for (auto& s : slots_->items) ids.push_back(s.id);
    auto keep = slots_;
    for (uint64_t id : ids) {
      const Slot* slot = keep->Find(id);
      if (!slot) continue;
      if (slot->hasOwner && !(slot->ownerToken && slot->ownerToken->alive)) continue;
      Handler h = slot->handler;  // copy: the handler may disconnect itself
      h(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }
  void DisconnectAll() { slots_->items.clear(); }
  size_t count() const { return slots_->items.size(); }

 private:
  struct Slot {
    uint64_t id;
    Handler handler;
    bool hasOwner;
    std::shared_ptr<detail::LifeToken> ownerToken;
  };
  struct Slots : detail::SlotListBase {
    std::vector<Slot> items;
    uint64_t nextId = 1;
    void Remove(uint64_t id) override {
      for (auto it = items.begin(); it != items.end(); ++it)
        if (it->id == id) {
          items.erase(it);
          return;
        }
    }
    const Slot* Find(uint64_t id) const {
      for (auto& s : items)
        if (s.id == id) return &s;
      return nullptr;
    }
  };
  Subscription Add(Handler h, const Object* owner);
  std::shared_ptr<Slots> slots_;
};

}  // namespace engine

#include "engine/core/object.h"

namespace engine {
template <class... Args>
Subscription Event<Args...>::Add(Handler h, const Object* owner) {
  uint64_t id = slots_->nextId++;
  slots_->items.push_back(
      Slot{id, std::move(h), owner != nullptr, owner ? owner->Token() : nullptr});
  return Subscription(slots_, id);
}
}  // namespace engine
