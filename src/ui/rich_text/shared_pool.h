#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace velkor {

namespace EmojiUI {

/// Owns elements and lends them out, so that the memory they have grown is used again.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  ObjectPool(Action onGet, Action onRelease)
      : onGet(std::move(onGet)), onRelease(std::move(onRelease)) {}

  int countAll() const { return static_cast<int>(elements.size()); }
  int countInactive() const { return static_cast<int>(free.size()); }
  int countActive() const { return countAll() - countInactive(); }

  T& Get() {
    if (free.empty()) free.push_back(&elements.emplace_back());
    T& element = *free.back();
    free.pop_back();
    if (onGet) onGet(element);
    return element;
  }

  void Release(T& element) {
    if (!free.empty() && free.back() == &element) {
      return Log::Error(
          "Internal error. Trying to destroy object that is already released to pool.");
    }
    if (onRelease) onRelease(element);
    free.push_back(&element);
  }

 private:
  Action onGet;
  Action onRelease;
  std::deque<T> elements;
  std::vector<T*> free;
};

}  // namespace EmojiUI

/// The world's one pool of a kind of container. An element is emptied and goes back when its lease
/// ends.
template <class T>
class SharedPool {
 public:
  struct Return {
    void operator()(T* element) const {
      if (SharedPool* shared = World::Find<SharedPool>()) shared->pool.Release(*element);
    }
  };
  using Lease = std::unique_ptr<T, Return>;

  static Lease Get() { return Lease(&World::Get<SharedPool>().pool.Get()); }

 private:
  static void Empty(T& element) {
    if constexpr (requires { element.clear(); }) {
      element.clear();
    } else {
      element.Clear();
    }
  }

  EmojiUI::ObjectPool<T> pool{nullptr, Empty};
};

template <class T>
using ListPool = SharedPool<std::vector<T>>;
template <class T>
using QueuePool = SharedPool<std::deque<T>>;

}  // namespace velkor
