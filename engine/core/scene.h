// Scenes: registered by index with a builder that creates their objects, loaded
// asynchronously (the switch happens at the start of the next frame), one scene at a time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(int index, std::string name);
  ~Scene();
  int index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // Visits the roots of the loaded scene(s), then those kept across loads; the visitor returns
  // false to stop.
  static void ForEachRoot(const std::function<bool(GameObject*)>& visit);
  // The scene new root objects go into.
  static Scene* Active();

 private:
  friend class GameObject;
  friend class SceneManager;
  void DestroyAll();
  // Moves the root `go` (with its subtree) into this scene's roots.
  void Adopt(GameObject* go);
  int index_;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  void Register(int index, std::string name, Builder builder);
  bool IsRegistered(int index) const { return builders_.count(index) != 0; }
  // Asks for the scene at `index`; it replaces the current one at the start of the next frame.
  // An unknown index is logged and ignored (the returned operation never completes).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
  // Loads at once (start-up and tests).
  void LoadScene(int index);
  Scene* active() const { return active_.get(); }
  // Keeps the root of `go`'s tree across scene loads: it moves to a scene of its own that no
  // load replaces (freed when the app ends).
  void DontDestroyOnLoad(GameObject* go);
  // That scene; null until something is kept.
  Scene* kept() const { return kept_.get(); }
  std::vector<std::string> LoadedSceneNames() const;

  // Called by the frame loop.
  void ProcessPending();
  void UnloadAll();
  // Makes an empty scene current when none is loaded, so objects always have a home.
  void EnsureScene();

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  std::map<int, Entry> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  int pending_ = -1;
  std::shared_ptr<AsyncOperation> pendingOp_;
};

// The same on the current app's scenes.
void DontDestroyOnLoad(GameObject* go);

}  // namespace engine
