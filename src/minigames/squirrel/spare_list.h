#pragma once

#include <vector>

#include "minigames/shared/game_panel.h"

namespace velkor {

/// The first of the `idle` ones, shown again, or else a new copy of `source` with a T on it.
template <class T>
T& ReuseOrCopy(std::vector<Ref<T>>& idle, const SceneObject& source, Transform& parent) {
  if (idle.empty()) return *GamePanel::AddCopy(source, parent).AddComponent<T>();
  const Ref<T> reused = idle.front();
  idle.erase(idle.begin());
  reused->Owner().SetActive(true);
  return *reused;
}

/// Moves the spent ones to the end of `idle`, the newest first.
template <class T, class IsSpent>
void MoveToIdle(std::vector<Ref<T>>& moving, std::vector<Ref<T>>& idle, IsSpent isSpent) {
  for (size_t index = moving.size(); index-- > 0;) {
    if (!isSpent(*moving[index])) continue;
    idle.push_back(moving[index]);
    moving.erase(moving.begin() + index);
  }
}

}  // namespace velkor
