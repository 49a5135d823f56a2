#pragma once

#include <functional>
#include <string>

namespace velkor {

/// An entry of a list of delayed calls. Every such list is scanned from its last entry to its
/// first.
struct DelayCall {
  bool IsDue(float now) const { return now > time; }

  std::function<void()> action;
  std::string data;  ///< Whatever the list's owner knows the entry by.
  float time = 0;    ///< Seconds, on the clock of the list that holds it.
};

}  // namespace velkor
