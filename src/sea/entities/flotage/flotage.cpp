/*
 * Gives floating objects their common life: `Init` places them, the start finds their main circle
 * and mover, and contacts with the player's ship become reports. Freezing is counted by lock, so
 * that one holder cannot release another's. A capture runs as a routine over many frames, moving
 * the ship itself, and makes its report only at the end.
 */
#include "sea/entities/flotage/flotage.h"

#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/time.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

// The spiral, in radians and seconds.
constexpr float kFullTurn = 2 * kPi;
// Added to the part turn that the ship's bearing gives, so the spiral takes more than two turns
// and at most three.
constexpr float kExtraTurns = 2;
// Radians per second at the outset.
constexpr float kFirstPace = 3;
// Radians per second gained each second: after 2 seconds the pace is 3 + 2.2 = 5.2.
constexpr float kPaceGain = 1.1f;
// How far past 0 the angle runs while the ship turns on the spot.
constexpr float kFinalSpin = 0.5f;

/// The angle of `offset`, in [-2 pi, 0).
float NegativePolarAngle(Vector3 offset) {
  const float angle = std::atan2(offset.y, offset.x);
  // A bearing of pi / 2 becomes -3 pi / 2, the same direction. A bearing of 0 becomes -2 pi, so
  // the result can be divided by.
  return angle >= 0 ? angle - kFullTurn : angle;
}

}  // namespace

void Describe(TypeBuilder<SeaFloat>& type) {
  type.Value("box", SeaFloat::box)
      .Value("sunken", SeaFloat::sunken)
      .Value("drowner", SeaFloat::drowner)
      .Value("bottle", SeaFloat::bottle)
      .Value("vortex", SeaFloat::vortex)
      .Value("tornado", SeaFloat::tornado)
      .Value("falseFloat", SeaFloat::falseFloat)
      .Value("CampInformation", SeaFloat::CampInformation)
      .Value("fish", SeaFloat::fish)
      .Value("swimRing", SeaFloat::swimRing)
      .Value("mew", SeaFloat::mew)
      .Value("dolphin", SeaFloat::dolphin)
      .Value("alga", SeaFloat::alga)
      .Value("barrel", SeaFloat::barrel)
      .Value("fruit", SeaFloat::fruit)
      .Value("MilitaryMateriel", SeaFloat::MilitaryMateriel)
      .Value("StrandedShip", SeaFloat::StrandedShip)
      .Value("pvp", SeaFloat::pvp);
}

void Flotage::Describe(TypeBuilder<Flotage>& builder) {
  builder.Base<CollisionModel>()
      .Field<&Flotage::type>("type", Stored | Scripted)
      .Field<&Flotage::size>("size", Stored | Scripted)
      .Field<&Flotage::circleCollider2D>("circleCollider2D", Stored | Scripted)
      .Field<&Flotage::randomAngle>("randomAngle", Stored);
}

void Flotage::Init() {
  CollisionModel::Init();
  MoveToPosition();
}

void Flotage::OnStart() {
  CollisionModel::OnStart();
  FindMainCircle();
  moveOnPath = GetComponent<ShipMove>();
  if (randomAngle) {
    // Whole degrees.
    GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(Random::Range(0, 360))});
  }
}

void Flotage::FindMainCircle() {
  // A circle set by the template is kept, even if it sits on another object.
  if (!circleCollider2D) circleCollider2D = GetComponent<CircleCollider>();
  if (circleCollider2D) circleCollider2D->isTrigger = true;
}

bool Flotage::IsMainCircle(const Collider2D& collider) const {
  // Without a main circle this is false for every collider.
  return circleCollider2D.Get() == &collider;
}

bool Flotage::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  CollisionModel::ShipEnterTrigger(other, collider);
  if (IsMainCircle(collider)) Report(SeaTriggerCode::TouchFlotage, type);
  return false;
}

void Flotage::ShipExitTrigger(PlayerShip& other, Collider2D& collider) {
  CollisionModel::ShipExitTrigger(other, collider);
  Report(SeaTriggerCode::LeaveFlotage, type);
}

void Flotage::Death(bool beKilled) {
  CollisionModel::Death(beKilled);
  Destroy(Owner());
}

void Flotage::Freeze(bool isFrozen, int lockFreeze) {
  // Without a mover the lock is not even recorded.
  if (!moveOnPath) return;
  allFreezeStage.Set(isFrozen, lockFreeze);
  if (isFrozen) {
    moveOnPath->Stop();
  } else if (!allFreezeStage.IsFrozen()) {
    moveOnPath->Resume();
  }
}

void Flotage::Capture(PlayerShip& ship, Collider2D& collider) {
  // A deleted one would be gone before it let the ship go.
  if (IsMainCircle(collider) && !death) StartRoutine(HitFloatResult(ship, collider));
}

Routine Flotage::HitFloatResult(Ref<PlayerShip> playerShip, Ref<Collider2D> collider) {
  BattleMap::instance->StopCameraFollow();
  BattleMap::instance->FreezePlayer(true, kCaptureLock);
  playerShip->Hide();
  // Off, so that the ship cannot enter it again on its way in and start a second capture.
  collider->SetEnabled(false);

  const Ref<Transform> ship = playerShip->GetTransform();
  const Vector3 centre = WorldPosition();
  Vector3 previous = ship->Position();
  // It runs up to 0, and the radius shrinks with it.
  float angle = NegativePolarAngle(previous - centre) - kExtraTurns * kFullTurn;
  // Negative, since the angle is, so their product is a positive radius. A ship 2 units away at pi
  // / 2 starts at about -17.28, which gives -0.116 a radian: at -8.64 it is 1 unit away, and at 0
  // in the centre.
  const float radiusPerRadian = Distance(previous, centre) / angle;
  float pace = kFirstPace;

  while (angle <= 0) {
    angle += Time::Delta() * pace;
    pace += Time::Delta() * kPaceGain;
    const Vector3 outward{std::cos(angle), std::sin(angle), 0};
    const Vector3 next = centre + outward * (radiusPerRadian * angle);
    ship->SetPosition(next);
    // The bow follows the path: this is the step from the last position, which `next` replaces in
    // the same call.
    ship->SetUp(next - std::exchange(previous, next));
    co_await NextFrame();
  }
  // The spiral left the angle just above 0. The pace no longer grows.
  while (angle <= kFinalSpin) {
    angle += Time::Delta() * pace;
    ship->Rotate({0, 0, pace * Time::Delta() * kRadToDeg});
    co_await NextFrame();
  }

  // Named outright, because a virtual call would reach an override that captures the ship again.
  CollisionModel::ShipEnterTrigger(*playerShip, *collider);
  Report(SeaTriggerCode::TouchFlotage, type);
}

}  // namespace velkor
