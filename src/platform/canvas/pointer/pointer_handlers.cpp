#include "platform/canvas/pointer/pointer_handlers.h"

#include <algorithm>

#include "platform/canvas/pointer/event_trigger.h"

namespace velkor {
namespace {

/// How one type of event reaches a component.
struct Route {
  PointerEventType type;
  bool (*isTakenBy)(Component&);
  void (*deliver)(Component&, const PointerEventData&);
};

template <class Handler>
bool Implements(Component& component) {
  return dynamic_cast<Handler*>(&component) != nullptr;
}

template <class Handler, void (Handler::*hook)(const PointerEventData&)>
constexpr Route RouteTo(PointerEventType type) {
  return {type, Implements<Handler>, [](Component& component, const PointerEventData& data) {
            (dynamic_cast<Handler&>(component).*hook)(data);
          }};
}

using enum PointerEventType;

constexpr Route kRoutes[] = {
    RouteTo<PressHandler, &PressHandler::OnPointerDown>(Down),
    RouteTo<PressHandler, &PressHandler::OnPointerUp>(Up),
    RouteTo<ClickHandler, &ClickHandler::OnPointerClick>(Click),
    RouteTo<HoverHandler, &HoverHandler::OnPointerEnter>(Enter),
    RouteTo<HoverHandler, &HoverHandler::OnPointerExit>(Exit),
    RouteTo<DragHandler, &DragHandler::OnBeginDrag>(BeginDrag),
    RouteTo<DragHandler, &DragHandler::OnDrag>(Drag),
    RouteTo<DragHandler, &DragHandler::OnEndDrag>(EndDrag),
    RouteTo<DropHandler, &DropHandler::OnDrop>(Drop),
    RouteTo<ScrollHandler, &ScrollHandler::OnScroll>(Scroll),
};

const Route& RouteOf(PointerEventType type) {
  return *std::ranges::find(kRoutes, type, &Route::type);
}

bool Takes(Component& component, const Route& route) {
  if (!component.IsRunning()) return false;
  const auto* trigger = dynamic_cast<EventTrigger*>(&component);
  if (!trigger) return route.isTakenBy(component);

  return std::ranges::any_of(kRoutes, [&](const Route& sibling) {
    return sibling.isTakenBy == route.isTakenBy && trigger->ListensTo(sibling.type);
  });
}

}  // namespace

Ref<SceneObject> FindPointerHandler(Ref<SceneObject> start, PointerEventType type) {
  const Route& route = RouteOf(type);
  for (SceneObject* object = start.Get(); object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (Takes(*component, route)) return object;
    }
  }
  return nullptr;
}

void SendPointerEvent(Ref<SceneObject> object, PointerEventType type,
                      const PointerEventData& data) {
  if (!object) return;
  const Route& route = RouteOf(type);
  for (const Ref<Component> component : object->GetComponents<Component>()) {
    if (!Takes(*component, route)) continue;
    const Ref<EventTrigger> trigger = component.As<EventTrigger>();
    Guarded([&] { trigger ? trigger->Raise(type, data) : route.deliver(*component, data); });
  }
}

}  // namespace velkor
