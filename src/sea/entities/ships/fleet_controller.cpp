/*
 * Records the points that a leader passes and feeds them to the ships behind it, so that each
 * sails the same track some points later. The leader's events fill the shared track, and every
 * frame each follower is given the points up to a set gap behind the ship ahead. A follower's
 * index refers to that track, so points may only be removed from its front together with a shift
 * of all indices. FleetShip is the body of such a ship and passes its contacts on.
 */
#include "sea/entities/ships/fleet_controller.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/flotage/sea_sundries.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/sea_npc.h"
#include "sea/map/battle_map.h"
#include "sea/map/route/battle_map_ship_move.h"

namespace velkor {
namespace {

constexpr float kSamePoint = 0.001f;
constexpr int kFewestPointsToSend = 2;
/// The track is shortened rarely, by a whole block, once the column is well past it.
constexpr int kDroppedAtOnce = 100;
constexpr int kDropBeyond = 110;

}  // namespace

void FleetController::Describe(TypeBuilder<FleetController>& type) {
  type.Base<Component>()
      .Field<&FleetController::spaceCount>("spaceCount", Stored | Scripted)
      .Method<&FleetController::SetLeader>("SetLeader", Scripted)
      .Method<&FleetController::AddFollowShip>("AddFollowShip", Scripted)
      .Method<&FleetController::RemoveFollowShip>("RemoveFollowShip", Scripted);
}

void FleetController::SetLeader(SceneObject& obj) {
  const Ref<ShipMove> mover = obj.GetComponent<ShipMove>();
  if (!mover) return;
  // The old leader is unsubscribed first, or its events would go on adding points to the track.
  if (leader) {
    leader->startMovement.Unsubscribe(*this);
    leader->reachedNetxPoint.Unsubscribe(*this);
  }
  leader = mover;
  leader->startMovement.Subscribe(*this, &FleetController::OnLeaderStarted);
  leader->reachedNetxPoint.Subscribe(*this, &FleetController::RecordLeader);
}

void FleetController::OnLeaderStarted() {
  // The starting point is needed only for an empty track; later points come from reachedNetxPoint.
  if (_listPathPoints.empty()) RecordLeader();
}

void FleetController::RecordLeader() {
  const Vector3 point = leader->GetTransform().Position();
  // Points closer than kSamePoint to the last one are skipped, so a leader that reports the same
  // place twice does not use up part of the gap.
  if (_listPathPoints.empty() || Distance(_listPathPoints.back(), point) > kSamePoint)
    _listPathPoints.push_back(point);
}

void FleetController::AddFollowShip(const std::string& path, const std::string& name) {
  SceneObject& ship =
      LoadRequired(SeaBundles::kMap, "FleetShip", BattleMap::instance->rootOfflinePlayer);
  ship.GetComponent<FleetShip>()->LoadModle(path, name);

  // With a spacing of 15, one ship in the column and 40 recorded points, the new ship belongs 30
  // points back and starts at index 10. The 64-bit product cannot overflow on a large scripted
  // spaceCount, and a short track clamps the index to 0.
  const int64_t behind = int64_t{Spacing()} * (std::ssize(followers) + 1);
  const int index = static_cast<int>(std::max<int64_t>(0, std::ssize(_listPathPoints) - behind));
  followers.push_back({ship.GetComponent<BattleMapShipMove>(), index});

  // This fails only while the track is empty; the ship then starts at the leader's place, if there
  // is a leader.
  if (index < std::ssize(_listPathPoints))
    return ship.GetTransform().SetPosition(_listPathPoints[index]);
  Log::Info("curPositionIndex error ");
  if (leader) ship.GetTransform().SetPosition(leader->GetTransform().Position());
}

void FleetController::RemoveFollowShip() {
  if (followers.empty()) return;
  if (followers.back().mover) Destroy(followers.back().mover->Owner());
  followers.pop_back();
}

void FleetController::OnFrame() {
  // Ships destroyed elsewhere leave a null mover, which has to go before SendOn dereferences it.
  std::erase_if(followers, [](const Follower& follower) { return !follower.mover; });
  if (!leader || followers.empty()) return;

  int ahead = static_cast<int>(_listPathPoints.size());
  for (Follower& follower : followers) {
    // The gap is counted from the index of the ship ahead: with 40 points and a spacing of 15, the
    // first ship may go up to index 25 and the second up to 10.
    SendOn(follower, std::max(0, ahead - Spacing()));
    ahead = follower.index;
  }
  // At a spacing of 15 this waits until the last ship's index is above 125, so at least 26 points
  // that it has already been given stay behind it.
  if (followers.back().index - kDropBeyond > Spacing()) DropOldTrack();
}

void FleetController::SendOn(Follower& follower, int targetIndex) {
  if (targetIndex - follower.index < kFewestPointsToSend) return;
  BattleMapShipMove& mover = *follower.mover;
  // A ship at rest needs its own position as the start of the new path; one under way just gets
  // more points added.
  if (!mover.isMoving()) mover.PathAdd(mover.GetTransform().Position());
  while (follower.index < targetIndex) {
    mover.PathAdd(_listPathPoints[follower.index++]);
  }
  mover.SetSpeed(leader->speed);
  mover.Move();
}

void FleetController::DropOldTrack() {
  _listPathPoints.erase(_listPathPoints.begin(), _listPathPoints.begin() + kDroppedAtOnce);
  for (Follower& follower : followers) {
    follower.index = std::max(0, follower.index - kDroppedAtOnce);
  }
}

void FleetShip::Describe(TypeBuilder<FleetShip>& type) {
  type.Base<CollisionModel>();
}

void FleetShip::LoadModle(const std::string& path, const std::string& name) {
  const Ref<SceneObject> model = LoadUnder(path, name, GetTransform());
  if (!model) return;
  for (const Ref<Collider2D> collider : model->GetComponentsInChildren<Collider2D>(Search::All)) {
    collider->SetEnabled(false);
  }
}

void FleetShip::OnContactEnter(Collider2D& other) {
  // The trap is sprung with the player's ship as the one that entered, not with this one.
  const Ref<TrapFlotage> trap = Of(other).As<TrapFlotage>();
  if (trap && BattleMap::instance) trap->ShipEnterTrigger(*BattleMap::instance->playerShip, other);
}

void FleetShip::SeaNpcEnterTrigger(SeaNpc& other, Collider2D&) {
  if (other.Kind() == NpcType::Monster && !other.death) ReportHit(SeaTriggerCode::ShipHit, other);
}

}  // namespace velkor
