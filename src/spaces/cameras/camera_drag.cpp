/*
 * Pans a camera in one of three planes and holds it to a box. A drag that starts on a permitted
 * object sets beginDrag; each step then goes to the base's Drag, which calls back into InPlane and
 * ConstrainDrag. After release the base glides the camera on, and any place outside the box is
 * eased back from. OnStart must have taken the camera before any of this runs.
 */
#include "spaces/cameras/camera_drag.h"

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kMomentumFactor = 0.001f;

}  // namespace

void Describe(TypeBuilder<CameraDrag::Dir>& type) {
  using enum CameraDrag::Dir;
  type.Value("XY", XY).Value("XZ", XZ).Value("YZ", YZ);
}

void CameraDrag::Describe(TypeBuilder<CameraDrag>& type) {
  type.Base<MomentumDrag>()
      .Field<&CameraDrag::viewTarget>("viewTarget", Stored)
      .Field<&CameraDrag::isDragMask>("isDragMask", Stored)
      .Field<&CameraDrag::dragMask>("dragMask", Stored)
      .Field<&CameraDrag::dragEnable>("dragEnable", Stored)
      .Field<&CameraDrag::minPox>("minPox", Stored)
      .Field<&CameraDrag::maxPox>("maxPox", Stored)
      .Field<&CameraDrag::overstepDis>("overstepDis", Stored)
      .Field<&CameraDrag::dir>("dir", Stored);
}

CameraDrag::CameraDrag() : MomentumDrag(kMomentumFactor) {}

void CameraDrag::SetAreaSize(Vector3 max, Vector3 min) {
  // The maximum comes first in the parameters, unlike in the Bounds built from these fields.
  maxPox = max;
  minPox = min;
}

bool CameraDrag::ConstrainToBounds(bool immediate, Vector3 overstep) {
  float Vector3::*const acrossPlane = dir == Dir::XY   ? &Vector3::z
                                      : dir == Dir::XZ ? &Vector3::y
                                                       : &Vector3::x;
  // An endless overstep lifts the limits on the axis that the plane leaves out. With Dir::XY, an
  // overstep of (1, 1, 0) turns into (1, 1, infinity), so the camera's z is left alone.
  overstep.*acrossPlane = kInfinity;
  return Confine({minPox, maxPox}, immediate, overstep);
}

void CameraDrag::OnDragStart(const Gesture& gesture) {
  if (!TakesDrags() || gesture.finger != 0 || !gesture.picked) return;
  // The layer test uses the constant kDragMaskLayer, not the dragMask field.
  if (gesture.picked == viewTarget || (isDragMask && gesture.picked->Layer() == kDragMaskLayer)) {
    beginDrag = true;
  }
}

void CameraDrag::OnDrag(const Gesture& gesture) {
  if (beginDrag && TakesDrags()) Drag(gesture.delta);
}

void CameraDrag::OnDragEnd(const Gesture&) {
  if (!beginDrag || !TakesDrags()) return;
  beginDrag = false;
  // No overstep is granted here, so a camera pulled past the box during the drag starts easing
  // back on release.
  ConstrainToBounds(false, {});
}

void CameraDrag::OnStart() {
  // The camera has to sit on the same object, as the result is dereferenced unchecked.
  TakeCamera(*GetComponent<Camera>());
}

void CameraDrag::OnFrame() {
  // The bounds are checked just after a frame that glided; a resting camera is not pulled back
  // here.
  if (Glide(Time::UnscaledDelta(), dragEnable)) ConstrainToBounds(false, {});
}

Vector3 CameraDrag::InPlane(Vector2 offset) const {
  // A drag of (3, 4) becomes (3, 0, 4) in XZ, (0, 3, 4) in YZ.
  if (dir == Dir::XZ) return {offset.x, 0, offset.y};
  if (dir == Dir::YZ) return {0, offset.x, offset.y};
  return Vector3(offset);
}

}  // namespace velkor
