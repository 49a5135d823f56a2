#pragma once

#include <functional>

#include "platform/core/log.h"

namespace velkor {

/// Runs a widget's callback, which may replace itself. Its failure is logged, so that the widget
/// still finishes what it was doing.
template <class... Parameters, class... Arguments>
void CallIfSet(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
  if (callback) Guarded([&] { callback(arguments...); });
}

}  // namespace velkor
