/*
 * Moves the island camera in three ways: by a drag that pulls the ground along, by following a
 * target, and by gliding on after a release. All of them end in `ConstrainToBounds`, which first
 * brings `cameraBounds` up to date from the view's footprint on the ground. `beginDrag` decides
 * who has control: while it is set, a frame neither follows nor glides.
 */
#include "spaces/island/adventure_camera_drag.h"

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/physics/physics.h"
#include "platform/scene/device.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "spaces/island/island_rays.h"

namespace velkor {
namespace {

constexpr float kFootprintReach = 1000;
constexpr float kReleaseGain = 2;

}  // namespace

void AdventureCameraDrag::Describe(TypeBuilder<AdventureCameraDrag>& type) {
  using Self = AdventureCameraDrag;
  type.Base<SpaceCamera>()
      .Field<&Self::followTarget>("followTarget", Stored)
      .Field<&Self::viewTarget>("viewTarget", Stored)
      .Field<&Self::boxCollider>("boxCollider", Stored)
      .Field<&Self::overstepDis>("overstepDis", Stored)
      .Field<&Self::distance>("distance", Stored)
      .Field<&Self::orbitDamping>("orbitDamping", Stored)
      .Field<&Self::dragEnable>("dragEnable", Stored)
      .Field<&Self::testCamerView>("testCamerView", Stored);
}

void AdventureCameraDrag::OnWake() {
  TakeCamera(*GetComponent<Camera>());
  const Vector3 angles = GetTransform().EulerAngles();
  // Roll is dropped, so following also turns the camera level.
  orbit = Quaternion::Euler({angles.x, angles.y, 0});
  extent = boxCollider->WorldBounds();
}

void AdventureCameraDrag::OnEnable() {
  SpaceCamera::OnEnable();
  lastFollowPos.reset();
}

void AdventureCameraDrag::OnFrame() {
  if (beginDrag || !dragEnable) {
    // The way covered is thrown away: old momentum runs down without moving the camera.
    mMomentum.Spend(Time::UnscaledDelta());
    return;
  }
  if (enableFollow && followTarget && followTarget->Position() != lastFollowPos) Follow();
  if (mMomentum.IsGliding()) {
    ConstrainToBounds(GetTransform().Position() + mMomentum.Spend(Time::Delta()), true, {});
  }
}

void AdventureCameraDrag::FollowTarget() {
  enableFollow = true;
  lastFollowPos.reset();
}

void AdventureCameraDrag::Follow() {
  const Quaternion rotation = Slerp(GetTransform().Rotation(), orbit, Time::Delta() * orbitDamping);
  GetTransform().SetRotation(rotation);
  lastFollowPos = followTarget->Position();
  ConstrainToBounds(rotation * Vector3(0, 0, -distance) + *lastFollowPos, true, overstepDis);
}

void AdventureCameraDrag::OnDragStart(const Gesture& gesture) {
  // With no `viewTarget` set, a pick of nothing would equal it, hence the separate test for a
  // pick.
  if (!dragEnable || gesture.finger != 0 || !gesture.picked || gesture.picked != viewTarget) return;
  beginDrag = true;
  lastPos = FlatPointAt(gesture.position);
}

void AdventureCameraDrag::OnDrag(const Gesture& gesture) {
  if (beginDrag && dragEnable) Drag(gesture.position);
}

void AdventureCameraDrag::OnDragEnd(const Gesture& gesture) {
  if (!beginDrag || !dragEnable) return;
  beginDrag = false;
  mMomentum.Add((lastPos - FlatPointAt(gesture.position)) * kReleaseGain);
  // A drag may have gone past the bounds by `overstepDis`; with no overstep allowed here, the
  // camera eases back by that excess.
  ConstrainToBounds(GetTransform().Position(), false, {});
}

void AdventureCameraDrag::Drag(Vector2 screenPoint) {
  // If the grabbed point is at x 5 and the finger is now over x 4, the camera moves by +1, which
  // brings 5 under the finger on level ground. That is why `lastPos` stays the same for the whole
  // drag.
  const Vector3 wanted = GetTransform().Position() + (lastPos - FlatPointAt(screenPoint));
  if (ConstrainToBounds(wanted, true, overstepDis)) mMomentum.Stop();
}

Vector3 AdventureCameraDrag::GetWorldPosition(Vector2 screenPoint) const {
  return MapPointAt(screenPoint).value_or(Vector3());
}

Vector3 AdventureCameraDrag::FlatPointAt(Vector2 screenPoint) const {
  return Scale(GetWorldPosition(screenPoint), {1, 0, 1});
}

bool AdventureCameraDrag::ConstrainToBounds(Vector3 targePos, bool immediate, Vector2 overstep) {
  CheckCamerBounds();
  // The infinite overstep leaves the height free.
  const auto place = PlaceWithin(targePos, cameraBounds, {overstep.x, kInfinity, overstep.y});
  if (place && !immediate) {
    ReturnTo(GetTransform().Position() + (*place - targePos));
  } else {
    GetTransform().SetPosition(place.value_or(targePos));
  }
  return place.has_value();
}

void AdventureCameraDrag::CheckCamerBounds() {
  const Vector3 eye = GetTransform().Position();
  const Outlook outlook{World::Get<Device>().ScreenSize(), distance, eye.y};
  if (!testCamerView && outlook == measuredFor) return;
  measuredFor = outlook;

  const auto& [nearLeft, farLeft, farRight, nearRight, centre] = FindLowerCorners();
  // The width is taken at the far edge, where a tilted perspective view is broadest.
  const Vector3 halfView{std::abs(farLeft.x - farRight.x) * 0.5f, 0,
                         std::abs(nearLeft.z - farLeft.z) * 0.5f};
  // The view lies ahead of the camera, so the box shifts back by that much. With ground from z 0
  // to 40 and a view from 2 to 12 ahead of the eye, half the view is 5 and `ahead` is 7. The
  // camera's z then runs from -2 to 28, where the view just reaches 0 and 40.
  const Vector3 ahead{0, 0, std::abs((nearLeft.z + farLeft.z) * 0.5f - eye.z)};
  cameraBounds = {extent.min + halfView - ahead, extent.max - halfView - ahead};
}

const AdventureCameraDrag::Footprint& AdventureCameraDrag::FindLowerCorners() {
  const Vector2 size = World::Get<Device>().ScreenSize();
  const Vector2 middle{std::floor(size.x / 2), std::floor(size.y / 2)};
  const std::array<Vector2, 5> screenPoints{{{0, 0}, {0, size.y}, size, {size.x, 0}, middle}};

  for (size_t i = 0; i < screenPoints.size(); ++i) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoints[i]);
    for (const Hit3D& hit : Physics::CastRay(ray, kFootprintReach, LayerMask::Of({kMapLayer}))) {
      // Other objects on the layer may lie in front of the ground.
      if (&hit.collider->Owner() != viewTarget.Get()) continue;
      corners[i] = hit.point;
      break;
    }
  }
  return corners;
}

}  // namespace velkor
