/*
 * Brings every touch, the hovering mouse and the wheel to scene objects once a frame, in the input
 * phase. For each touch the position and the object under it are settled first, and press, drag
 * and release then work from that. One record per finger carries the state from frame to frame:
 * the objects it has entered, and the receivers of release, click and drag, which are chosen at
 * the press. The selected control is shared by all fingers.
 */
#include "platform/canvas/pointer/pointer_router.h"

#include <algorithm>

#include "platform/canvas/controls/control.h"
#include "platform/canvas/graphic_raycast.h"
#include "platform/canvas/screen_points.h"
#include "platform/input/input.h"

namespace velkor {
namespace {

constexpr float kUnitsPerNotch = 48;

// Only the first hit counts. A handler is then sought from it upwards, not among the other hits.
Ref<SceneObject> ObjectAt(Vector2 position) {
  const std::vector<GraphicHit> hits = RaycastGraphics(position);
  return hits.empty() ? nullptr : &hits.front().graphic->Owner();
}

}  // namespace

// The input has to be the older service, so that it is read after it has been brought up to date.
PointerRouter::PointerRouter() {
  World::Get<Input>();
}

Ref<SceneObject> PointerRouter::Selected() {
  const Ref<Control> control = World::Get<PointerRouter>().selected;
  return control ? &control->Owner() : nullptr;
}

void PointerRouter::Select(Ref<Control> control) {
  // The new selection is stored before the old control hears of it, so an OnDeselect that asks for
  // Selected gets the new one. Selecting the same control again tells nobody.
  const Ref<Control> previous = std::exchange(World::Get<PointerRouter>().selected, control);
  if (previous && previous != control) previous->OnDeselect();
}

bool PointerRouter::BeganOnCanvas(int finger) const {
  // The record stays when the finger is lifted, so the answer holds until that finger's next
  // press. A finger without a record gives false.
  const auto pointer = pointers.find(finger);
  return pointer != pointers.end() && pointer->second.beganOnCanvas;
}

void PointerRouter::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;

  for (const Touch& touch : Input::Touches())
    Follow(touch);
  // The hovering mouse uses the record of finger 0, so it has to wait until there is no touch
  // whose position it could overwrite.
  if (Input::Touches().empty() && Input::CanHover()) MoveTo(pointers[0], Input::PointerPosition());
  TurnWheel();
}

void PointerRouter::Follow(const Touch& touch) {
  Pointer& pointer = pointers[touch.finger];
  pointer.data.finger = touch.finger;
  pointer.data.delta = touch.delta;
  MoveTo(pointer, touch.position);

  if (touch.phase == TouchPhase::Began) Press(pointer);
  // Dragging comes before the release, so that a movement in the frame of the lift is still
  // delivered and can still turn a click into a drag.
  if (touch.delta != Vector2()) Drag(pointer);
  if (touch.phase == TouchPhase::Ended) {
    Release(pointer);
    // A lifted finger is over nothing, so the objects it had entered are told that it left. The
    // mouse is still there after its button is let go, so finger 0 keeps its hover where hovering
    // is possible.
    if (touch.finger != 0 || !Input::CanHover()) Hover(pointer, nullptr);
  }
}

void PointerRouter::TurnWheel() {
  tookWheel = false;
  if (Input::Wheel() == 0) return;

  PointerEventData data;
  data.position = Input::PointerPosition();
  // A wheel value of -2 becomes a scrollDelta of {0, -96}.
  data.scrollDelta = {0, Input::Wheel() * kUnitsPerNotch};
  data.target = ObjectAt(data.position);
  // A graphic under the pointer is enough, even if nothing from there upwards handles scrolling.
  tookWheel = bool(data.target);
  SendPointerEvent(FindPointerHandler(data.target, PointerEventType::Scroll),
                   PointerEventType::Scroll, data);
}

void PointerRouter::MoveTo(Pointer& pointer, Vector2 position) {
  pointer.data.position = position;
  Hover(pointer, ObjectAt(position));
}

void PointerRouter::Hover(Pointer& pointer, Ref<SceneObject> target) {
  pointer.data.target = target;
  std::vector<Ref<SceneObject>> now;
  for (SceneObject* object = target.Get(); object; object = object->Parent())
    now.push_back(object);

  // Only the differences between the two chains are sent, all exits before the first enter. Moving
  // from a button A to its neighbour B in a panel P turns {A, P} into {B, P}: A is left, B is
  // entered, and P hears nothing.
  const std::vector<Ref<SceneObject>> before = std::exchange(pointer.entered, now);
  const auto tellThoseMissing = [&](const auto& objects, const auto& from, PointerEventType type) {
    for (const Ref<SceneObject> object : objects) {
      if (std::ranges::count(from, object) == 0) SendPointerEvent(object, type, pointer.data);
    }
  };
  tellThoseMissing(before, now, PointerEventType::Exit);
  tellThoseMissing(now, before, PointerEventType::Enter);
}

void PointerRouter::Press(Pointer& pointer) {
  PointerEventData& data = pointer.data;
  const Ref<SceneObject> target = data.target;
  data.pressPosition = data.position;
  data.pressCamera = target ? ScreenPoints::CameraOf(*target) : nullptr;
  // The record outlives the press, and an OnGrab may have changed the threshold the last time.
  data.dragThreshold = PointerEventData().dragThreshold;
  // Each kind of event finds its own receiver, so a press on a button in a scrolling list can
  // press the button while the list takes the drag. The receivers stay the same wherever the
  // finger goes.
  data.dragged = FindPointerHandler(target, PointerEventType::Drag);
  pointer.pressed = FindPointerHandler(target, PointerEventType::Down);
  pointer.clickable = FindPointerHandler(target, PointerEventType::Click);
  pointer.beganOnCanvas = bool(target);

  const Ref<Control> control = target ? target->GetComponentInParent<Control>() : nullptr;
  // This comes before the Down event, so that its handlers already see the new selection. A press
  // on no control, or on one that is not interactive, clears it.
  Select(control && control->IsInteractive() ? control : nullptr);
  SendPointerEvent(pointer.pressed, PointerEventType::Down, data);

  if (!data.dragged) return;
  // OnGrab has no event type and may change the data, which SendPointerEvent passes as const, so
  // it is called directly.
  for (const Ref<Component> component : data.dragged->GetComponents<Component>()) {
    if (auto* handler = dynamic_cast<DragHandler*>(component.Get())) handler->OnGrab(data);
  }
}

void PointerRouter::Drag(Pointer& pointer) {
  PointerEventData& data = pointer.data;
  if (!data.dragged) return;

  if (!pointer.isDragging) {
    // With a threshold of 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10
    // pixels away. The delta is then (6, 8), so the movement held back until now is not lost.
    if (Distance(data.position, data.pressPosition) < data.dragThreshold) return;
    pointer.isDragging = true;
    pointer.clickable = nullptr;
    data.delta = data.position - data.pressPosition;
    SendPointerEvent(data.dragged, PointerEventType::BeginDrag, data);
    // The pressed object loses the pointer to the dragged one and gets its Up early. Clearing it
    // keeps Release from sending a second. An object that is both gets its Up at the release.
    if (pointer.pressed != data.dragged) {
      SendPointerEvent(std::exchange(pointer.pressed, nullptr), PointerEventType::Up, data);
    }
  }
  SendPointerEvent(data.dragged, PointerEventType::Drag, data);
}

void PointerRouter::Release(Pointer& pointer) {
  using enum PointerEventType;
  PointerEventData& data = pointer.data;

  SendPointerEvent(std::exchange(pointer.pressed, nullptr), Up, data);
  const Ref<SceneObject> clickable = std::exchange(pointer.clickable, nullptr);
  // The receiver is sought again from what is under the pointer now, so a finger that slid off the
  // pressed object does not click it. A drag has already cleared clickable.
  if (clickable == FindPointerHandler(data.target, Click)) SendPointerEvent(clickable, Click, data);
  if (std::exchange(pointer.isDragging, false)) {
    SendPointerEvent(FindPointerHandler(data.target, Drop), Drop, data);
    SendPointerEvent(data.dragged, EndDrag, data);
  }
  // This has to come last, because handlers of Drop and EndDrag can read from the data what was
  // dragged.
  data.dragged = nullptr;
}

}  // namespace velkor
