/*
 * Changes the world map camera's height and pitch together, and flies it to given places. Pinches
 * and held keys meet in Pinch, which keeps both values within their limits and applies them
 * through Place. The look methods compute where the camera must stand to see a ground point, then
 * either place it there at once or chain a move tween and a turn tween.
 */
#include "spaces/world_map/map_3d_camera_drag.h"

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace velkor {

void Map3dCameraDrag::Describe(TypeBuilder<Map3dCameraDrag>& type) {
  type.Base<CameraDrag>()
      .Field<&Map3dCameraDrag::minAngle_x>("minAngle_x", Stored)
      .Field<&Map3dCameraDrag::maxAngle_x>("maxAngle_x", Stored)
      .Field<&Map3dCameraDrag::pinchSpeed>("pinchSpeed", Stored)
      .Field<&Map3dCameraDrag::pinchAngelSpeed>("pinchAngelSpeed", Stored);
}

void Map3dCameraDrag::OnEnable() {
  CameraDrag::OnEnable();
  Gestures::Get().onPinchIn.Subscribe(*this, &Map3dCameraDrag::PinchIn);
  Gestures::Get().onPinchOut.Subscribe(*this, &Map3dCameraDrag::PinchOut);
  Gestures::Get().onPinchEnd.Subscribe(*this, &Map3dCameraDrag::PinchEnd);
}

void Map3dCameraDrag::OnFrame() {
  CameraDrag::OnFrame();
  // For the keys the delta is a time in seconds, so pinchSpeed acts as units a second.
  if (Input::IsKeyHeld(Key::W)) Pinch(-Time::Delta());
  if (Input::IsKeyHeld(Key::S)) Pinch(Time::Delta());
}

void Map3dCameraDrag::OnDisable() {
  CameraDrag::OnDisable();
  Gestures::Get().onPinchIn.Unsubscribe(*this);
  Gestures::Get().onPinchOut.Unsubscribe(*this);
  Gestures::Get().onPinchEnd.Unsubscribe(*this);
}

void Map3dCameraDrag::Pinch(float delta) {
  Vector3 position = GetTransform().Position();
  // Height and pitch are clamped separately, so one may still change after the other has reached
  // its limit.
  position.y = ClampAxis(position.y + pinchSpeed * delta, minPox.y, maxPox.y);
  Place(position, Clamp(Pitch() + pinchAngelSpeed * delta, minAngle_x, maxAngle_x));
}

void Map3dCameraDrag::MoveToPosWithAngle(Vector3 pos, float angle, float speed, bool immediately) {
  if (immediately) return Place(pos, angle);
  // The turn shares the duration of the move: 10 units at speed 5 take 2 seconds, however large
  // the angle.
  const float duration = Distance(GetTransform().Position(), pos) / speed;
  MoveToPos(pos, duration);
  RotateAngle(angle, duration);
}

void Map3dCameraDrag::LookPosWithAngle(Vector3 pos, float height, float angle, float speed,
                                       bool immediately, std::function<void()> callback) {
  LookPosWithDeviation(pos, {}, height, angle, speed, immediately, std::move(callback));
}

void Map3dCameraDrag::LookPosWithDeviation(Vector3 pos, Vector3 deviation, float height,
                                           float angle, float speed, bool immediately,
                                           std::function<void()> callback) {
  // How far back along z the camera must stand from the ground point: at height 5 and 45 degrees
  // it is 5, so a point at z 20 is seen from z 15.
  const float setBack = std::tan((90 - angle) * kDegToRad) * height;
  const Vector3 goal = GetClampVector({pos.x, height, pos.z - setBack}) + deviation;
  if (immediately) {
    Place(goal, angle);
    if (callback) callback();
    return;
  }

  const auto turn = [this, angle, speed, callback] {
    // The time is worked out once the move is over, from the pitch at that moment: 30 degrees at
    // speed 10 take 3 seconds.
    RotateAngle(angle, std::abs(Pitch() - angle) / speed).OnComplete(callback);
  };
  MoveToPos(goal, Distance(GetTransform().Position(), goal) / speed).OnComplete(*this, turn);
}

Tween Map3dCameraDrag::MoveToPos(Vector3 pos, float duration) {
  return Tweens::Move(GetTransform(), pos, duration);
}

Tween Map3dCameraDrag::RotateAngle(float angle, float duration) {
  return Tweens::Rotate(GetTransform(), {angle, 0, 0}, duration);
}

Tween Map3dCameraDrag::MoveToLookAtPos(Vector3 pos, float duration) {
  return MoveToPos(GetClampVector(pos), duration);
}

void Map3dCameraDrag::SetPitch(float angle) {
  GetTransform().SetLocalEulerAngles({angle, 0, 0});
}

float Map3dCameraDrag::Pitch() const {
  return GetTransform().LocalEulerAngles().x;
}

void Map3dCameraDrag::Place(Vector3 pos, float angle) {
  GetTransform().SetPosition(pos);
  SetPitch(angle);
}

}  // namespace velkor
