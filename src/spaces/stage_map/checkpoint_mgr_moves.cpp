/*
 * Moves the ship and the camera along the sampled curve of the route. A move settles its target,
 * then goes either through Sail, which may wait for a camera flight before the ship departs, or
 * through JumpTo, which places ship and camera at once. The cameraFollowingShip flag links the
 * steps: casting off sets it, OnFrame follows the ship while it is set, and an arrival, a jump or
 * a repositioning clears it.
 */
#include "spaces/stage_map/checkpoint_mgr.h"

#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "sea/entities/move/ship_move.h"
#include "sea/map/battle_map_camera_drag.h"
#include "spaces/space_tools.h"
#include "spaces/stage_map/checkpoint.h"

namespace velkor::sea {
namespace {

/// A camera farther than this from its view of the ship flies there before the ship sails.
constexpr float kCameraSlack = 2;
constexpr float kCatchUpSeconds = 1;

}  // namespace

void CheckpointMgr::MoveToCheckpoint(const std::string& checkpointId, float speed,
                                     bool immediately) {
  Checkpoint& target = Require(checkpointId);
  if (curryCheckpoint && target.index < curryCheckpoint->index) return;
  moveTargetId = target.ID;

  // The first sail starts at sample 0, and Sail measures the camera's distance from its view of
  // the ship, so the ship must stand at the birth point before either.
  if (!curryCheckpoint) ship->SetPosition(birthPoint->Position());
  if (immediately) {
    JumpTo(target.GetTransform().Position(), target.pathIndex);
  } else {
    Sail(curryCheckpoint ? curryCheckpoint->pathIndex : 0, target.pathIndex, speed);
  }
  curryCheckpoint = target;
}

void CheckpointMgr::MoveToCheckpoint(const std::string& fromId, const std::string& toId,
                                     float speed, bool immediately) {
  // An unknown target fails here, before the ship has been moved.
  Require(toId);
  SetShipPosByStageId(fromId);
  curryCheckpoint = Find(fromId);
  MoveToCheckpoint(toId, speed, immediately);
}

void CheckpointMgr::MoveToNextCheckpoint(float speed, bool immediately) {
  RequireRoute();
  const int next = curryCheckpoint ? curryCheckpoint->index + 1 : 1;
  if (next < std::ssize(checkpoints)) MoveToCheckpoint(checkpoints[next]->ID, speed, immediately);
}

void CheckpointMgr::MoveToEndPoint(float speed, bool immediately) {
  RequireRoute();
  moveTargetId = "EndPoint";
  const int samples = static_cast<int>(checkpointPath.size());
  if (immediately) {
    // JumpTo also reads the sample after the one given, so with 50 samples the last usable index
    // is 48.
    JumpTo(endPoint->Position(), samples - 2);
  } else {
    // Without a current checkpoint the range is empty, so at most the camera moves.
    Sail(curryCheckpoint ? curryCheckpoint->pathIndex : samples, samples, speed);
  }
}

void CheckpointMgr::SetShipPosByStageId(const std::string& stageId) {
  ship->SetPosition(Require(stageId).GetTransform().Position());
  shipMove->Stop();
  cameraFollowingShip = false;  // No arrival will release it.
}

void CheckpointMgr::SetCameraDeviation(Vector3 deviation, const std::string& id, float duration) {
  if (const Ref<Checkpoint> checkpoint = Find(id)) {
    Tweens::Move(myCamera->GetTransform(), ViewOn(*checkpoint->modePos) + deviation, duration);
  }
}

void CheckpointMgr::Sail(int start, int end, float speed) {
  std::function<void()> castOff;
  if (start < end) {
    shipMove->SetSpeed(speed);
    // The callback may run after a camera flight, so it holds its own copy of the samples and
    // checks that the manager still exists.
    castOff = [self = Ref<CheckpointMgr>(this),
               path = std::vector(checkpointPath.begin() + start, checkpointPath.begin() + end)] {
      if (!self) return;
      self->cameraFollowingShip = true;
      self->shipMove->Move(path, 0);
    };
  }

  const Vector3 view = ViewOn(*ship);
  if (Distance(myCamera->GetTransform().Position().XY(), view.XY()) > kCameraSlack) {
    battleMapCameraDrag->StopGlide();
    battleMapCameraDrag->MoveToPosFree(view, kCatchUpSeconds, castOff);
  } else if (castOff) {
    battleMapCameraDrag->StopTween();  // An earlier move may still be waiting for the camera.
    castOff();
  }
}

void CheckpointMgr::JumpTo(Vector3 position, int sample) {
  battleMapCameraDrag->StopGlide();
  battleMapCameraDrag->StopTween();
  shipMove->Stop();
  cameraFollowingShip = false;

  ship->SetPosition(position);
  ship->SetUp(checkpointPath.at(sample + 1) - checkpointPath.at(sample));
  myCamera->GetTransform().SetPosition(ViewOn(*ship));
}

Vector3 CheckpointMgr::ViewOn(const Transform& subject) const {
  const Transform& eye = myCamera->GetTransform();
  // Shifts the view along y to allow for the tilt: at z -10 and a pitch of 45 degrees the slope is
  // 1, so a point at y 3 is seen from y -7, before clamping.
  const float slope = std::abs(std::tan(eye.LocalEulerAngles().x * kDegToRad));
  const Vector3 point = subject.Position();
  return battleMapCameraDrag->GetCamClampPos(point.x, point.y + eye.Position().z * slope);
}

void CheckpointMgr::OnFrame() {
  if (cameraFollowingShip) myCamera->GetTransform().SetPosition(ViewOn(*ship));
}

void CheckpointMgr::OnArrival() {
  cameraFollowingShip = false;
  SendSpaceEvent("ReachedNextPoint", moveTargetId);
}

}  // namespace velkor::sea
