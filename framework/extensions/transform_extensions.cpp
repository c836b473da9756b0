/*
 * Finds objects below a transform by name or by prefix, and lists or counts children. The public
 * methods step from the transform to its game object and walk the tree from there, with two
 * recursive helpers doing the prefix searches. A null transform, or one without a game object,
 * gives nullptr, an empty list or 0. The pointers returned do not keep their objects alive.
 */
#include "framework/extensions/transform_extensions.h"

namespace ZelkFramework {

namespace {

// The parent itself is not tested. A match deep under an early child wins over a later direct
// child: with children Panel (holding Btn1) and Btn2, the prefix "btn" returns Btn1.
engine::GameObject* FindFirstWithStart(const engine::GameObject* parent,
                                       std::string_view startName) {
  for (const auto& child : parent->children()) {
    if (engine::StartsWithIgnoreCase(child->name(), startName)) return child.get();
    if (auto* found = FindFirstWithStart(child.get(), startName)) return found;
  }
  return nullptr;
}

void CollectWithStart(const engine::GameObject* parent, std::string_view startName,
                      std::vector<engine::GameObject*>& out) {
  for (const auto& child : parent->children()) {
    // A match is not descended into: for the prefix "Item", an Item1 that holds Item1Icon adds
    // Item1 alone.
    if (engine::StartsWithIgnoreCase(child->name(), startName)) {
      out.push_back(child.get());
    } else {
      CollectWithStart(child.get(), startName, out);
    }
  }
}

}  // namespace

engine::Transform* TranformExtensions::FindDeepChild(const engine::Transform* aParent,
                                                     std::string_view aName) {
  if (!aParent || !aParent->gameObject()) return nullptr;
  engine::GameObject* found = aParent->gameObject()->FindDeepChild(aName);
  return found ? found->transform() : nullptr;
}

engine::Transform* TranformExtensions::FindDeepChildWithStartName(const engine::Transform* aParent,
                                                                  std::string_view startName) {
  if (!aParent || !aParent->gameObject()) return nullptr;
  engine::GameObject* found = FindFirstWithStart(aParent->gameObject(), startName);
  return found ? found->transform() : nullptr;
}

std::vector<engine::GameObject*> TranformExtensions::FindDeepChildsWithStartName(
    const engine::Transform* aParent, std::string_view startName) {
  std::vector<engine::GameObject*> out;
  if (aParent && aParent->gameObject()) CollectWithStart(aParent->gameObject(), startName, out);
  return out;
}

std::vector<engine::GameObject*> TranformExtensions::FindChildsSameDeep(
    const engine::Transform* trans, std::string_view startName, bool includeInactive) {
  std::vector<engine::GameObject*> out;
  engine::Transform* first = FindDeepChildWithStartName(trans, startName);
  // The first match may lie at any depth, so the list comes from its own parent, which need not be
  // the transform passed in.
  if (!first || !first->gameObject()->parent()) return out;
  for (const auto& sibling : first->gameObject()->parent()->children()) {
    // The first match was found ignoring case, so this test can leave it out: "item" may find
    // Item1 and still list only siblings such as item2.
    if (!sibling->name().starts_with(startName)) continue;
    if (!includeInactive && !sibling->activeSelf()) continue;
    out.push_back(sibling.get());
  }
  return out;
}

int TranformExtensions::GetChildCount(const engine::Transform* trans, bool includeInactive) {
  if (!trans || !trans->gameObject()) return 0;
  int count = 0;
  for (const auto& child : trans->gameObject()->children())
    if (includeInactive || child->activeSelf()) ++count;
  return count;
}

}  // namespace ZelkFramework
