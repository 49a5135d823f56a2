#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace velkor {

/// Hands returned objects out again, oldest first and with their old field values.
template <class T>
class ObjectPool {
 public:
  using CreateNewObject = std::function<std::unique_ptr<T>()>;

  explicit ObjectPool(CreateNewObject creator) : newObjectCreator(std::move(creator)) {}

  std::unique_ptr<T> GetObject() {
    if (pool.empty()) return newObjectCreator();
    std::unique_ptr<T> object = std::move(pool.front());
    pool.pop_front();
    return object;
  }

  void RecircleObject(std::unique_ptr<T> object) { pool.push_back(std::move(object)); }

 private:
  CreateNewObject newObjectCreator;
  std::deque<std::unique_ptr<T>> pool;
};

}  // namespace velkor
