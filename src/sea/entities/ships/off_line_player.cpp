/*
 * Runs an offline player's ship that decides for itself when to chase. Init sets the distances and
 * the target, and each fixed step compares them to start or end the pursuit. Touching the alert
 * ring starts one too, while touching the hull leads to a fight. Dead or friendly ships never
 * begin a chase.
 */
#include "sea/entities/ships/off_line_player.h"

#include "platform/core/type_builder.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr float kChaseWithin = 2;
constexpr float kGiveUpBeyond = 4;
constexpr int kChaseSeconds = 20;

}  // namespace

void OffLinePlayer::Describe(TypeBuilder<OffLinePlayer>& type) {
  type.Base<SeaNpc>();
}

void OffLinePlayer::Init() {
  Launch(ShipMove::LoopType::pingPong);
  minAlertDis = kChaseWithin;
  maxAlertDis = kGiveUpBeyond;
  pursueTime = kChaseSeconds;
  pursueTarget = BattleMap::instance->playerShip->GetTransform();
}

void OffLinePlayer::OnFixedStep() {
  if (death || IsFriendly()) return;
  // The target is looked up again if it has been lost, so the ship can go on watching the player.
  if (!pursueTarget && BattleMap::instance && BattleMap::instance->playerShip) {
    pursueTarget = BattleMap::instance->playerShip->GetTransform();
  }
  if (!pursueTarget) return;

  const float distance = DistanceTo(*pursueTarget);
  // Between the two limits the state is left alone, which keeps it from flickering: at a distance
  // of 3 a chase goes on, but none begins.
  if (distance > maxAlertDis) {
    if (IsIn<PursueState>()) SetFSM(NpcStates::kSearchPath);
  } else if (distance < minAlertDis && !IsIn<PursueState>() && !IsIn<OddStage>()) {
    SetFSM(NpcStates::kPursue);
    Report(SeaTriggerCode::StartPursuit);
  }
}

bool OffLinePlayer::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  if (death) return false;
  SeaNpc::ShipEnterTrigger(other, collider);
  if (IsAlertRing(collider)) {
    if (!IsFriendly()) SetFSM(NpcStates::kPursue);
    NoticeInRing(other);
    return false;
  }
  if (!IsFriendly()) {
    other.Pause();
    Stop();
  }
  ReportPlayer(SeaTriggerCode::Fight);
  return true;
}

void OffLinePlayer::Death(bool beKilled) {
  if (std::exchange(death, true)) return;
  if (beKilled) {
    Sink();
    Stop();
  } else {
    Destroy(Owner());
  }
  Retire();
  ReportDeath();
}

}  // namespace velkor
