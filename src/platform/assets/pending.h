#pragma once

#include <functional>
#include <memory>

#include "platform/core/object.h"

namespace velkor {

/// A load that goes on over frames. It is never done within the call that asked for it, and it is
/// done by the same frame in every run. A routine waits for it with `co_await Done(pending)`.
template <class T = Object>
struct Pending {
  bool IsDone() const { return isDone; }

  bool isDone = false;
  Ref<T> result;  ///< Empty after a failure, which has been logged.
};

}  // namespace velkor
