// Where screens come from: the object tree of a screen, built by resource path under a parent.
// Screens built in code register a builder under their resource path ("UI/BlockUI"); the
// builder makes the tree under `parent` and adds the screen's class to its root after the
// children, so the class finds them when it wakes. Builders are kept for the whole process
// (they hold no scene objects).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace ZelkFramework {

class ScreenSource {
 public:
  using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;

  static void Register(std::string resourcePath, Builder builder);
  static void Unregister(std::string_view resourcePath);
  static bool IsRegistered(std::string_view resourcePath);

  // The screen's root under `parent`; nullptr when nothing builds that path (logged by the
  // caller, which knows the identifier).
  static engine::GameObject* Instantiate(std::string_view resourcePath, engine::GameObject* parent);
};

}  // namespace ZelkFramework
