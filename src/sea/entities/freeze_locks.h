#pragma once

#include <set>

namespace velkor {

/// The reasons for which something is held still, each a number of the caller's choice. A lock is
/// held once, however often it is taken.
class FreezeLocks {
 public:
  /// Takes the lock, or releases it if it is held.
  void Set(bool isHeld, int lock) {
    if (isHeld) {
      held.insert(lock);
    } else {
      held.erase(lock);
    }
  }

  bool IsFrozen() const { return !held.empty(); }
  const std::set<int>& Held() const { return held; }

 private:
  std::set<int> held;
};

}  // namespace velkor
