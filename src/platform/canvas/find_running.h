#pragma once

#include "platform/scene/component.h"

namespace velkor {

/// The object's first component of this class that is running, or null.
template <class T>
T* FindRunning(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (!component->IsRunning()) continue;
    if (T* typed = dynamic_cast<T*>(component.get())) return typed;
  }
  return nullptr;
}

}  // namespace velkor
