#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/vector.h"

namespace velkor::Tools {

/// One frame of a glide: each millisecond takes `strength` thousandths off `velocity`. Returns the
/// distance covered. A frame counts as one second at most.
Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);
Vector3 SpringDampen(Vector2& velocity, float strength, float deltaTime);

/// The point `offest` away from `pos` in the direction of `targetPos`.
Vector3 CalculatePosOffest(Vector3 pos, Vector3 targetPos, float offest);

/// Removes from `l1` whatever `l2` contains.
template <class T>
void ListRemoveList(std::vector<T>& l1, std::vector<T> l2) {
  std::erase_if(l1, [&](const T& item) { return std::ranges::find(l2, item) != l2.end(); });
}

}  // namespace velkor::Tools
