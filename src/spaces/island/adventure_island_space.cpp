/*
 * Walks the player in a straight line over the ground, and passes on to the camera whether it
 * should follow. `MoveToTarget` sets up a move, `Update` advances it and takes the height from a
 * ray, and `EndMove` runs the callback and then puts the player on the goal.
 */
#include "spaces/island/adventure_island_space.h"

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "spaces/island/adventure_camera_drag.h"
#include "spaces/island/island_rays.h"

namespace velkor {
namespace {

constexpr float kProbeHeight = 10;

}  // namespace

void AdventureIslandSpace::Describe(TypeBuilder<AdventureIslandSpace>& type) {
  using Space = AdventureIslandSpace;
  type.Base<Component>()
      .Field<&Space::moveSpeed>("moveSpeed", Stored)
      .Field<&Space::dragCamera>("dragCamera", Stored)
      .Field<&Space::rayDir>("rayDir", Stored)
      .Field<&Space::player>("player", Stored | Scripted)
      .Field<&Space::factor>("factor", Scripted)
      .Method<&Space::FollowTarget>("FollowTarget", Scripted)
      .Method<&Space::DisableFollowTarget>("DisableFollowTarget", Scripted)
      .Method<&Space::CheckMapHeight>("CheckMapHeight", Scripted)
      .Method<&Space::MoveToTarget>("MoveToTarget", Scripted, {"from", "to", "func"})
      .Method<&Space::Update>("Update", Scripted);
}

void AdventureIslandSpace::FollowTarget() {
  dragCamera->FollowTarget();
}

void AdventureIslandSpace::DisableFollowTarget() {
  dragCamera->enableFollow = false;
}

Vector3 AdventureIslandSpace::CheckMapHeight(Vector3 worldPos) const {
  // With the default direction, a point at height 3 is probed from 13 downwards, so ground above
  // the point is found too.
  const Ray probe{worldPos - rayDir * kProbeHeight, rayDir.Normalized()};
  const auto hits = Physics::CastRay(probe, kIslandRayReach, LayerMask::Of({kGroundLayer}));
  // Only the height is taken, so x and z stay as they were even with a slanted ray.
  if (!hits.empty()) worldPos.y = hits.front().point.y;
  return worldPos;
}

void AdventureIslandSpace::MoveToTarget(Vector3 start, Vector3 goal, std::function<void()> func) {
  if (!player) throw Error("the island has no player to move");
  from = {start.x, 0, start.z};
  to = {goal.x, 0, goal.z};
  initPos = goal;
  factor = 0;
  startTimes = 0;
  totalTimes = Distance(start, goal) / moveSpeed;
  moveEndCall = std::move(func);
  bMoving = true;
  // Within a callback, ending at once would nest `EndMove` in itself, without end if each callback
  // asked again.
  if (start == goal && !isEnding) Update();
}

void AdventureIslandSpace::Update() {
  if (!bMoving || !player) return;
  startTimes += Time::Delta();
  // A move of no length has a total of 0 and takes the 1, which avoids the division. The 1 is
  // exact, as the test for the end needs.
  factor = startTimes < totalTimes ? startTimes / totalTimes : 1;
  player->GetTransform().SetPosition(CheckMapHeight(from * (1 - factor) + to * factor));
  if (factor == 1) EndMove();
}

void AdventureIslandSpace::EndMove() {
  bMoving = false;
  // The callback may start the next move.
  const Vector3 goal = initPos;
  // Emptied before the call, so that a callback set by the next move is not lost.
  if (const auto callback = std::exchange(moveEndCall, nullptr)) {
    isEnding = true;
    Guarded(callback);
    isEnding = false;
  }
  if (player) player->GetTransform().SetPosition(goal);
}

}  // namespace velkor
