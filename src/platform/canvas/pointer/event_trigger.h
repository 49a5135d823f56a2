#pragma once

#include <map>

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/core/event.h"
#include "platform/scene/bound_call.h"

namespace velkor {

/// Hands its object's pointer events to bound calls and listeners. It takes only the kinds that
/// someone listens to, so a list still scrolls under an item that merely watches presses.
class EventTrigger final : public Component {
 public:
  static void Describe(TypeBuilder<EventTrigger>& type);

  struct Entry {
    static void Describe(TypeBuilder<Entry>& type);

    PointerEventType event = PointerEventType::Click;
    std::vector<BoundCall> calls;
  };

  Event<const PointerEventData&>& On(PointerEventType type) { return events[type]; }

  bool ListensTo(PointerEventType type) const;
  void Raise(PointerEventType type, const PointerEventData& data);

  std::vector<Entry> entries;

 private:
  std::map<PointerEventType, Event<const PointerEventData&>> events;
};

}  // namespace velkor
