#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/scene/world.h"

namespace velkor {

/// The world's running components of a class that has few, in the order of enabling.
template <class T>
class Running {
 public:
  static void Add(T& component) { World::Get<Running>().all.push_back(component); }

  static void Remove(T& component) {
    if (Running* running = World::Find<Running>()) std::erase(running->all, Ref<T>(component));
  }

  static std::vector<Ref<T>> All() { return World::Get<Running>().all; }

 private:
  std::vector<Ref<T>> all;
};

}  // namespace velkor
