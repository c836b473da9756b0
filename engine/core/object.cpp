/*
 * Runs the life of game objects and their components: creation, activation, placement in the tree
 * and destruction. Ownership sits in the parent's child list or the scene's root list, and moves
 * between them as a unique_ptr. Activation spreads down the tree through RefreshActive, which
 * calls into components that may change the tree in turn, so loops around callbacks walk copied
 * pointers and check state again. Destruction runs the callbacks, marks objects dead, and then
 * hands the memory to the app's free queue. World matrices are cached against one geometry counter
 * shared by all transforms.
 */
#include "engine/core/object.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/core/app.h"
#include "engine/core/routine.h"

namespace engine {

// The token is shared, so a Ref can hold it and still ask whether the object lives after its
// memory is gone.
Object::Object() : token_(std::make_shared<detail::LifeToken>()) {}
// Covers objects freed without MarkDead, such as children cleared along with their parent.
Object::~Object() { token_->alive = false; }

// Works out the kind at run time, since a game object takes its subtree along while a component
// leaves its owner in place. Null and dead objects are ignored.
void Object::Destroy(Object* obj) {
  if (!obj || !obj->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    go->DestroySelf();
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->gameObject()) c->gameObject()->DestroyComponent(c);
  }
}

void Object::Destroy(GameObject* obj) {
  if (obj && obj->IsAlive()) obj->DestroySelf();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// ---- Component ------------------------------------------------------------------------------

Component::~Component() = default;

// Null until AttachComponent has set the owner, so a component's constructor cannot use it.
Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string kNone;
  return gameObject_ ? gameObject_->name() : kNone;
}

// ---- Behaviour ------------------------------------------------------------------------------

Behaviour::~Behaviour() = default;

// Stores the flag even on an inactive object; ActivateComponent reads it when the object becomes
// active.
void Behaviour::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!IsAlive() || !gameObject() || !gameObject()->activeInHierarchy()) return;
  if (value) {
    // Awake may still be due here: another component's callback can enable this one while
    // RefreshActive has yet to reach it.
    if (!awakeCalled_) {
      awakeCalled_ = true;
      Awake();
      if (!IsAlive()) return;
    }
    // Awake may have switched the behaviour off again or already caused its enable call, so both
    // flags are read afresh.
    if (!enabledCalled_ && enabled_) {
      enabledCalled_ = true;
      OnEnable();
    }
  } else if (enabledCalled_) {
    // Cleared before OnDisable runs, so a nested SetEnabled or deactivation does not call it
    // twice.
    enabledCalled_ = false;
    StopAllCoroutines();
    OnDisable();
  }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  auto* app = App::CurrentOrNull();
  if (!app) return {};
  return RoutineHandle(app->routines().Start(this, std::move(routine)));
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }

void Behaviour::StopAllCoroutines() {
  auto* app = App::CurrentOrNull();
  if (!app) return;
  // Takes the list away first, so the loop does not depend on routines_ staying unchanged while
  // routines are stopped.
  auto list = std::move(routines_);
  routines_.clear();
  for (auto& w : list)
    if (auto s = w.lock()) app->routines().Stop(s);
}

// ---- Transform ------------------------------------------------------------------------------

Matrix2D Transform::LocalMatrix() const {
  return Matrix2D::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Matrix2D Transform::LocalToWorld() const {
  // Any geometry change anywhere bumps the shared version, so equality means that nothing this
  // matrix depends on has changed since.
  if (worldVersion_ == geometryVersion_) return world_;
  // Up to the nearest ancestor whose matrix still holds, then down again, working out each
  // level once. Kept in a reused list rather than recursion: trees built in code may be deep.
  thread_local std::vector<const Transform*> spare;
  std::vector<const Transform*> chain;
  chain.swap(spare);  // a nested call (none today) gets a list of its own
  chain.clear();
  const Transform* t = this;
  // Collected from this transform upwards, hence the reverse walk below. If no ancestor holds a
  // current matrix, t ends as null and the walk starts from the identity.
  for (; t && t->worldVersion_ != geometryVersion_; t = t->parent()) chain.push_back(t);
  Matrix2D m = t ? t->world_ : Matrix2D{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    ++evaluations_;
    // A rectangle's local matrix may first bring its position in step; that only moves its
    // own subtree, so the matrices above stay good.
    m = m * (*it)->LocalMatrix();
    (*it)->world_ = m;
    (*it)->worldVersion_ = geometryVersion_;
  }
  // Gives the list back with its capacity, so later calls on this thread can avoid allocating.
  chain.swap(spare);
  return m;
}

// x and y go through the full matrix, but z is a plain sum up the tree, untouched by scale: z 1
// under a parent at z 2 gives 3.
Vec3 Transform::position() const {
  Vec2 p = LocalToWorld().Apply({0, 0});
  float z = localPosition_.z;
  for (Transform* t = parent(); t; t = t->parent()) z += t->localPosition_.z;
  return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  if (!p) {
    Assign(localPosition_, world);
    return;
  }
  // Brings the world point into the parent's space, undoing the moves, turns and scales of all
  // ancestors at once.
  Vec2 local = p->LocalToWorld().Inverse().Apply(world.xy());
  float pz = p->position().z;
  Assign(localPosition_, Vec3{local.x, local.y, world.z - pz});
}

// Sums the angles up the tree without wrapping them: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
  float r = localRotation_;
  for (Transform* t = parent(); t; t = t->parent()) r += t->localRotation_;
  return r;
}

// Subtracts what the ancestors add: a world angle of 90 under a parent at 30 stores 60.
void Transform::SetRotation(float worldDeg) {
  Transform* p = parent();
  Assign(localRotation_, p ? worldDeg - p->rotation() : worldDeg);
}

// Multiplies the scales axis by axis and leaves rotation out, so it is an approximation where a
// rotated child sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* t = parent(); t; t = t->parent()) s = Vec3::Scale(s, t->localScale_);
  return s;
}

// As in position(), z is added and not scaled; InverseTransformPoint subtracts it in the same way.
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec2 p = LocalToWorld().Apply(local.xy());
  return {p.x, p.y, position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec2 p = LocalToWorld().Inverse().Apply(world.xy());
  return {p.x, p.y, world.z - position().z};
}

Transform* Transform::parent() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (gameObject())
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject() ? gameObject()->childCount() : 0; }

Transform* Transform::GetChild(int index) const {
  GameObject* c = gameObject() ? gameObject()->GetChild(index) : nullptr;
  return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
  return gameObject() ? gameObject()->GetSiblingIndex() : 0;
}
void Transform::SetSiblingIndex(int index) {
  if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
// Any index past the end will do, as GameObject::SetSiblingIndex clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
  GameObject* g = gameObject() ? gameObject()->Find(path) : nullptr;
  return g ? g->transform() : nullptr;
}

// ---- GameObject -----------------------------------------------------------------------------

GameObject* GameObject::CreateBare(std::string name, GameObject* parent) {
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  if (parent && parent->IsAlive()) {
    raw->scene_ = parent->scene_;
    // A new object has activeSelf_ set, so its effective state is simply the parent's.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    raw->parent_ = parent;
    parent->children_.push_back(std::move(go));
  } else {
    Scene* scene = Scene::Active();
    raw->scene_ = scene;
    raw->activeInHierarchy_ = true;
    if (scene) {
      scene->roots_.push_back(std::move(go));
    } else {
      spdlog::error("GameObject '{}' created with no scene loaded", raw->name_);
      // With no list to own the object, the free queue takes it; the pointer is still returned,
      // because Create goes on to attach the transform.
      App::Current().QueueFree(std::move(go));
    }
  }
  return raw;
}

// Members are destroyed in reverse order of declaration, which would free components_ first, so
// both lists are cleared by hand.
GameObject::~GameObject() {
  // Children before components, so a child's components never see a half-freed parent.
  children_.clear();
  components_.clear();
}

void GameObject::InitTransform(std::unique_ptr<Transform> t) {
  // Set before attaching, since attaching may run Awake, which can ask for transform().
  transform_ = t.get();
  AttachComponent(std::move(t));
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner must be known before Awake runs. On an inactive object, Awake waits until
  // RefreshActive reaches the component.
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (dynamic_cast<Behaviour*>(raw)) App::Current().Register(raw);
  if (activeInHierarchy_ && IsAlive()) ActivateComponent(raw);
}

// Each flag is set before its call, so a callback that leads back here does not repeat it. A
// disabled behaviour still gets Awake, but not OnEnable.
void GameObject::ActivateComponent(Component* c) {
  if (!c->IsAlive()) return;
  if (!c->awakeCalled_) {
    c->awakeCalled_ = true;
    c->Awake();
    // Awake may have destroyed this very component; its memory stays in the free queue, so the
    // check can still read it.
    if (!c->IsAlive()) return;
  }
  if (!c->enabledCalled_ && c->enabled() && c->gameObject_->activeInHierarchy_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void GameObject::DeactivateComponent(Component* c) {
  // Keeps OnDisable paired with an earlier OnEnable.
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  if (auto* b = dynamic_cast<Behaviour*>(c)) b->StopAllCoroutines();
  c->OnDisable();
}

void GameObject::SetActive(bool value) {
  if (!IsAlive() || activeSelf_ == value) return;
  activeSelf_ = value;
  // A root counts as having an active parent.
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Stops where the effective state stays the same: switching a parent on does not reach below a
  // child whose own activeSelf_ is off.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Callbacks may add or destroy components and so change components_; the copied pointers stay
  // readable because destroyed components are queued, not freed on the spot.
  std::vector<Component*> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (!IsAlive()) return;
    if (!c->IsAlive()) continue;
    if (now) {
      ActivateComponent(c);
    } else {
      DeactivateComponent(c);
    }
    // A callback may have flipped this object again; the newer call has done the work.
    if (activeInHierarchy_ != now) return;
  }
  std::vector<GameObject*> kids;
  kids.reserve(children_.size());
  for (auto& k : children_) kids.push_back(k.get());
  for (GameObject* k : kids) {
    if (!IsAlive() || activeInHierarchy_ != now) return;
    // Skips children that a callback has moved elsewhere; SetParent has already refreshed those
    // against their new parent.
    if (k->IsAlive() && k->parent_ == this) k->RefreshActive(now);
  }
}

void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (auto& k : children_) k->SetLayerRecursively(layer);
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  // 0 also stands for an object found in no list.
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list->erase(it);
  // Clamped after the erase, so the index counts the remaining siblings: with three siblings, 1 <<
  // 30 becomes 2, the last place.
  size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list->size())));
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

// Passes ownership to the caller: dropping the result frees the object and its subtree. Null means
// that no list held it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  std::unique_ptr<GameObject> self;
  if (list) {
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == this; });
    if (it != list->end()) {
      self = std::move(*it);
      list->erase(it);
    }
  }
  parent_ = nullptr;
  Transform::GeometryChanged();
  return self;
}

void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index) {
  auto* list = parent ? &parent->children_ : &scene_->roots_;
  parent_ = parent;
  Transform::GeometryChanged();
  // A negative index appends, and one past the end is cut back to the end.
  size_t at = index < 0 ? list->size() : std::min(list->size(), static_cast<size_t>(index));
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

// An object counts as its own child here, which is how SetParent also refuses to put an object
// under itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (!IsAlive()) return;
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    spdlog::error("cannot parent '{}' under its own descendant '{}'", name_, newParent->name_);
    return;
  }
  Vec3 worldPos;
  float worldRot = 0;
  Vec3 worldScale;
  // Read before detaching, since the values depend on the old ancestors.
  if (worldPositionStays) {
    worldPos = transform_->position();
    worldRot = transform_->rotation();
    worldScale = transform_->lossyScale();
  }
  // From here until AttachTo, this local pointer is the object's sole owner.
  auto self = DetachFromParent();
  if (!self) return;
  if (newParent) scene_ = newParent->scene_;
  AttachTo(newParent, std::move(self), -1);
  if (worldPositionStays) {
    // Each setter converts through the new parent, so the object must already be attached.
    transform_->SetPosition(worldPos);
    transform_->SetRotation(worldRot);
    Vec3 ps = newParent ? newParent->transform_->lossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 stores 3. A parent scale of 0 cannot be divided
    // out, so the world value is stored as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_->SetLocalScale(
        {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Comes last, so enable and disable calls see the object in its final place.
  RefreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& k : children_)
    if (k->name_ == name) return k.get();
  return nullptr;
}

// Takes one name off the path per round: "a/b" finds child a, then b below it. A trailing slash is
// harmless, while an empty path returns null rather than this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (cur && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    cur = cur->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::FindDeepChild(std::string_view name) const {
  for (auto& k : children_) {
    if (EqualsIgnoreCase(k->name_, name)) return k.get();
    if (GameObject* g = k->FindDeepChild(name)) return g;
  }
  return nullptr;
}

// False means stop and is passed up through every level; a skipped subtree returns true so that
// its siblings are still visited. The walk uses children_ directly, so the visitor must not change
// the tree.
bool GameObject::VisitDepthFirst(bool includeInactive,
                                 const std::function<bool(const GameObject*)>& visit) const {
  if (!IsAlive()) return true;
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(this)) return false;
  for (auto& k : children_)
    if (!k->VisitDepthFirst(includeInactive, visit)) return false;
  return true;
}

// Inactive objects are passed over; both visitors return false on a match to end the search.
GameObject* GameObject::FindByName(std::string_view name) {
  GameObject* found = nullptr;
  Scene::ForEachRoot([&](GameObject* root) {
    root->VisitDepthFirst(false, [&](const GameObject* g) {
      if (g->name_ == name) found = const_cast<GameObject*>(g);
      return found == nullptr;
    });
    return found == nullptr;
  });
  return found;
}

void GameObject::DestroyComponent(Component* c) {
  if (!c || !c->IsAlive() || c->destroyed_) return;
  // The rest of the class uses transform_ without a null check, so it has to last as long as the
  // object.
  if (c == transform_) {
    spdlog::error("the transform of '{}' cannot be destroyed on its own", name_);
    return;
  }
  // Set before the callbacks, so destroying the component again from its own OnDisable or
  // OnDestroy does nothing.
  c->destroyed_ = true;
  DeactivateComponent(c);
  if (c->awakeCalled_) c->OnDestroy();
  c->MarkDead();
  App::Current().Unregister(c);
  // Searched after the callbacks, which may have changed the list.
  auto it =
      std::find_if(components_.begin(), components_.end(), [&](auto& p) { return p.get() == c; });
  if (it != components_.end()) {
    auto owned = std::move(*it);
    components_.erase(it);
    // Freeing is put off because the component's own method may still be running further up the
    // stack.
    App::Current().QueueFree(std::move(owned));
  }
}

// Runs no callbacks; DestroySelf has made those calls by now.
void GameObject::MarkDeadRecursive() {
  for (auto& c : components_) {
    c->MarkDead();
    App::Current().Unregister(c.get());
  }
  MarkDead();
  for (auto& k : children_) k->MarkDeadRecursive();
}

void GameObject::DestroySelf() {
  // destroying_ covers the time when callbacks run and the object still counts as alive.
  if (destroying_ || !IsAlive()) return;
  destroying_ = true;
  // Disable and destroy calls first, top-down, while the tree is intact.
  std::function<void(GameObject*)> callbacks = [&](GameObject* g) {
    g->destroying_ = true;
    std::vector<Component*> comps;
    for (auto& c : g->components_) comps.push_back(c.get());
    // Every component of the object is disabled before the first OnDestroy, so one can still reach
    // its siblings while shutting down.
    for (Component* c : comps)
      if (!c->destroyed_) DeactivateComponent(c);
    for (Component* c : comps)
      if (!c->destroyed_) {
        c->destroyed_ = true;
        if (c->awakeCalled_) c->OnDestroy();
      }
    std::vector<GameObject*> kids;
    for (auto& k : g->children_) kids.push_back(k.get());
    // A child that a callback has moved to another parent is left out and survives.
    for (GameObject* k : kids)
      if (k->parent_ == g) callbacks(k);
  };
  callbacks(this);
  activeInHierarchy_ = false;
  MarkDeadRecursive();
  // Leaves the tree only once everything below is dead; the queue then owns the whole subtree
  // through this one pointer.
  auto self = DetachFromParent();
  if (self) App::Current().QueueFree(std::move(self));
}

}  // namespace engine
