#pragma once

#include "platform/core/event.h"
#include "platform/core/value_type_of.h"
#include "platform/scene/bound_call.h"

namespace velkor {

/// Offers a control's news to the calls that its template set up, and then to its listeners.
template <class Declared, class Value>
void RaiseWith(const std::vector<BoundCall>& calls, const Event<Declared>& event, Value value) {
  const ValueView argument = ViewOf(value);
  InvokeAll(calls, {&argument, 1});
  event(value);
}

}  // namespace velkor
