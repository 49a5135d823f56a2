/*
 * Steers a sea NPC by giving its mover paths and reacting when one has been sailed. `VoyageState`
 * supplies that reaction: its `Enter` subscribes to the end of the path and its `Exit`
 * unsubscribes, so an override of either must call it. When no way is found, a search ends in
 * `OddStage`, as does a pursuit by a ship without a cruising path. Deadlines and retries run on
 * sea time, but looks at a target are spaced by engine time.
 */
#include "sea/entities/ai/npc_states.h"

#include "platform/core/curve.h"
#include "platform/scene/time.h"
#include "sea/entities/ai/entity_manager.h"
#include "sea/entities/ai/telegram.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/sea_npc.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr float kFriendlyDistance = 0.3f;
/// A pursuer seeks a new way once its target has moved this far.
constexpr float kRepathDistance = 0.2f;

float SeaTime() {
  return BattleMap::instance->SeaTime();
}

// A pursuit entered at sea time 100 with a `pursueTime` of 30 can be given up once sea time is
// past 130.
float DeadlineFor(const SeaNpc& ship) {
  return SeaTime() + static_cast<float>(ship.pursueTime);
}

}  // namespace

bool MonsterGloballState::OnMessage(SeaNpc& ship, const Telegram& telegram) {
  if (telegram.Msg != message_type::msg_meetEnemy) return false;
  // The sender may not be registered; the telegram is then logged with an empty name and still
  // counts as taken.
  const Ref<BaseGameEntity> sender = EntityManager::Instance().GetEntityFromID(telegram.Sender);
  Log::Info("{} receive {} message ", ship.Type().name, sender ? sender->Owner().name : "");
  return true;
}

void CruisingState::Enter(SeaNpc& ship) {
  ship.MoveImmediate();
}

void VoyageState::Enter(SeaNpc& ship) {
  subscription =
      ship.moveOnPath->reachedEndxPoint.Subscribe(ship, [this, &ship] { OnPathEnd(ship); });
}

void VoyageState::Exit(SeaNpc& ship) {
  ship.moveOnPath->reachedEndxPoint.Unsubscribe(subscription);
}

void SearchPathState::Enter(SeaNpc& ship) {
  // Subscribes before searching, because a failed search changes the state from inside this call:
  // `Exit` then runs at once and must find the subscription to remove.
  VoyageState::Enter(ship);
  Search(ship);
}

void SearchPathState::Exit(SeaNpc& ship) {
  VoyageState::Exit(ship);
  ship.moveOnPath->SetPath(ship.paths);
}

bool SearchPathState::OnMessage(SeaNpc& ship, const Telegram& telegram) {
  if (telegram.Msg != message_type::msg_Resume) return false;
  Search(ship);
  return true;
}

void SearchPathState::OnPathEnd(SeaNpc& ship) {
  ship.moveOnPath->SetPath(ship.paths);
  ship.SetFSM(NpcStates::kCruising);
}

void SearchPathState::Search(SeaNpc& ship) {
  std::vector<Vector3> way;
  if (!ship.paths.empty()) way = ship.FindWayTo(ship.paths.front());
  if (way.empty()) return ship.SetFSM(NpcStates::kOdd);
  ship.Move(std::move(way), true);
}

void PursueState::Enter(SeaNpc& ship) {
  VoyageState::Enter(ship);
  pursueTarget = ship.pursueTarget;
  pursueTime = DeadlineFor(ship);
}

void PursueState::Execute(SeaNpc& ship) {
  // No return here: a ship that gives up may still make one last leg.
  if (ship.HadCruisingPath() && SeaTime() > pursueTime) {
    ship.SetFSM(NpcStates::kSearchPath);
    pursueTime = DeadlineFor(ship);
  }
  // `span` starts at 1 and `Step` sets it to 0 for good, so from then on any update on which the
  // engine clock has advanced looks at the target again.
  if (!pursueTarget || Time::Now() - time <= span) return;

  time = Time::Now();
  if (HasCaughtUpWithFriend(ship)) {
    ship.SetWaitStage(true);
  } else if (Distance(pursueTarget->Position(), shipPos) > kRepathDistance) {
    ship.SetWaitStage(false);
    Step(ship);
  }
}

bool PursueState::HasCaughtUpWithFriend(const SeaNpc& ship) const {
  return ship.IsFriendly() && pursueTarget->GetComponent<PlayerShip>() &&
         ship.DistanceTo(*pursueTarget) < kFriendlyDistance;
}

void PursueState::OnPathEnd(SeaNpc& ship) {
  time = Time::Now();
  Step(ship);
}

void PursueState::Step(SeaNpc& ship) {
  if (ship.moveOnPath->pause) return;
  if (!pursueTarget) pursueTarget = ship.pursueTarget;
  if (!pursueTarget) return;
  // Later looks measure from here: a target that has moved 0.15 leaves the course alone, one that
  // has moved 0.25 brings a new step.
  shipPos = pursueTarget->Position();
  span = 0;

  std::vector<Vector3> way = ship.FindWayTo(shipPos);
  if (way.empty()) {
    ship.SetFSM(ship.HadCruisingPath() ? NpcStates::kSearchPath : NpcStates::kOdd);
  } else if (way.size() == 1) {  // Both are in one cell.
    ship.moveOnPath->Move({ship.WorldPosition(), shipPos}, 0);
  } else {
    way.front() = ship.WorldPosition();
    ship.Move(std::move(way), false);
  }
}

void WanderState::Enter(SeaNpc& ship) {
  VoyageState::Enter(ship);
  ship.AutoMove();
}

void WanderState::OnPathEnd(SeaNpc& ship) {
  ship.AutoMove();
}

void OddStage::Enter(SeaNpc& ship) {
  // With the default of 5, a ship that enters at sea time 40 makes its first try at 45 or just
  // after.
  nextResumeTime = SeaTime() + tryResumeTime;
  ship.Stop();
}

void OddStage::Execute(SeaNpc& ship) {
  if (SeaTime() < nextResumeTime) return;
  nextResumeTime = SeaTime() + tryResumeTime;

  const bool wasPursuing = dynamic_cast<PursueState*>(ship.GetFSM().PreviousState());
  // Asks for a way before reverting, since a pursuit that finds none could drop the ship straight
  // back here.
  if (wasPursuing && ship.pursueTarget && !ship.FindWayTo(ship.pursueTarget->Position()).empty()) {
    ship.RevertToPreviousState();
  }
}

void EscapeStage::OnPathEnd(SeaNpc& ship) {
  if (!ship.meetEnemy) ship.RevertToPreviousState();
}

void Attackstage::Enter(SeaNpc& ship) {
  VoyageState::Enter(ship);
  HeadForPlayer(ship);
}

void Attackstage::OnPathEnd(SeaNpc& ship) {
  if (ship.meetEnemy) {
    HeadForPlayer(ship);
  } else {
    ship.RevertToPreviousState();
  }
}

void Attackstage::HeadForPlayer(SeaNpc& ship) {
  const Vector3 player = BattleMap::instance->playerShip->WorldPosition();
  std::vector<Vector3> way = ship.FindWayTo(player);
  // A single point means that both ships are in one cell, so the leg is made from their two
  // positions instead.
  if (way.size() == 1) way = SampleCurve({ship.WorldPosition(), player});
  if (!way.empty()) ship.Move(std::move(way), false);
}

}  // namespace velkor
