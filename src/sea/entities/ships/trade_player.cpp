/*
 * Sails a trade ship and its escorts as one convoy. The leader makes the escorts when it starts,
 * and from then on passes its halts, locks and death down to them. In the other direction, an
 * escort that meets the player hands the encounter up to the leader, which decides by its attitude
 * whether to halt everyone and report. Trade signs are loaded beside the ships and carried along
 * frame by frame.
 */
#include "sea/entities/ships/trade_player.h"

#include "platform/core/type_builder.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/player_ship.h"

namespace velkor {
namespace {

Ref<SceneObject> LoadTradeSign(const CollisionModel& ship) {
  return LoadAt(SeaBundles::kSea, "Shangmao", ship.GetTransform().Parent(), ship.WorldPosition());
}

// The sign hangs under the ship's parent, so it does not turn with the ship, but it has to be
// moved by hand.
void CarrySign(Ref<SceneObject> sign, const CollisionModel& ship) {
  if (sign) sign->GetTransform().SetPosition(ship.WorldPosition());
}

}  // namespace

void TradePlayer::Describe(TypeBuilder<TradePlayer>& type) {
  type.Base<SeaNpc>().Field<&TradePlayer::allViceFleet>("allViceFleet", Scripted | ReadOnly);
}

void TradePlayer::Init() {
  Launch(ShipMove::LoopType::pingPong);
}

void TradePlayer::OnStart() {
  SeaNpc::OnStart();
  if (death) return;
  if (!paths.empty()) GetTransform().SetPosition(paths.front());
  tradeSign = LoadTradeSign(*this);
  MoveImmediate();
  Log::Info("{}", ID);
  for (const std::string& model : viceFleet) {
    AddEscort(model);
  }
}

void TradePlayer::AddEscort(const std::string& model) {
  SceneObject& body = LoadShipBody(GetTransform().Parent());
  LoadUnder(SeaBundles::kShipModels, model, body.GetTransform());

  ViceFleet& escort = *body.AddComponent<ViceFleet>();
  // Taken before the escort joins the list, so the first gets 0. These fields must be set before
  // Init, which reads them.
  escort.index = static_cast<int>(allViceFleet.size());
  escort.ID = model;
  escort.position = position;
  escort.paths = paths;
  escort.speed = speed;
  escort.tradePlayer = *this;
  escort.Init();
  // Locks that the leader took before this escort existed are repeated on it. Otherwise it would
  // sail off while the leader is still held.
  for (const int lock : allFreezeStage.Held()) {
    escort.Freeze(true, lock);
  }
  allViceFleet.push_back(escort);
  Log::Info("{}", model);
}

void TradePlayer::OnFrame() {
  SeaNpc::OnFrame();
  CarrySign(tradeSign, *this);
}

bool TradePlayer::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  if (death) return false;
  SeaNpc::ShipEnterTrigger(other, collider);
  if (IsAlertRing(collider)) {
    NoticeInRing(other);
    return false;
  }
  MeetOther(other);
  return true;
}

void TradePlayer::Fright(PlayerShip& ship) {
  ship.Pause();
  Stop();
  ReportPlayer(SeaTriggerCode::Fight);
}

void TradePlayer::MeetOther(PlayerShip& ship) {
  if (!IsFriendly()) Fright(ship);
}

// An order is a member function or a lambda, and std::invoke accepts both. Escorts that are gone
// are skipped.
template <class Order>
void TradePlayer::TellEscorts(Order order) {
  for (const Ref<ViceFleet> escort : allViceFleet) {
    if (escort) std::invoke(order, *escort);
  }
}

void TradePlayer::Stop() {
  SeaNpc::Stop();
  TellEscorts(&ViceFleet::Stop);
}

void TradePlayer::Resume() {
  SeaNpc::Resume();
  TellEscorts(&ViceFleet::Resume);
}

// The base call already reaches the escorts through the virtual Stop and Resume. The second step
// also enters the lock in their own sets, so that they do not resume while it is held.
void TradePlayer::Freeze(bool isFrozen, int lockFreeze) {
  SeaNpc::Freeze(isFrozen, lockFreeze);
  TellEscorts([=](ViceFleet& escort) { escort.Freeze(isFrozen, lockFreeze); });
}

void TradePlayer::Reset() {
  SeaNpc::Reset();
  TellEscorts(&ViceFleet::Reset);
}

void TradePlayer::Death(bool) {
  // A second call does nothing, so the death is reported once. The flag also makes escorts that
  // are touched from now on ignore the player.
  if (std::exchange(death, true)) return;
  Destroy(Owner());
  Destroy(tradeSign);
  Retire();
  TellEscorts([](ViceFleet& escort) { escort.Death(false); });
  ReportDeath();
}

void ViceFleet::Describe(TypeBuilder<ViceFleet>& type) {
  type.Base<CollisionModel>();
}

void ViceFleet::Init() {
  Owner().name = ID;
  MoveToPosition();
  moveOnPath = Owner().AddComponent<ShipMove>();
  moveOnPath->speed = speed;
  moveOnPath->loopType = ShipMove::LoopType::pingPong;
  moveOnPath->closeLoop = true;
  moveOnPath->SetPath(paths);
}

void ViceFleet::OnStart() {
  CollisionModel::OnStart();
  if (death) return;
  if (paths.size() > 1) {
    // Steps back from the first point, away from the second. With points at x 0 and x 10 and a
    // rate of 0.8, the escort starts at x -0.8.
    GetTransform().SetPosition(paths[0] + (paths[0] - paths[1]).Normalized() * rate);
  }
  moveOnPath->MoveImmediate();
  tradeSign = LoadTradeSign(*this);
}

void ViceFleet::OnFrame() {
  CollisionModel::OnFrame();
  CarrySign(tradeSign, *this);
}

// An escort has no alert of its own: a ring contact is answered with false, and a body contact
// becomes the leader's encounter. Once the leader is gone or dead, the escort ignores the player.
bool ViceFleet::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  if (!tradePlayer || tradePlayer->death) return false;
  CollisionModel::ShipEnterTrigger(other, collider);
  if (SeaNpc::IsAlertRing(collider)) return false;
  tradePlayer->MeetOther(other);
  return true;
}

void ViceFleet::Freeze(bool isFrozen, int lockFreeze) {
  allFreezeStage.Set(isFrozen, lockFreeze);
  if (isFrozen) {
    Stop();
  } else if (!allFreezeStage.IsFrozen()) {
    Resume();
  }
}

void ViceFleet::Death(bool beKilled) {
  CollisionModel::Death(beKilled);
  Destroy(Owner());
  Destroy(tradeSign);
}

}  // namespace velkor
