#include "platform/canvas/pointer/event_trigger.h"

#include <algorithm>

#include "platform/canvas/controls/raise.h"

namespace velkor {

bool EventTrigger::ListensTo(PointerEventType type) const {
  const auto event = events.find(type);
  return (event != events.end() && event->second.HasListeners()) ||
         std::ranges::count(entries, type, &Entry::event) > 0;
}

void EventTrigger::Raise(PointerEventType type, const PointerEventData& data) {
  std::vector<BoundCall> calls;
  for (const Entry& entry : entries) {
    if (entry.event == type) calls.insert(calls.end(), entry.calls.begin(), entry.calls.end());
  }
  RaiseWith(calls, On(type), data);
}

}  // namespace velkor
