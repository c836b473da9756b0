// Screens and prefabs as data. A layout file (assets/UI/<identifier>.json; format in
// LAYOUT_FORMAT.md) describes a tree of objects with rect transforms and components, and for
// a screen its layer, can-destroy flag and the behaviour class on its root. Instantiate builds
// the live tree under a parent; a file that is missing or malformed, or that names an unknown
// component, behaviour, sprite or binding, is logged with the file and the node's path and
// nothing is created.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"

namespace engine::ui {

// The screen settings of a layout file.
struct ScreenInfo {
  std::string behaviour;  // type name of the behaviour on the root; empty for a plain prefab
  int layer = 1;          // Background 0, Menu 1, Popup 2, AlwaysOnTop 3
  bool canDestroy = false;
  bool unique = true;
  bool active = true;  // the saved active state of the root
};

class LayoutFile {
 public:
  // Reads and checks the header of a layout by resource path ("UI/Popup/WinPopup"); null (logged)
  // when the file is missing or its header is malformed.
  static std::shared_ptr<const LayoutFile> Load(std::string_view resourcePath);
  // The same from JSON in memory; `source` names it in messages.
  static std::shared_ptr<const LayoutFile> FromJson(json::Json doc, std::string source);

  const ScreenInfo& info() const { return info_; }
  const std::string& source() const { return source_; }
  // Builds the tree under `parent` (a root of the scene when null). Null, with every problem
  // logged, when the layout cannot be built.
  GameObject* Instantiate(GameObject* parent) const;

 private:
  std::string source_;
  ScreenInfo info_;
  json::Json doc_;
};

// A prefab registered in code under `name`, else the layout file at the resource path `name`.
GameObject* Instantiate(std::string_view name, GameObject* parent);
// A copy of a live object tree (rect transforms, the registered components with their current
// state, behaviours bound again from their layout properties) under `parent`. References
// inside the tree point into the copy, references outside it stay. Components that are not
// registered are left out (logged).
GameObject* Instantiate(const GameObject* original, GameObject* parent);

}  // namespace engine::ui
