#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace velkor {

/// How long a test waits for another thread. Only a failing test waits this long.
inline constexpr std::chrono::seconds kPatience{20};

/// Carries values from worker threads to the test, in order.
template <typename T>
class Mailbox {
 public:
  void Put(T value) {
    const std::lock_guard lock(mutex);
    values.push_back(std::move(value));
    arrived.notify_all();
  }

  /// Waits for the next value, and fails the test if none comes.
  T Take() {
    std::unique_lock lock(mutex);
    if (!arrived.wait_for(lock, kPatience, [this] { return !values.empty(); })) {
      ADD_FAILURE() << "nothing arrived";
      return {};
    }
    T value = std::move(values.front());
    values.pop_front();
    return value;
  }

  bool IsEmpty() const {
    const std::lock_guard lock(mutex);
    return values.empty();
  }

 private:
  mutable std::mutex mutex;
  std::condition_variable arrived;
  std::deque<T> values;
};

}  // namespace velkor
