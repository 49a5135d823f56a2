/*
 * Pans the sea camera by finger gestures and keeps it within bounds. A drag moves the camera
 * directly and gathers momentum, which the frame step spends as a glide once the finger lifts.
 * Both end in the same bounds check, which also stops the momentum. The bounds are a cached
 * result: after a change of drag area, depth, tilt or field of view, SetMinMaxPos must run again.
 */
#include "sea/map/battle_map_camera_drag.h"

#include "frame/utils/tools.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

constexpr float kMomentumPerAmount = 0.001f;

float Tan(float degrees) {
  return std::tan(degrees * kDegToRad);
}

}  // namespace

void BattleMapCameraDrag::Describe(TypeBuilder<BattleMapCameraDrag>& type) {
  using Self = BattleMapCameraDrag;
  type.Base<Component>()
      .Field<&Self::viewTarget>("viewTarget", Stored)
      .Field<&Self::isDragMask>("isDragMask", Stored)
      .Field<&Self::dragArea>("dragArea", Stored)
      .Field<&Self::minPox>("minPox", Stored)
      .Field<&Self::maxPox>("maxPox", Stored)
      .Field<&Self::scale>("scale", Stored)
      .Field<&Self::momentumAmount>("momentumAmount", Stored)
      .Field<&Self::overstepDis>("overstepDis", Stored)
      .Field<&Self::smoothDragStart>("smoothDragStart", Stored)
      .Field<&Self::offsetY>("offsetY", Stored)
      .Field<&Self::zDepth>("zDepth", Stored)
      .Field<&Self::minzDepth>("minzDepth", Stored)
      .Field<&Self::maxzDepth>("maxzDepth", Stored)
      .Field<&Self::fieldView>("fieldView", Stored)
      .Field<&Self::minFieldView>("minFieldView", Stored)
      .Field<&Self::maxFieldView>("maxFieldView", Stored)
      .Field<&Self::smoothFollow>("smoothFollow", Stored)
      .Field<&Self::smoothTime>("smoothTime", Stored);
}

void BattleMapCameraDrag::OnEnable() {
  Gestures& gestures = Gestures::Get();
  gestures.onDragStart.Subscribe(*this, &BattleMapCameraDrag::OnDragStart);
  gestures.onDrag.Subscribe(*this, &BattleMapCameraDrag::OnDrag);
  gestures.onDragEnd.Subscribe(*this, &BattleMapCameraDrag::OnDragEnd);
}

void BattleMapCameraDrag::OnStart() {
  Gestures::Get().AddCamera(*GetComponent<Camera>());
}

void BattleMapCameraDrag::OnFrame() {
  // Judged before Spend, which runs on every frame, whether or not its result is used.
  const bool isGliding = !beginDrag && DragEnable() && !followTarget && mMomentum.IsGliding();
  const Vector3 glide = mMomentum.Spend(Time::UnscaledDelta());
  if (isGliding) {
    Shift(glide);
    // Out of bounds, the check has just begun the tween that brings the camera back, so the tweens
    // are stopped only when it reports nothing to correct.
    if (!ConstrainToBounds(false, 0)) StopTween();
  } else {
    FollowStep();
  }
  ZoomStep();
}

void BattleMapCameraDrag::OnDisable() {
  // Once unsubscribed, the end of a drag goes unheard; a flag left set would block gliding after
  // the next enable.
  beginDrag = false;
  Gestures& gestures = Gestures::Get();
  gestures.onDragStart.Unsubscribe(*this);
  gestures.onDrag.Unsubscribe(*this);
  gestures.onDragEnd.Unsubscribe(*this);
}

void BattleMapCameraDrag::OnDestroy() {
  Gestures::Get().RemoveCamera(GetComponent<Camera>());
}

void BattleMapCameraDrag::SetMinMaxPos(float depthZ) {
  zDepth = depthZ;
  SetMinMaxPos();
}

void BattleMapCameraDrag::SetMinMaxPos() {
  const Camera& camera = *GetComponent<Camera>();
  const float distance = std::abs(zDepth);
  const float halfAngle = camera.fieldOfView / 2;
  // Half of what the camera sees at that distance. With an aspect of 2, distance 10, a field of
  // view of 90 degrees and no tilt it is 20 by 10, so an area from -50 to 50 leaves x from -30 to
  // 30.
  const Vector2 halfView{camera.Aspect() * distance * Tan(halfAngle),
                         distance * Tan(fieldView + halfAngle)};
  const Vector2 lowering{0, offsetY};
  const float z = GetTransform().Position().z;
  minPox = Vector3(dragArea.Min() + halfView - lowering, z);
  maxPox = Vector3(dragArea.Max() - halfView - lowering, z);
}

Vector3 BattleMapCameraDrag::GetCamClampPos(float x, float y) const {
  return {ClampAxis(x, minPox.x, maxPox.x), ClampAxis(y, minPox.y, maxPox.y),
          GetTransform().Position().z};
}

Vector3 BattleMapCameraDrag::GetClampVector(float x, float y) const {
  const Vector3 centring = PositionCentring({x, y});
  return GetCamClampPos(centring.x, centring.y);
}

Vector3 BattleMapCameraDrag::PositionCentring(Vector2 seaPoint) const {
  const float z = GetTransform().Position().z;
  // z is negative, so a tilted camera stands below the point it centres: at z -10 and 45 degrees,
  // sea y 5 gives camera y -5.
  return {seaPoint.x, seaPoint.y + z * Tan(Angle(GetTransform().Forward(), kForward)), z};
}

void BattleMapCameraDrag::SetCamreaPos(Vector2 pos) {
  GetTransform().SetPosition(PositionCentring(pos));
}

Vector2 BattleMapCameraDrag::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
  return Tools::SpringDampen(velocity, strength, deltaTime).XY();
}

void BattleMapCameraDrag::Shift(Vector3 offset) {
  GetTransform().SetPosition(GetTransform().Position() + offset);
}

bool BattleMapCameraDrag::ConstrainToBounds(bool immediate, float overstep) {
  const std::optional<Vector3> place =
      PlaceWithin(GetTransform().Position(), {minPox, maxPox}, {overstep, overstep, kInfinity});
  if (!place) return false;

  mMomentum.Stop();
  if (immediate) {
    GetTransform().SetPosition(*place);
  } else {
    // Two return tweens would pull the camera towards different places.
    returnToBounds.Kill();
    returnToBounds = Tweens::Move(GetTransform(), *place, Momentum::kReturnSeconds);
  }
  return true;
}

void BattleMapCameraDrag::SetDragEnable(bool stage, int lockStage) {
  allFreezeStage.Set(stage, lockStage);
}

void BattleMapCameraDrag::OnDragStart(const Gesture& gesture) {
  if (!DragEnable() || isMoveing || followTarget || gesture.finger != 0 || !gesture.picked) return;
  const bool isOnMask = isDragMask && gesture.picked->Layer() == kDragMaskLayer;
  if (gesture.picked != viewTarget && !isOnMask) return;

  beginDrag = true;
  StopTween();
}

void BattleMapCameraDrag::OnDrag(const Gesture& gesture) {
  // A lock taken in mid-drag only suspends it, since beginDrag stays set until the finger lifts.
  if (!beginDrag || !DragEnable() || isMoveing) return;
  if (smoothDragStart && !std::exchange(mDragStarted, true)) return;

  // Negated so that the sea follows the finger. At the default scale 50 pixels to the right move
  // the camera 1 unit left, and vertical drags do nothing.
  const Vector2 offset = Scale(-gesture.delta, scale);
  Shift(Vector3(offset));
  mMomentum.Gather(Vector3(offset), momentumAmount * kMomentumPerAmount);
  // Comes after Gather, so that a push beyond the overstep also clears the momentum just added.
  ConstrainToBounds(true, overstepDis);
}

void BattleMapCameraDrag::OnDragEnd(const Gesture& /*gesture*/) {
  // With a tolerance of 0 the camera eases back from the overstep that the drag allowed.
  if (std::exchange(beginDrag, false) && !isMoveing) ConstrainToBounds(false, 0);
}

}  // namespace velkor
