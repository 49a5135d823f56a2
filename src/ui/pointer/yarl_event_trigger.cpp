/*
 * Turns pointer events and the passing of time into script callbacks. `OnStart` subscribes to the
 * object's event trigger, whose down and up events set `isPointerDown` and `lastTime`. `OnFrame`
 * polls these to tell when a press has become long, so a long press is noticed on a frame and not
 * at the exact moment.
 */
#include "ui/pointer/yarl_event_trigger.h"

#include "platform/canvas/pointer/event_trigger.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "ui/call_if_set.h"

namespace velkor {

void YarlEventTrigger::Describe(TypeBuilder<YarlEventTrigger>& type) {
  type.Base<Component>()
      .Field<&YarlEventTrigger::ping>("ping", Stored | Scripted)
      .Field<&YarlEventTrigger::pointerDownHandler>("pointerDownHandler", Scripted)
      .Field<&YarlEventTrigger::pointerUpHandler>("pointerUpHandler", Scripted)
      .Field<&YarlEventTrigger::startLongPressHandler>("startLongPressHandler", Scripted)
      .Field<&YarlEventTrigger::longPressingHandler>("longPressingHandler", Scripted)
      .Field<&YarlEventTrigger::startDragHandler>("startDragHandler", Scripted)
      .Field<&YarlEventTrigger::endDragHandler>("endDragHandler", Scripted);
}

void YarlEventTrigger::StartLongPress() {
  CallIfSet(startLongPressHandler);
}

void YarlEventTrigger::LongPressing() {
  CallIfSet(longPressingHandler);
}

void YarlEventTrigger::OnStart() {
  using enum PointerEventType;
  // Shares a trigger that the object already has, and adds one otherwise.
  EventTrigger& trigger = *Owner().GetOrAddComponent<EventTrigger>();
  trigger.On(Down).Subscribe(*this, [this](const PointerEventData&) {
    isPointerDown = true;
    lastTime = Time::Now();
    CallIfSet(pointerDownHandler);
  });
  trigger.On(Up).Subscribe(*this, [this](const PointerEventData&) {
    isPointerDown = false;
    CallIfSet(pointerUpHandler);
  });
  trigger.On(EndDrag).Subscribe(*this, [this](const auto&) { CallIfSet(endDragHandler); });
  trigger.On(BeginDrag).Subscribe(*this, [this](const auto&) { CallIfSet(startDragHandler); });
}

void YarlEventTrigger::OnFrame() {
  // With `ping` at 0.2 and a press at 10.0, a frame at 10.1 does nothing, one at 10.25 starts the
  // long press and one at 10.27 continues it. Letting go, or a new press that is still short,
  // resets the flag so that the next long press starts afresh.
  if (!isPointerDown || Time::Now() - lastTime <= ping) {
    isLongPress = false;
  } else if (std::exchange(isLongPress, true)) {
    LongPressing();
  } else {
    StartLongPress();
  }
}

}  // namespace velkor
