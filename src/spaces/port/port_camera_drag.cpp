/*
 * Pans the port's camera with the first finger and brings it back to where it last was. That place
 * is kept in the World rather than in the component: `OnWake` fills it on a first visit, `OnStart`
 * applies its x, and `OnDestroy` saves the position for the next time.
 */
#include "spaces/port/port_camera_drag.h"

#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr float kMomentumFactor = 0.03f;

struct PortMemory {
  Vector3 LastPosition;  ///< Zero before the first visit.
};

}  // namespace

void PortCameraDrag::Describe(TypeBuilder<PortCameraDrag>& type) {
  type.Base<MomentumDrag>().Field<&PortCameraDrag::cameraLock>("cameraLock", Stored);
}

PortCameraDrag::PortCameraDrag() : MomentumDrag(kMomentumFactor) {
  keepsRestingMomentum = true;
}

// There are two ranges: `immediate` snaps into `minPos_x` to `maxPos_x`, while a release or a
// glide eases into `m_fXDock` to `m_fXSquare`.
bool PortCameraDrag::ConstrainToBounds(bool immediate) {
  return Confine(immediate ? BetweenX(minPos_x, maxPos_x) : BetweenX(m_fXDock, m_fXSquare),
                 immediate);
}

// The lock keeps a drag from starting, but does not stop one in progress.
void PortCameraDrag::OnDragStart(const Gesture& gesture) {
  if (gesture.finger == 0 && !cameraLock) beginDrag = true;
}

void PortCameraDrag::OnDrag(const Gesture& gesture) {
  if (beginDrag && gesture.finger == 0) Drag(gesture.delta);
}

void PortCameraDrag::OnDragEnd(const Gesture&) {
  if (std::exchange(beginDrag, false)) ConstrainToBounds(false);
}

void PortCameraDrag::OnWake() {
  Vector3& last = World::Get<PortMemory>().LastPosition;
  if (last != Vector3()) return;
  last = GetTransform().Position();
  last.x = m_fXPort;
}

void PortCameraDrag::OnStart() {
  TakeCamera(*GetComponent<Camera>());
  Vector3 position = GetTransform().Position();
  position.x = World::Get<PortMemory>().LastPosition.x;
  GetTransform().SetPosition(position);
}

void PortCameraDrag::OnFrame() {
  if (Glide(Time::Delta())) ConstrainToBounds(false);
}

void PortCameraDrag::OnDestroy() {
  MomentumDrag::OnDestroy();
  World::Get<PortMemory>().LastPosition = GetTransform().Position();
}

}  // namespace velkor
