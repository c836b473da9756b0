// The singleton family: every manager of the game is one instance reached through a static I().
//
//   class MissionManager : public ZelkFramework::SingletonComponent<MissionManager> { ... };
//   MissionManager::I()->...;              // finds the scene's one, or creates "[@MissionManager]"
//
//   class LevelManager : public ZelkFramework::ManualSingletonComponent<LevelManager> {
//     void Awake() override { ManualSingletonComponent::Awake(); ... }   // base first
//   };
//   if (auto* lm = LevelManager::I()) ...;  // none until the scene's object has woken
//
//   class SaveGameManager : public ZelkFramework::Singleton<SaveGameManager> { ... };
//   SaveGameManager::I().Save(true, true, true);
//
// Instances are held through engine handles, so a destroyed object reads as absent at once.
// Objects are found or created on the main thread only; elsewhere the accessors only read what
// is stored, and a call that would have to create logs an error and returns nullptr.
#pragma once

#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace ZelkFramework {

namespace detail {

// "ZelkFramework::MainThreadDispatcher" -> "MainThreadDispatcher" (template arguments kept).
std::string SimpleTypeName(const char* mangledName);
// The shared error line for an accessor that would have to create off the main thread.
void LogOffMainThreadCreation(const std::string& typeName);
void LogOffMainThreadRegistration(const std::string& typeName);

// The stored instance of one singleton type. The lock only guards the handle itself, so that
// a worker thread reading it never sees a half-written handle; it is never held while engine
// code runs.
template <class T>
class InstanceSlot {
 public:
  T* Get() const {
    std::lock_guard lock(mutex_);
    return ref_.get();
  }
  void Set(T* value) {
    std::lock_guard lock(mutex_);
    ref_ = value;
  }
  // Clears only when `value` is the stored one.
  void ClearIf(const T* value) {
    std::lock_guard lock(mutex_);
    if (ref_.get() == value || !ref_) ref_ = nullptr;
  }

 private:
  mutable std::mutex mutex_;
  engine::Ref<T> ref_;
};

}  // namespace detail

// The self-creating kind, on any behaviour base: SingletonComponent uses engine::Behaviour;
// the screen stack's SingletonUI uses its own component base the same way.
template <class T, class Base>
class SelfCreatingSingleton : public Base {
 public:
  // The live instance: the stored one, else the first active T in the scene, else a new
  // object "[@T]" carrying a T. Never nullptr on the main thread.
  static T* I() {
    if (T* live = slot_.Get()) return live;
    if (!engine::App::IsMainThread()) {
      detail::LogOffMainThreadCreation(TypeName());
      return nullptr;
    }
    T* found = engine::GameObject::FindObjectOfType<T>();
    if (!found) {
      auto* go = engine::GameObject::Create("[@" + TypeName() + "]");
      // Adding runs T's Awake at once; an Awake that reads I() finds this same component.
      found = go->AddComponent<T>();
    }
    // T's Awake may already have stored a live instance through a nested I().
    if (T* live = slot_.Get()) return live;
    slot_.Set(found);
    return found;
  }
  static T* instance() { return I(); }
  // True when a live instance is stored; never searches, never creates.
  static bool IsInstanceValid() { return slot_.Get() != nullptr; }

  static std::string TypeName() { return detail::SimpleTypeName(typeid(T).name()); }

 protected:
  SelfCreatingSingleton() = default;

 private:
  static inline detail::InstanceSlot<T> slot_;
};

template <class T>
using SingletonComponent = SelfCreatingSingleton<T, engine::Behaviour>;

// The kind the scene creates: the first object of T to wake registers itself; later ones are
// left alone (neither registered nor destroyed). Never creates; I() is nullptr until then and
// again once the registered object is destroyed.
template <class T>
class ManualSingletonComponent : public engine::Behaviour {
 public:
  static T* I() { return slot_.Get(); }
  static T* instance() { return I(); }
  static bool IsInstanceValid() { return slot_.Get() != nullptr; }

  // The creation step. Subclasses that need their own Awake call this first.
  void Awake() override {
    if (!engine::App::IsMainThread()) {
      detail::LogOffMainThreadRegistration(detail::SimpleTypeName(typeid(T).name()));
      return;
    }
    if (!slot_.Get()) slot_.Set(static_cast<T*>(this));
  }
  // Subclasses that need their own OnDestroy call this too (a destroyed instance reads as
  // absent even when they forget).
  void OnDestroy() override { slot_.ClearIf(static_cast<T*>(this)); }

 protected:
  ManualSingletonComponent() = default;

 private:
  static inline detail::InstanceSlot<T> slot_;
};

// A plain object created once, on first use (thread-safe static initialisation), living for
// the whole run.
template <class T>
class Singleton {
 public:
  static T& I() {
    static T one;
    return one;
  }
  static T& instance() { return I(); }

 protected:
  Singleton() = default;
};

}  // namespace ZelkFramework
