/*
 * Plays the one-job sailors: each goes to its trouble, does any work there, and leaves through
 * Home, which hands over to the class's own LeaveDeck. Home is reached from the job's own steps or
 * from CallOff, when a matching report arrives. The way off ends in StandbyEnd, which destroys the
 * sailor. Serve stores the ids that CallOff compares, so it comes first in each job.
 */
#include "fight/scene/ship/sailors/fight_sailor_jobs.h"

#include "fight/scene/ship/host_reports.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

// Shares of a job's time.
constexpr float kWalkShare = 0.4f;
constexpr float kRepairShare = 0.6f;
constexpr float kRunOnShare = 0.5f;

// How far beside its place a cannon's helper stands.
constexpr float kRepairDistance = 2;
constexpr float kReloadDistance = 0.5f;

constexpr const char* kRepairAnimation = "repairCannonIng";

}  // namespace

void FightSailorOnJob::Describe(TypeBuilder<FightSailorOnJob>& type) {
  type.Base<FightSailorBase>();
}

void FightSailorOnJob::OnStart() {
  // The base version is not called, so `data` does not dress these sailors.
  if (skeleton) WearAnySailorSkin(*skeleton);
}

void FightSailorOnJob::StandbyEnd() {
  FightSailorBase::StandbyEnd();
  Destroy(Owner());
}

void FightSailorOnJob::Serve(const std::string& team, const std::string& role) {
  teamId = team;
  roleId = role;
}

void FightSailorOnJob::CallOff(const std::string& team, const std::string& role) {
  // Once `done` is set the sailor is already leaving, and a late report must not start its way out
  // again.
  if (done || team != teamId || role != roleId) return;
  Stop();
  Home();
}

void FightSailorOnJob::Home() {
  done = true;
  LeaveDeck();
}

void FightSailorCannonBoy::Describe(TypeBuilder<FightSailorCannonBoy>& type) {
  type.Base<FightSailorOnJob>();
}

void FightSailorCannonBoy::OnWake() {
  FightSailorOnJob::OnWake();
  ListenToHost(*this, &FightSailorCannonBoy::Hear);
}

void FightSailorCannonBoy::ReloadTo(const std::string& team, const std::string& cannonId,
                                    Vector3 place, float time) {
  Serve(team, cannonId);
  costTime = time;
  // MoveToImmediate, unlike MoveTo, does not place the sailor at a door, so it is put at the left
  // one here.
  GetTransform().SetLocalPosition(LEFT);
  SetAnimation("theBoxWalk", true);
  MoveToImmediate(place, costTime, [this] { Home(); });
}

void FightSailorCannonBoy::LeaveDeck() {
  SetAnimation("run", true);
  // This run comes on top of the time given to ReloadTo: a carry of 4 seconds is followed by 2
  // more.
  MoveToImmediate(Right, costTime * kRunOnShare, [this] { StandbyEnd(); });
}

void FightSailorCrew::Describe(TypeBuilder<FightSailorCrew>& type) {
  type.Base<FightSailorOnJob>();
}

void FightSailorCrew::OnStart() {
  FightSailorOnJob::OnStart();
  ListenToHost(*this, &FightSailorCrew::Hear);
}

void FightSailorCrew::SetEvent(const std::string& team, const std::string& cannonId,
                               CannonEvent event, Vector3 place, float time) {
  Serve(team, cannonId);
  evt = event;
  endPos = place;
  fixTime = time;
  DisasterMoveToRelief();
}

void FightSailorCrew::DisasterMoveToRelief() {
  // Other events have no work here, and the sailor goes home at once.
  if (evt != CannonEvent::CannonBroken && evt != CannonEvent::CannonBall) return Home();
  const float distance = evt == CannonEvent::CannonBroken ? kRepairDistance : kReloadDistance;
  SetAnimation("run", true);
  // With a `time` of 10, the walk takes 4 seconds and the work 6; the 4 seconds back to a cabin
  // come after that.
  MoveTo(Beside(endPos, distance), fixTime * kWalkShare, [this] { DisasterMoveToReliefEnd(); });
}

void FightSailorCrew::DisasterMoveToReliefEnd() {
  SetAnimation(kRepairAnimation, true);
  Wait(fixTime * kRepairShare, [this] { DisasterReliefEnd(); });
}

void FightSailorCrew::LeaveDeck() {
  Standby(fixTime * kWalkShare);
}

void FightSailorShipEvent::Describe(TypeBuilder<FightSailorShipEvent>& type) {
  type.Base<FightSailorOnJob>()
      .Field<&FightSailorShipEvent::runTime>("runTime", Stored)
      .Field<&FightSailorShipEvent::fixTime>("fixTime", Stored);
}

void FightSailorShipEvent::OnStart() {
  FightSailorOnJob::OnStart();
  ListenToHost(*this, &FightSailorShipEvent::Hear);
}

void FightSailorShipEvent::SetEvent(const std::string& team, const std::string& shipId,
                                    ShipEvent event, int eventIndex, Vector3 place) {
  Serve(team, shipId);
  evt = event;
  evtIndex = eventIndex;
  endPos = place;
  DisasterMoveToRelief();
}

void FightSailorShipEvent::DisasterMoveToRelief() {
  if (evt != ShipEvent::Fire && evt != ShipEvent::Leak) return Home();
  SetAnimation(evt == ShipEvent::Fire ? "bucketRun" : "run", true);
  // The default 4 seconds of running and 5 of work make 9, and the way home adds 4 * 0.4 = 1.6.
  MoveTo(endPos, runTime, [this] { DisasterMoveToReliefEnd(); });
}

void FightSailorShipEvent::DisasterMoveToReliefEnd() {
  SetAnimation(evt == ShipEvent::Fire ? "bail" : kRepairAnimation, true);
  Wait(fixTime, [this] { DisasterReliefEnd(); });
}

void FightSailorShipEvent::Hear(const FightReportShipEventDone& report) {
  // The two ids name only the team and the ship, so the index tells which of the ship's events is
  // over.
  if (report.index == evtIndex) CallOff(report.playerId, report.roleId);
}

void FightSailorShipEvent::LeaveDeck() {
  Standby(runTime * kWalkShare);
}

}  // namespace velkor
