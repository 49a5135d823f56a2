/*
 * Drives the sea camera through flights to a point, unit following and a two-way zoom, with
 * isMoveing as the flag they share. A flight is a tween that clears the flag and then runs its
 * callback, while following and zooming only record their goal and advance in FollowStep and
 * ZoomStep, which need a call per frame. MoveToPos turns a flight away while the flag is set. A
 * zoom passes through Normal, GoingIn, In and GoingOut, and FinishZoom settles it at either end.
 */
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

constexpr float kFollowSlack = 1;  ///< World units off centre at which a followed unit is left.
constexpr float kFollowRate = 3;

}  // namespace

void BattleMapCameraDrag::MoveToPos(Vector3 wantToPos, float speed,
                                    std::function<void()> callback) {
  RequireFinite(wantToPos, "the camera's goal");
  if (zoomInOutStage != Zoom::Normal) Log::Warning("镜头未抬起");
  // A refused flight drops its callback, so the caller must not wait for it.
  if (isMoveing) return Log::Warning("前一个镜头动作还没完成");

  Transform& target = GetTransform();
  target.SetRotation({});
  target.SetPosition(Vector3(target.Position().XY(), minzDepth));
  MoveToPosFree(GetClampVector(wantToPos.x, wantToPos.y), speed, std::move(callback));
}

void BattleMapCameraDrag::MoveToPosFree(Vector3 wantToPos, float speed,
                                        std::function<void()> callback) {
  // Comes before isMoveing is set, because killing a running flight fires its OnKill, which clears
  // the flag.
  StopTween();
  isMoveing = true;
  moveCompleteCallback = std::move(callback);
  moveToPos = Tweens::Move(GetTransform(), wantToPos, speed)
                  .OnComplete(*this, &BattleMapCameraDrag::MoveComplete)
                  .OnKill(*this, [this] { isMoveing = false; });
}

void BattleMapCameraDrag::StopTween() {
  moveToPos.Kill();
  returnToBounds.Kill();
}

void BattleMapCameraDrag::MoveComplete() {
  // Cleared before the callback, or a MoveToPos made from it would be refused.
  isMoveing = false;
  // Taken first, since it may start the next flight.
  if (const auto callback = std::exchange(moveCompleteCallback, nullptr)) callback();
}

void BattleMapCameraDrag::CameraFollow(Ref<SceneObject> unit, float speed) {
  const Vector2 offset = (GetTransform().Position() - unit->GetTransform().Position()).XY();
  StopTween();
  followTarget = unit;
  followTargetOffset = offset.Length() < kFollowSlack ? Vector2() : offset;
  followTargetMoveTime = 0;
  // Here speed is a duration in seconds: 2 gives a rate of 0.5 a second.
  followTargetTime = speed > 0 ? 1 / speed : kInfinity;
  beginDrag = false;
  isMoveing = true;
  isFollowing = true;
}

void BattleMapCameraDrag::StopFollow() {
  isMoveing = false;
  isFollowing = false;
  followTarget = nullptr;
}

void BattleMapCameraDrag::FollowStep() {
  // A unit that is gone would leave the camera deaf to drags and flights for good.
  if (isFollowing && !followTarget) return StopFollow();
  const float delta = Time::Delta();
  // A zero delta also has to stop here, since zero times an infinite followTargetTime would be
  // NaN.
  if (!followTarget || !followTarget->IsActive() || delta == 0) return;

  const Vector2 offset = Lerp(followTargetOffset, Vector2(), followTargetMoveTime);
  // An offset 4 long at a rate of 0.5 shrinks for about 1.5 seconds, to a length of about 1, and
  // then stays there.
  if (offset.Length() > kFollowSlack) followTargetMoveTime += delta * followTargetTime;

  const Vector2 centre = followTarget->GetTransform().Position().XY() + offset;
  const Vector3 goal = GetClampVector(centre.x, centre.y);
  const Vector3 position = GetTransform().Position();
  GetTransform().SetPosition(smoothFollow ? SmoothDamp(position, goal, velocity, smoothTime, delta)
                                          : Lerp(position, goal, delta * kFollowRate));
}

void BattleMapCameraDrag::CameraZoomIn(float speed) {
  if (zoomInOutStage != Zoom::Normal) return;
  camZoonInPos = GetTransform().Position();
  BeginZoom(Zoom::GoingIn, camZoonInPos->XY(), speed);
}

void BattleMapCameraDrag::CameraZoomOut(float speed) {
  if (zoomInOutStage != Zoom::In) return;
  const Vector3 position = GetTransform().Position();
  // Undoes the lift that ZoomStep gave the camera. At 30 degrees and a depth of -10 it sits 5 up
  // at z -8.66, and 8.66 * tan 30 is 5 again, so zooming out starts without a jump.
  const float ahead = -std::abs(position.z) * std::tan(minFieldView * kDegToRad);
  BeginZoom(Zoom::GoingOut, {position.x, position.y + ahead}, speed);
}

// Cuts a zoom short at whatever stage it is and restores the position saved by CameraZoomIn; with
// none saved, the position stays.
void BattleMapCameraDrag::Recover() {
  GetTransform().SetEulerAngles({maxFieldView, 0, 0});
  if (camZoonInPos) GetTransform().SetPosition(*camZoonInPos);
  FinishZoom(Zoom::Normal);
}

void BattleMapCameraDrag::BeginZoom(Zoom stage, Vector2 focus, float speed) {
  zoomInOutStage = stage;
  zoomFocus = focus;
  zoomSpeed = speed;
  zoomProgress = 0;
  isMoveing = true;
}

void BattleMapCameraDrag::ZoomStep() {
  const bool isGoingIn = zoomInOutStage == Zoom::GoingIn;
  if (!isGoingIn && zoomInOutStage != Zoom::GoingOut) return;

  zoomProgress += Time::Delta() * zoomSpeed;
  // Zooming in holds the closest view for one more frame when it lands on it exactly.
  const bool isDone = isGoingIn ? zoomProgress > 1 : !(zoomProgress < 1);
  // Capped so that the last, overshooting frame lands on the end pose.
  const float share = isDone ? 1 : zoomProgress;
  const float closeness = isGoingIn ? share : 1 - share;
  const float depth = Lerp(minzDepth, maxzDepth, closeness);
  const float tilt = Lerp(maxFieldView, minFieldView, closeness);
  const Vector3 fromFocus{0, std::abs(depth) * std::sin(tilt * kDegToRad),
                          depth * std::cos(tilt * kDegToRad)};
  GetTransform().SetEulerAngles({tilt, 0, 0});
  GetTransform().SetPosition(Vector3(zoomFocus) + fromFocus);

  if (isDone) FinishZoom(isGoingIn ? Zoom::In : Zoom::Normal);
}

void BattleMapCameraDrag::FinishZoom(Zoom stage) {
  zoomInOutStage = stage;
  zDepth = GetTransform().Position().z;
  fieldView = GetTransform().EulerAngles().x;
  isMoveing = false;
  if (stage != Zoom::Normal) return;

  SetMinMaxPos();
  ConstrainToBounds(false, 0);
}

}  // namespace velkor
