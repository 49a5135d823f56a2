/*
 * Pans a camera along x from the gestures of the first finger and keeps it between `minPos_x` and
 * `maxPos_x`. The start of a drag sets `beginDrag`, without which later steps and the end are
 * ignored. Each frame lets the momentum move the camera first and clamps it afterwards. The
 * derived spaces add no behaviour of their own.
 */
#include "spaces/cameras/room_cameras.h"

#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr float kMomentumFactor = 0.03f;

}  // namespace

void RoomCamera::Describe(TypeBuilder<RoomCamera>& type) {
  type.Base<MomentumDrag>()
      .Field<&RoomCamera::minPos_x>("minPos_x", Stored)
      .Field<&RoomCamera::maxPos_x>("maxPos_x", Stored)
      .Field<&RoomCamera::scene>("scene", Stored)
      .Field<&RoomCamera::myCamera>("myCamera", Stored);
}

RoomCamera::RoomCamera() : MomentumDrag(kMomentumFactor) {}

// With limits of 7 and 17, a camera at 18 goes back to 17 at once if `immediate`; otherwise it
// stays at 18 and only its momentum ends. Both give true.
bool RoomCamera::ConstrainToBounds(bool immediate) {
  const Bounds room = BetweenX(minPos_x, maxPos_x);
  if (immediate) return Confine(room, true);
  if (room.Contains(myCamera->GetTransform().Position())) return false;
  mMomentum.Stop();
  return true;
}

void RoomCamera::On_DragStart(const Gesture& gesture) {
  if (gesture.finger == 0) beginDrag = true;
}

void RoomCamera::On_Drag(const Gesture& gesture) {
  if (beginDrag && gesture.finger == 0) Drag(gesture.delta);
}

void RoomCamera::On_DragEnd(const Gesture& gesture) {
  // The lift of another finger must not end the drag of the first.
  if (!beginDrag || gesture.finger != 0) return;
  beginDrag = false;
  ConstrainToBounds(false);
}

void RoomCamera::OnEnable() {
  // The base subscribes the drags, so without this call only taps would be heard.
  MomentumDrag::OnEnable();
  Gestures::Get().onTap.Subscribe(*this, &RoomCamera::On_SimpleTap);
}

void RoomCamera::OnFrame() {
  if (Glide(Time::Delta())) ConstrainToBounds(true);
}

void RoomCamera::OnDisable() {
  MomentumDrag::OnDisable();
  Gestures::Get().onTap.Unsubscribe(*this);
}

void PubSpace::Describe(TypeBuilder<PubSpace>& type) {
  type.Base<RoomCamera>();
}

void Describe(TypeBuilder<CampEnum>& type) {
  using enum CampEnum;
  type.Value("None", None).Value("Navy", Navy).Value("Pirate", Pirate).Value("Neutral", Neutral);
}

void Factions::Describe(TypeBuilder<Factions>& type) {
  type.Base<RoomCamera>().Field<&Factions::camp>("camp", Stored);
}

void NavySpace::Describe(TypeBuilder<NavySpace>& type) {
  type.Base<Factions>();
}

void PirateSpace::Describe(TypeBuilder<PirateSpace>& type) {
  type.Base<Factions>();
}

}  // namespace velkor
