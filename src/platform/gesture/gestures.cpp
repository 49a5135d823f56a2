#include "platform/gesture/gestures.h"

#include <algorithm>

#include "platform/canvas/pointer/pointer_router.h"
#include "platform/core/type_builder.h"
#include "platform/core/type_registry.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace velkor {
namespace {

constexpr float kDragThreshold = 8;
constexpr float kPinchPerNotch = 40;

}  // namespace

// The canvas has to be the older service, so that it has had its turn at each touch.
Gestures::Gestures() {
  World::Get<PointerRouter>();
}

void Gestures::AddCamera(Camera& camera) {
  RemoveCamera(camera);
  cameras.push_back(camera);
}

void Gestures::RemoveCamera(Ref<Camera> camera) {
  std::erase_if(cameras, [&](Ref<Camera> listed) { return !listed || listed == camera; });
}

std::vector<Ref<Camera>> Gestures::PickingCameras() const {
  std::vector<Ref<Camera>> picking = Camera::All();
  std::erase_if(picking, [&](Ref<Camera> camera) { return !std::ranges::count(cameras, camera); });
  std::ranges::reverse(picking);
  if (picking.empty() && Camera::Main()) picking.push_back(Camera::Main());
  return picking;
}

Ref<SceneObject> Gestures::Pick(Vector2 screenPoint) const {
  for (const Ref<Camera> camera : PickingCameras()) {
    if (!camera->PixelRect().Contains(screenPoint)) continue;
    const Ref<Collider> hit = Physics::Pick(camera->ScreenPointToRay(screenPoint), camera->layers);
    if (hit) return hit->Owner();
  }
  return nullptr;
}

void Gestures::OnPhase(Phase phase) {
  if (phase != Phase::Input) return;
  if (!enabled) {
    while (!fingers.empty())
      Drop(fingers.begin()->first);
    return;
  }
  for (const Touch& touch : Input::Touches())
    Follow(touch);
  Pinch();
  TurnWheel();
}

void Gestures::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began &&
      !World::Get<PointerRouter>().BeganOnCanvas(touch.finger)) {
    fingers[touch.finger] = {{touch.finger, {}, {}, 0, Pick(touch.position)}, touch.position};
  }
  if (!fingers.contains(touch.finger)) return;

  Finger& finger = fingers[touch.finger];
  finger.gesture.position = touch.position;
  finger.gesture.delta = touch.delta;
  if (touch.delta != Vector2()) Drag(finger);
  if (touch.phase == TouchPhase::Ended) {
    if (finger.stage == Stage::Resting) onTap(finger.gesture);
    Drop(touch.finger);
  }
}

void Gestures::Drag(Finger& finger) {
  const Vector2 travel = finger.gesture.position - finger.pressPosition;
  if (finger.stage == Stage::Resting && travel.Length() >= kDragThreshold) {
    finger.stage = Stage::Dragging;
    finger.gesture.delta = travel;
    onDragStart(finger.gesture);
  }
  if (finger.stage == Stage::Dragging) onDrag(finger.gesture);
}

void Gestures::Drop(int index) {
  const Finger finger = fingers.extract(index).mapped();
  if (finger.stage == Stage::Dragging) onDragEnd(finger.gesture);
  if (finger.stage == Stage::Pinching) {
    fingers.clear();
    onPinchEnd(finger.gesture);
  }
}

void Gestures::Pinch() {
  if (fingers.size() != 2 || !(onPinchIn.HasListeners() || onPinchOut.HasListeners())) return;

  Gesture gesture = fingers.begin()->second.gesture;
  const Vector2 other = fingers.rbegin()->second.gesture.position;
  const float span = Distance(gesture.position, other);
  for (auto& [index, finger] : fingers) {
    const Stage before = std::exchange(finger.stage, Stage::Pinching);
    if (before == Stage::Dragging) onDragEnd(finger.gesture);
    if (before != Stage::Pinching) pinchSpan = span;
  }
  gesture.position = (gesture.position + other) / 2;
  RaisePinch(gesture, span - std::exchange(pinchSpan, span));
}

void Gestures::TurnWheel() {
  if (Input::Wheel() == 0 || World::Get<PointerRouter>().TookWheel()) return;
  const Gesture gesture{0, Input::PointerPosition(), {}, 0, Pick(Input::PointerPosition())};
  RaisePinch(gesture, Input::Wheel() * kPinchPerNotch);
  onPinchEnd(gesture);
}

void Gestures::RaisePinch(Gesture gesture, float widening) {
  gesture.pinchDelta = std::abs(widening);
  if (widening > 0) onPinchOut(gesture);
  if (widening < 0) onPinchIn(gesture);
}

void Gesture::Describe(TypeBuilder<Gesture>& type) {
  type.Field<&Gesture::finger>("finger", Scripted)
      .Field<&Gesture::position>("position", Scripted)
      .Field<&Gesture::delta>("delta", Scripted)
      .Field<&Gesture::pinchDelta>("pinchDelta", Scripted)
      .Field<&Gesture::picked>("picked", Scripted);
}

void Gestures::Describe(TypeBuilder<Gestures>& type) {
  type.Base<Object>()
      .Property<&Gestures::Get>("instance", Scripted)
      .Field<&Gestures::enabled>("enabled", Scripted)
      .Field<&Gestures::onTap>("onTap", Scripted)
      .Field<&Gestures::onDragStart>("onDragStart", Scripted)
      .Field<&Gestures::onDrag>("onDrag", Scripted)
      .Field<&Gestures::onDragEnd>("onDragEnd", Scripted)
      .Field<&Gestures::onPinchIn>("onPinchIn", Scripted)
      .Field<&Gestures::onPinchOut>("onPinchOut", Scripted)
      .Field<&Gestures::onPinchEnd>("onPinchEnd", Scripted)
      .Method<&Gestures::AddCamera>("AddCamera", Scripted)
      .Method<&Gestures::RemoveCamera>("RemoveCamera", Scripted)
      .Method<&Gestures::Pick>("Pick", Scripted);
}

void RegisterGestureTypes(TypeRegistry& registry) {
  registry.Add<Gesture, Gestures>();
}

}  // namespace velkor
