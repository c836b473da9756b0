/*
 * Owns the root objects of each scene and swaps scenes by running registered builders.
 * LoadSceneAsync only records a request; ProcessPending later hands it to LoadScene, which empties
 * the active scene before building the next. DontDestroyOnLoad moves a tree into a separate kept
 * scene, which loads leave alone and UnloadAll empties last.
 */
#include "engine/core/scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"

namespace engine {

Scene::Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}
Scene::~Scene() { DestroyAll(); }

void Scene::DestroyAll() {
  // The last root is looked up afresh on each pass, because destroying an object changes the list
  // and may add to it.
  while (!roots_.empty()) {
    GameObject* g = roots_.back().get();
    if (g->IsAlive()) {
      g->DestroySelf();  // moves itself to the app's free queue
    } else {
      roots_.pop_back();
    }
  }
}

Scene* Scene::Active() {
  App* app = App::CurrentOrNull();
  return app ? app->scenes().active() : nullptr;
}

void Scene::ForEachRoot(const std::function<bool(GameObject*)>& visit) {
  App* app = App::CurrentOrNull();
  if (!app) return;
  // Visitors may create or destroy roots, so the walk uses a copy of the pointers. Roots added
  // meanwhile are not visited, and ones destroyed meanwhile are skipped by IsAlive, which needs
  // their memory to outlast the walk.
  std::vector<GameObject*> roots;
  for (Scene* s : {app->scenes().active(), app->scenes().kept()})
    if (s)
      for (auto& r : s->roots_) roots.push_back(r.get());
  for (GameObject* r : roots)
    if (r->IsAlive() && !visit(r)) return;
}

void Scene::Adopt(GameObject* go) {
  Scene* from = go->scene_;
  if (from == this || !from) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                         [&](auto& p) { return p.get() == go; });
  // Only roots are owned by a scene, so a child is not found here and stays where it is.
  if (it == from->roots_.end()) return;
  roots_.push_back(std::move(*it));
  from->roots_.erase(it);
  // Every object of the tree names its scene, so a child unparented later lands here too.
  std::function<void(GameObject*)> mark = [&](GameObject* g) {
    g->scene_ = this;
    for (auto& k : g->children_) mark(k.get());
  };
  mark(go);
}

void SceneManager::DontDestroyOnLoad(GameObject* go) {
  if (!IsAlive(go)) return;
  while (go->parent()) go = go->parent();
  if (!kept_) kept_ = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
  kept_->Adopt(go);
}

void DontDestroyOnLoad(GameObject* go) {
  if (App* app = App::CurrentOrNull()) app->scenes().DontDestroyOnLoad(go);
}

void SceneManager::Register(int index, std::string name, Builder builder) {
  builders_[index] = Entry{std::move(name), std::move(builder)};
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  // An unknown index leaves an earlier pending request in place.
  if (!IsRegistered(index)) {
    spdlog::error("scene {} is not registered; nothing is loaded", index);
    return op;
  }
  if (pendingOp_) pendingOp_->progress = 0;  // replaced by the newer request
  pending_ = index;
  pendingOp_ = op;
  op->progress = 0.1f;
  return op;
}

void SceneManager::LoadScene(int index) {
  auto it = builders_.find(index);
  if (it == builders_.end()) {
    spdlog::error("scene {} is not registered; nothing is loaded", index);
    return;
  }
  if (active_) {
    active_->DestroyAll();
  }
  auto old = std::move(active_);
  // The new scene becomes active before its builder runs, so Scene::Active() already returns it
  // while the objects are made.
  active_ = std::make_unique<Scene>(index, it->second.name);
  spdlog::info("scene {} '{}' loaded", index, it->second.name);
  it->second.builder(*active_);
}

void SceneManager::ProcessPending() {
  if (pending_ < 0) return;
  int index = pending_;
  auto op = std::move(pendingOp_);
  // The request is cleared before loading, so a builder that calls LoadSceneAsync queues a fresh
  // request instead of having it wiped afterwards.
  pending_ = -1;
  LoadScene(index);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

void SceneManager::UnloadAll() {
  if (active_) active_->DestroyAll();
  active_.reset();
  if (kept_) kept_->DestroyAll();
  kept_.reset();
}

std::vector<std::string> SceneManager::LoadedSceneNames() const {
  if (!active_) return {};
  return {active_->name()};
}

void SceneManager::EnsureScene() {
  if (!active_) active_ = std::make_unique<Scene>(-1, "Empty");
}

}  // namespace engine
