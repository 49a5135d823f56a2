/*
 * Runs a ship that the computer sails: a state machine decides what it does, and a ShipMove
 * carries it along its paths. Launch must come before OnStart, which needs the mover to choose the
 * first state and then registers the ship as an entity. After that the frames drive the states,
 * while contacts with the player drive the alert gauge and the reports. The death flag stops both,
 * and the freeze locks decide when a halted ship may sail on.
 */
#include "sea/entities/ships/sea_npc.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "platform/tween/tweens.h"
#include "sea/entities/ai/entity_manager.h"
#include "sea/entities/grid/grid_manager.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/npc_ship_info.h"
#include "sea/entities/ships/player_ship.h"

namespace velkor {
namespace {

/// How far apart the centres of two ships are when their hulls meet.
constexpr float kAlongside = 0.56f;
constexpr float kShortestGauge = 0.001f;

constexpr float kSinkSeconds = 2;
constexpr Vector3 kSinkOffset = kForward * 0.3f;
constexpr Vector3 kSinkTilt{30, 50, 0};
constexpr float kWreckSeconds = 1;

}  // namespace

void SeaNpc::Describe(TypeBuilder<SeaNpc>& type) {
  type.Base<CollisionModel>()
      .Field<&SeaNpc::attitude>("attitude", Scripted)
      .Field<&SeaNpc::pursueTime>("pursueTime", Scripted)
      .Field<&SeaNpc::moveOnPath>("moveOnPath", Scripted | ReadOnly)
      .Field<&SeaNpc::shipInfo>("shipInfo", Scripted | ReadOnly)
      .Field<&SeaNpc::mode>("mode", Scripted | ReadOnly)
      .Field<&SeaNpc::currentState>("currentState", Scripted | ReadOnly)
      .Field<&SeaNpc::previousState>("previousState", Scripted | ReadOnly)
      .Method<&SeaNpc::Resume>("Resume", Scripted)
      .Method<&SeaNpc::DropBox>("DropBox", Named);
}

bool SeaNpc::IsAlertRing(const Collider2D& collider) {
  return collider.Owner().name == kAlertRingName;
}

// The machine works with states that aiStage owns, so an entry must stay in the map while the
// machine may use it. The ship begins idle, but currentState stays empty until the first change,
// since NoteStates has not run.
SeaNpc::SeaNpc() {
  aiStage[NpcStates::kIdle] = std::make_unique<IdleState>();
  aiStage[NpcStates::kCruising] = std::make_unique<CruisingState>();
  aiStage[NpcStates::kEscape] = std::make_unique<EscapeStage>();
  aiStage[NpcStates::kPursue] = std::make_unique<PursueState>();
  aiStage[NpcStates::kSearchPath] = std::make_unique<SearchPathState>();
  aiStage[NpcStates::kWander] = std::make_unique<WanderState>();
  aiStage[NpcStates::kOdd] = std::make_unique<OddStage>();
  m_pStateMachine.SetGlobalStateState(globalState);
  m_pStateMachine.SetCurrentState(*aiStage[NpcStates::kIdle]);
}

// Life

void SeaNpc::Launch(ShipMove::LoopType loopType) {
  CollisionModel::Init();
  MoveToPosition();
  Owner().name = ID;
  moveOnPath = Owner().AddComponent<ShipMove>();
  // The mover gets a copy, so a later change to the ship's speed does not reach it.
  moveOnPath->speed = speed;
  moveOnPath->loopType = loopType;
  moveOnPath->closeLoop = true;
}

// The first case that fits wins: automatic sailing, then finding the way to the path, then
// cruising from a point of it. A ship with none of these stays idle, and is registered all the
// same.
void SeaNpc::OnStart() {
  CollisionModel::OnStart();
  if (death) return;

  if (moveOnPath->loopType == ShipMove::LoopType::automatic) {
    SetFSM(NpcStates::kWander);
  } else if (moveToPath) {
    SetFSM(NpcStates::kSearchPath);
  } else if (!paths.empty()) {
    moveOnPath->SetPath(paths);
    // With four points, a pathIndex of 2 starts the ship at paths[2], while 0 or 4 is refused and
    // leaves it to start at the front.
    if (!JumpToWaypoint(pathIndex)) GetTransform().SetPosition(paths.front());
    SetFSM(NpcStates::kCruising);
  }
  EntityManager::Instance().RegisterEntity(*this);
}

bool SeaNpc::JumpToWaypoint(int index) {
  if (index < 1 || index >= std::ssize(paths)) return false;
  moveOnPath->SetCurrentPathPoint(paths[index]);
  GetTransform().SetPosition(paths[index]);
  return true;
}

void SeaNpc::OnFrame() {
  if (death) return;
  CollisionModel::OnFrame();
  m_pStateMachine.SMUpdate();
}

void SeaNpc::Sink() {
  LoadUnder(SeaBundles::kSea, "shuihua", GetTransform());
  if (mode) {
    Tweens::MoveBy(*mode, kSinkOffset, kSinkSeconds);
    Tweens::RotateBy(*mode, kSinkTilt, kSinkSeconds);
  }
  // The call goes by name, so this string must match the one in Describe. The delay equals the
  // length of both tweens, so the box appears as they end.
  CallLater("DropBox", kSinkSeconds);
}

void SeaNpc::DropBox() {
  const char* box = Kind() == NpcType::Monster ? "rewardBox" : "playerRewardBox";
  // The box goes under the ship's parent, not under the ship, and so outlives the wreck.
  LoadAt(SeaBundles::kFloating, box, GetTransform().Parent(), WorldPosition());
  Destroy(Owner(), kWreckSeconds);
}

void SeaNpc::Retire() {
  EntityManager::Instance().RemoveEntity(*this);
  if (shipInfo) Destroy(shipInfo->Owner());
}

// The genre here is 1 for a monster and 2 for another ship, whereas ReportPlayer sends 0 and 1.
void SeaNpc::ReportDeath() const {
  Report(SeaTriggerCode::NpcDied, Kind() == NpcType::Monster ? 1 : 2);
}

// States

void SeaNpc::SetFSM(std::string_view fsm) {
  const auto found = aiStage.find(fsm);
  if (found != aiStage.end()) m_pStateMachine.ChangeState(found->second.get());
  NoteStates();
}

void SeaNpc::RevertToPreviousState() {
  m_pStateMachine.RevertToPreviousState();
  NoteStates();
}

void SeaNpc::NoteStates() {
  const State<SeaNpc>* previous = m_pStateMachine.PreviousState();
  previousState = previous ? previous->GetStageName() : "";
  currentState = m_pStateMachine.CurrentState()->GetStageName();
}

// When a pursuit ends, a ship on automatic wanders again. One with a cruising path first searches
// its way back to it, since the chase may have led it away. One without such a path, or already
// searching, goes idle.
void SeaNpc::SetNpcPursue(bool pursue, Ref<Transform> target) {
  pursueTarget = target;
  if (pursue) {
    if (!IsIn<PursueState>()) SetFSM(NpcStates::kPursue);
  } else if (moveOnPath->loopType == ShipMove::LoopType::automatic) {
    SetFSM(NpcStates::kWander);
  } else if (!HadCruisingPath() || IsIn<SearchPathState>()) {
    SetFSM(NpcStates::kIdle);
  } else {
    SetFSM(NpcStates::kSearchPath);
  }
}

bool SeaNpc::HandleMessage(const Telegram& telegram) {
  m_pStateMachine.HandleMessage(telegram);
  return false;
}

// Sailing

void SeaNpc::Move(std::vector<Vector3> path, bool moveTopath) {
  // This is the mover's flag, not the ship's own moveToPath, which OnStart reads.
  moveOnPath->moveToPath = moveTopath;
  moveOnPath->Move(std::move(path), 0);
}

void SeaNpc::SetWaitStage(bool isWaiting) {
  if (moveOnPath) moveOnPath->wait = isWaiting;
}

std::vector<Vector3> SeaNpc::FindWayTo(Vector3 goal) const {
  AI::GridManager& grid = AI::GridManager::GetInstance();
  std::vector<Vector3> way;
  grid.OnSearch(grid.PosToMazePoint(WorldPosition()), grid.PosToMazePoint(goal), way);
  return way;
}

void SeaNpc::AutoMove() {
  const AI::GridManager& grid = AI::GridManager::GetInstance();
  AutoMove(grid.PosToMazePoint(WorldPosition()), grid.PosToMazePoint(grid.GetCanMovePos()));
}

bool SeaNpc::AutoMove(AI::MazePoint start, AI::MazePoint end) {
  std::vector<Vector3> way;
  if (!AI::GridManager::GetInstance().OnSearch(start, end, way)) return false;
  Move(std::move(way), false);
  return true;
}

void SeaNpc::Stop() {
  if (moveOnPath) moveOnPath->Halt();
}

void SeaNpc::Resume() {
  if (death) return;
  moveOnPath->Resume();
  m_pStateMachine.ResumeState();
}

void SeaNpc::Win() {
  frighting = false;
  Resume();
}

void SeaNpc::Hide() {
  // It must be read before the halt, to record whether the ship lay still. Reset hands it to
  // Freeze with lock 0: a ship that was sailing has false here and resumes if no other lock is
  // held, and one that lay still is frozen.
  stage = !moveOnPath || !moveOnPath->startMove;
  Stop();
}

// Several causes can hold the ship at once, each under its own lock. If 0 and 3 are held,
// releasing 3 changes nothing yet, and releasing 0 then lets it sail.
void SeaNpc::Freeze(bool isFrozen, int lockFreeze) {
  allFreezeStage.Set(isFrozen, lockFreeze);
  if (isFrozen) {
    Stop();
  } else if (!allFreezeStage.IsFrozen()) {
    Resume();
  }
}

// Contacts

void SeaNpc::SetShipAlertValue(float alertValue, const std::string&) {
  minAlertDis = alertValue;
}

void SeaNpc::ShipStayTrigger(PlayerShip& other, Collider2D& collider) {
  if (dynamic_cast<CircleCollider*>(&collider)) WatchPlayer(other);
}

void SeaNpc::ShipExitTrigger(PlayerShip&, Collider2D& collider) {
  if (!death && IsAlertRing(collider)) ReportPlayer(SeaTriggerCode::LeaveAlert);
}

void SeaNpc::ReportPlayer(SeaTriggerCode code) const {
  Report(code, Kind() == NpcType::Monster ? 0 : 1);
}

void SeaNpc::NoticeInRing(const PlayerShip& player) {
  if (!IsFriendly()) playerDis = std::max(DistanceTo(player) - kAlongside, kShortestGauge);
  ReportPlayer(SeaTriggerCode::EnterAlert);
}

void SeaNpc::SetGauge(float fillAmount) {
  if (shipInfo) shipInfo->TriggerStay(fillAmount);
}

void SeaNpc::WatchPlayer(const PlayerShip& player) {
  if (death || IsFriendly()) return;
  // If the player entered 2.56 away, playerDis is 2. At 1.56 the gauge is then 1 - 1 / 2 = 0.5,
  // and at 0.56, hull to hull, it is 1. Farther out than the entry point the value is negative.
  // The lower bound keeps the divisor from being zero before a distance has been noted.
  SetGauge(1 - (DistanceTo(player) - kAlongside) / std::max(playerDis, kShortestGauge));
  Report(SeaTriggerCode::StayInAlert);
}

// The touched object handles the contact itself if it is no SeaNpc, if it is a trade ship, or if
// its alert ring was touched. What remains is the body of another ship, which is reported from
// here unless that ship is dead.
void SeaNpc::Touch(Collider2D& collider) {
  const Ref<CollisionModel> touched = Of(collider);
  if (death || !touched) return;

  const Ref<SeaNpc> ship = touched.As<SeaNpc>();
  if (!ship || ship->Kind() == NpcType::TradePlayer || IsAlertRing(collider)) {
    touched->SeaNpcEnterTrigger(*this, collider);
  } else if (!ship->death) {
    ReportHit(SeaTriggerCode::NpcTouchNpc, *ship);
  }
}

}  // namespace velkor
