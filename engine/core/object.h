// The object model: game objects in a parent/child tree, each with a transform and further
// components. Parents own their children; scenes own the roots. Destroying an object marks it
// (and everything below it) dead at once, runs its disable and destroy calls, and frees the
// memory at the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class App;

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return token_->alive; }
  const std::shared_ptr<detail::LifeToken>& Token() const { return token_; }

  // Destroys a game object (with its subtree) or a single component.
  static void Destroy(Object* obj);
  static void Destroy(GameObject* obj);
  // The same; kept for the places that say "at once". Memory is still freed at the end of the
  // frame, which is safe because nothing can reach a dead object.
  static void DestroyImmediate(Object* obj) { Destroy(obj); }

 protected:
  void MarkDead() { token_->alive = false; }

 private:
  std::shared_ptr<detail::LifeToken> token_;
};

// True for a live object; false for null or a destroyed one.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

template <class T>
void Ref<T>::Reset(T* p) {
  ptr_ = p;
  if (p) {
    token_ = static_cast<const Object*>(p)->Token();
  } else {
    token_.reset();
  }
}

class Component : public Object {
 public:
  ~Component() override;
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Lifecycle, called by the engine in this order where they apply.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Plain components are always enabled; behaviours override.
  virtual bool enabled() const { return true; }
  // Active in hierarchy, enabled, and its enable call has run.
  bool isActiveAndEnabled() const { return enabledCalled_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class App;
  GameObject* gameObject_ = nullptr;
  bool awakeCalled_ = false;
  bool enabledCalled_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  int slot_ = -1;  // index in the app's per-frame list, -1 when not in it
};

class RoutineHandle;
class Routine;
namespace detail {
struct RoutineState;
}

// A component with an enabled flag, per-frame calls and routines.
class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled() const override { return enabled_; }
  void SetEnabled(bool value);
  void set_enabled(bool value) { SetEnabled(value); }

  // Starts a routine owned by this behaviour. It runs to its first wait at once. On an
  // inactive or disabled owner nothing starts (a warning is logged) and the handle is empty.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;

 private:
  friend class RoutineScheduler;
  bool enabled_ = true;
  std::vector<std::weak_ptr<detail::RoutineState>> routines_;
};

// Position, rotation (about z, degrees) and scale relative to the parent. The tree itself
// lives in GameObject; the tree calls here forward to it.
class Transform : public Component {
 public:
  Transform() = default;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { Assign(localPosition_, p); }
  float localRotation() const { return localRotation_; }  // z, degrees
  void SetLocalRotation(float deg) { Assign(localRotation_, deg); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { Assign(localScale_, s); }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;  // world z rotation, degrees
  void SetRotation(float worldDeg);
  Vec3 lossyScale() const;

  virtual Matrix2D LocalMatrix() const;
  Matrix2D LocalToWorld() const;
  Matrix2D WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Tree shortcuts.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  // A direct child by name, or a path "a/b/c" of direct children.
  Transform* Find(std::string_view path) const;

  // How many times a transform has worked out its world matrix or its rectangle from its
  // parent's, since the process started: what a frame of a deep tree costs, for benchmarks and
  // tests that need that without a clock.
  static uint64_t Evaluations() { return evaluations_; }

  // Every change that can move, turn, scale or resize any transform (a local value, a
  // rectangle's anchors or size, a new parent) counts here; world matrices and rectangles
  // worked out since the last change are reused, so a frame that reads each object's place
  // costs one step per object however deep the tree.
  static void GeometryChanged() { ++geometryVersion_; }
  static uint64_t GeometryVersion() { return geometryVersion_; }

 protected:
  template <class V>
  void Assign(V& field, const V& value) {
    if (field == value) return;
    field = value;
    GeometryChanged();
  }

  static inline uint64_t evaluations_ = 0;
  static inline uint64_t geometryVersion_ = 1;

  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};

 private:
  mutable Matrix2D world_;
  mutable uint64_t worldVersion_ = 0;  // the geometry version world_ was worked out at
};

class GameObject final : public Object {
 public:
  // Creates an object under `parent`, or as a root of the active scene. TTransform lets UI
  // objects carry a rect transform.
  template <class TTransform = Transform>
  static GameObject* Create(std::string name, GameObject* parent = nullptr) {
    auto* go = CreateBare(std::move(name), parent);
    go->InitTransform(std::make_unique<TTransform>());
    return go;
  }
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Tree.
  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  GameObject* FindChild(std::string_view name) const;  // direct child, exact name
  GameObject* Find(std::string_view path) const;       // "a/b/c" through direct children
  // Depth-first, each child before its own subtree, name compared ignoring case.
  GameObject* FindDeepChild(std::string_view name) const;
  bool IsChildOf(const GameObject* ancestor) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitDepthFirst(includeInactive, [&](const GameObject* g) {
      found = g->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitDepthFirst(includeInactive, [&](const GameObject* g) {
      for (T* t : g->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parent_) {
      if (!includeInactive && !g->activeInHierarchy_) continue;
      if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = g->parent_) {
      if (!includeInactive && !g->activeInHierarchy_) continue;
      for (T* t : g->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Visits this object and its subtree depth-first (pre-order); inactive subtrees are skipped
  // unless includeInactive. The visitor returns false to stop.
  bool VisitDepthFirst(bool includeInactive,
                       const std::function<bool(const GameObject*)>& visit) const;

  // The first active component of type T in the loaded scene(s).
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // The first active object with this name in the loaded scene(s).
  static GameObject* FindByName(std::string_view name);

 private:
  friend class Object;  // Destroy
  friend class Scene;
  friend class App;
  // The engine's own steps of creating and destroying; the game uses Create, AddComponent and
  // Destroy.
  static GameObject* CreateBare(std::string name, GameObject* parent);
  void InitTransform(std::unique_ptr<Transform> t);
  void AttachComponent(std::unique_ptr<Component> c);
  void DestroyComponent(Component* c);
  void DestroySelf();
  explicit GameObject(std::string name) : name_(std::move(name)) {}
  std::unique_ptr<GameObject> DetachFromParent();
  void AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index);
  void RefreshActive(bool parentActive);
  void MarkDeadRecursive();
  static void ActivateComponent(Component* c);
  static void DeactivateComponent(Component* c);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

// Case-insensitive ASCII comparison, used by the deep finds.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

}  // namespace engine

#include "engine/core/scene.h"

namespace engine {
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  Scene::ForEachRoot([&](GameObject* root) {
    found = root->GetComponentInChildren<T>(includeInactive);
    return found == nullptr;
  });
  return found;
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Scene::ForEachRoot([&](GameObject* root) {
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return true;
  });
  return out;
}
}  // namespace engine
