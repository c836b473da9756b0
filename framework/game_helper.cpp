/*
 * Measures a closed path through points and empties a transform of its children.
 */
#include "framework/game_helper.h"

#include <cmath>

#include "engine/core/object.h"

float GameHelper::GetLength(const std::vector<engine::Vec3>& points) {
  if (points.size() < 2) return 0;
  auto distance = [](const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
  };
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
  // Points (0,0), (3,0), (3,4) give 3 + 4, and the way back adds 5, so 12.
  return length + distance(points.back(), points.front());
}

// The count is read once, so the loop ends even if children are added meanwhile.
void GameHelper::DeleteAllChilds(engine::Transform* t) {
  if (!t) return;
  // Destroying detaches a child at once, so the next one moves up to index 0.
  for (int count = t->childCount(); count > 0; --count) {
    engine::Transform* first = t->GetChild(0);
    if (!first) break;
    engine::Object::Destroy(first->gameObject());
  }
}
