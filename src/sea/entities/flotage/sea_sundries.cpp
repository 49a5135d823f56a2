/*
 * Reports the ship's entry with the code that the subclass gave its constructor, and a genre that
 * tells the warning circle from the hazard. A kill with an animator sets `death`, which silences
 * further reports while the object waits to be destroyed.
 */
#include "sea/entities/flotage/sea_sundries.h"

#include "platform/animation/animator/animator.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"

namespace velkor {
namespace {

// These go out as the genre, where other floating objects send their `type`.
constexpr int kTouchedItself = 1;
constexpr int kEnteredBigCircle = 2;

}  // namespace

void SeaHazard::Describe(TypeBuilder<SeaHazard>& builder) {
  builder.Base<Flotage>()
      .Field<&SeaHazard::animator>("animator", Stored)
      .Field<&SeaHazard::bigCircleCollider2D>("bigCircleCollider2D", Stored);
}

bool SeaHazard::ShipEnterTrigger(PlayerShip&, Collider2D& collider) {
  const bool isBigCircle = bigCircleCollider2D.Get() == &collider;
  if (!death) Report(code, isBigCircle ? kEnteredBigCircle : kTouchedItself);
  return false;
}

void SeaHazard::Death(bool beKilled) {
  // One that is removed without being killed, or has no animator, vanishes at once.
  if (!beKilled || !animator) return Flotage::Death(beKilled);
  // The base `Death` is not run on this path, so the flag is set here.
  death = true;
  // The content is timed to the state that was playing, not to "death".
  Destroy(Owner(), animator->CurrentLength());
  animator->Play("death", 0);
}

void TrapFlotage::Describe(TypeBuilder<TrapFlotage>& builder) {
  builder.Base<SeaHazard>();
}

TrapFlotage::TrapFlotage() : SeaHazard(SeaTriggerCode::TouchTrap) {}

void Describe(TypeBuilder<SeaSundries::SundriesType>& type) {
  type.Value("DriftIce", SeaSundries::SundriesType::DriftIce)
      .Value("GhostFire", SeaSundries::SundriesType::GhostFire);
}

void SeaSundries::Describe(TypeBuilder<SeaSundries>& builder) {
  builder.Base<SeaHazard>().Field<&SeaSundries::sundriesType>("sundriesType", Stored | Scripted);
}

SeaSundries::SeaSundries() : SeaHazard(SeaTriggerCode::TouchSundries) {}

}  // namespace velkor
