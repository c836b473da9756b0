// Searches below a transform, as the floors use them to find the named parts of a picture.
// Depth-first in child order, each child tested before its own subtree, names compared
// ignoring case; inactive children are searched too.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace ZelkFramework {

class TranformExtensions {
 public:
  // The first descendant named `aName`; nullptr when none.
  static engine::Transform* FindDeepChild(const engine::Transform* aParent, std::string_view aName);
  static engine::Transform* FindDeepChildLower(const engine::Transform* aParent,
                                               std::string_view aName) {
    return FindDeepChild(aParent, aName);
  }
  // The first descendant whose name starts with `startName`.
  static engine::Transform* FindDeepChildWithStartName(const engine::Transform* aParent,
                                                       std::string_view startName);
  // Every descendant whose name starts with `startName`; below a match nothing more is searched.
  static std::vector<engine::GameObject*> FindDeepChildsWithStartName(
      const engine::Transform* aParent, std::string_view startName);
  // The siblings (case-sensitive prefix) of the first descendant starting with `startName`,
  // active ones only unless `includeInactive`; empty when there is no such descendant.
  static std::vector<engine::GameObject*> FindChildsSameDeep(const engine::Transform* trans,
                                                             std::string_view startName,
                                                             bool includeInactive);
  // Direct children, or only the active ones.
  static int GetChildCount(const engine::Transform* trans, bool includeInactive);
};

}  // namespace ZelkFramework
