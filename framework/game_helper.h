// The game's own small helpers: shuffling, the length of a hint path, clearing a container.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {
class Transform;
}

class GameHelper {
 public:
  // In place: for i = 0 .. n-2 swap item i with one chosen uniformly in [i, n), drawn from the
  // engine's random source (so a seeded run shuffles the same way).
  template <class List>
  static void Shuffle(List& ts) {
    int n = static_cast<int>(ts.size());
    for (int i = 0; i + 1 < n; ++i) {
      int j = engine::Random::Range(i, n);
      using std::swap;
      swap(ts[static_cast<size_t>(i)], ts[static_cast<size_t>(j)]);
    }
  }

  // The length of the closed path through `points` in the x-y plane (z ignored): the sum of
  // consecutive distances plus the way back from the last to the first; 0 for fewer than 2.
  static float GetLength(const std::vector<engine::Vec3>& points);

  // Destroys, at once, as many first children of `t` as it had when called.
  static void DeleteAllChilds(engine::Transform* t);
};
