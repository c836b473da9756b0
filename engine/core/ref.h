// Weak handles to scene objects. A handle reads as none from the moment its object is
// destroyed, although the memory lives until the end of the frame; every "is there one" test
// of the game goes through a handle or Object::IsAlive.
#pragma once

#include <memory>

namespace engine {

namespace detail {
struct LifeToken {
  bool alive = true;
};
}  // namespace detail

class Object;

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}   // NOLINT
  Ref(T* p) { Reset(p); }  // NOLINT: handles are made from plain pointers everywhere
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.ptr_), token_(o.token_) {}  // NOLINT

  Ref& operator=(T* p) {
    Reset(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    ptr_ = nullptr;
    token_.reset();
    return *this;
  }

  T* get() const { return (ptr_ && token_ && token_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  template <class U>
  friend class Ref;
  void Reset(T* p);
  T* ptr_ = nullptr;
  std::shared_ptr<detail::LifeToken> token_;
};

}  // namespace engine
