/*
 * Drives a monster that sails a path and reports the player's contacts and distance to the
 * scripts. Init launches it and names the player as its target, and SetPath gives it a route and a
 * state. Each fixed step compares the distance to the player with the alert entries, while the
 * contact handlers tell the alert ring from the hull. The death flag, set first in Death, silences
 * all of these.
 */
#include "sea/entities/ships/monster.h"

#include "platform/core/type_builder.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

/// How a monster lies until it first sails.
constexpr Vector3 kRestingAngles{3.1f, -30, 180};

constexpr int kCameWithin = 0;
constexpr int kWentBeyond = 1;

}  // namespace

void Monster::Describe(TypeBuilder<Monster>& type) {
  type.Base<SeaNpc>()
      .Field<&Monster::hp>("hp", Scripted)
      .Field<&Monster::monsterType>("monsterType", Scripted)
      .Method<&Monster::JudgeEnemyRelation>("JudgeEnemyRelation", Scripted);
}

void Monster::Init() {
  Launch(static_cast<ShipMove::LoopType>(moveType));
  moveOnPath->reverse = reverseMove;
  pursueTarget = BattleMap::instance->playerShip->GetTransform();
}

void Monster::OnStart() {
  SeaNpc::OnStart();
  if (effect) effect->SetParent(GetTransform());
  GetTransform().SetLocalEulerAngles(kRestingAngles);
}

void Monster::SetPath(std::vector<Vector3> newPaths, bool findsItsWay, int newMoveType,
                      int startIndex) {
  moveOnPath->loopType = static_cast<ShipMove::LoopType>(newMoveType);
  paths = std::move(newPaths);
  moveOnPath->SetPath(paths);
  // A monster that finds its own way is not moved; otherwise it jumps to the start waypoint, which
  // must lie on the path just set, and cruises from there.
  if (findsItsWay) return SetFSM(NpcStates::kSearchPath);
  JumpToWaypoint(startIndex);
  SetFSM(NpcStates::kCruising);
}

void Monster::SetShipAlertValue(float alertValue, const std::string& id) {
  SeaNpc::SetShipAlertValue(alertValue, id);
  // Marked as being on the other side, so that the first check reports.
  const bool isInside = DistanceTo(*BattleMap::instance->playerShip) < alertValue;
  aertValueData.push_back({alertValue, id, isInside});
  CheckAlertDistances();
}

void Monster::CheckAlertDistances() {
  // By index, and marked before the report: its listener may add entries, which checks them all.
  for (size_t i = aertValueData.size(); i-- > 0 && !death && BattleMap::instance;) {
    const PlayerShip& player = *BattleMap::instance->playerShip;
    const float distance = Distance(WorldPosition().XY(), player.WorldPosition().XY());
    // A player exactly at the alert distance counts as outside.
    const bool isOutside = !(distance < aertValueData[i].dis);
    detectionDis = isOutside;
    // The side is updated even while the player is hidden, so a crossing made then is dropped and
    // not reported later.
    const bool hasCrossed = std::exchange(aertValueData[i].state, isOutside) != isOutside;
    if (hasCrossed && !player.hidePlayerShip) {
      // The key is copied because a listener that adds an entry can make the vector reallocate,
      // which would leave a reference into it dangling.
      const std::string key = aertValueData[i].id;
      BattleMap::instance->Trigger(SeaTriggerCode::CrossAlertDistance, key, soleID,
                                   isOutside ? kWentBeyond : kCameWithin);
    }
  }
}

void Monster::ChangeEnemyList(const std::string& otherSoleID, int otherAttitude) {
  Log::Info("{}      {}", otherSoleID, otherAttitude);
  const bool isNew = attitudeList.emplace(otherSoleID, otherAttitude).second;
  if (!isNew) Log::Info("唯一di已存在{}", otherSoleID);
}

int Monster::JudgeEnemyRelation(const std::string& otherSoleID) const {
  const auto found = attitudeList.find(otherSoleID);
  return found == attitudeList.end() ? 0 : found->second;
}

bool Monster::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  if (death) return false;
  SeaNpc::ShipEnterTrigger(other, collider);
  // The ring only notices the player and returns false, so that the contact is not counted as an
  // entry; what follows is for the hull.
  if (IsAlertRing(collider)) {
    NoticeInRing(other);
    return false;
  }
  // An unfriendly monster halts both ships and fills the gauge before the fight is reported.
  if (!IsFriendly()) {
    other.Pause();
    Stop();
    SetGauge(1);
  }
  ReportPlayer(SeaTriggerCode::Fight);
  return true;
}

void Monster::ShipStayTrigger(PlayerShip& other, Collider2D& collider) {
  if (death) return;
  CollisionModel::ShipStayTrigger(other, collider);
  if (IsAlertRing(collider)) WatchPlayer(other);
}

void Monster::ShipExitTrigger(PlayerShip& other, Collider2D& collider) {
  if (death) return;
  CollisionModel::ShipExitTrigger(other, collider);
  // Leaving the hull changes nothing here; only leaving the ring ends the meeting.
  if (!IsAlertRing(collider)) return;
  meetEnemy = false;
  ReportPlayer(SeaTriggerCode::LeaveAlert);
}

void Monster::Death(bool beKilled) {
  // A second call does nothing, so a monster cannot sink or be reported twice.
  if (std::exchange(death, true)) return;
  moveOnPath->SetEnabled(false);
  Retire();
  if (!beKilled) return Destroy(Owner());
  Sink();
  ReportDeath();
}

}  // namespace velkor
