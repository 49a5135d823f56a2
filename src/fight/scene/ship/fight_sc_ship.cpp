/*
 * Supplies what a ship does without points of its own: its shots start and land at its own
 * position. It also ties damage numbers to balls: `Hurt` queues the point of each hit, and
 * `ShowHurt` later takes the oldest through `GetHurtPosition`. A ball therefore has to land before
 * its damage is shown, or the number rises from the ship's own position.
 */
#include "fight/scene/ship/fight_sc_ship.h"

#include "fight/engine/reports/role_reports.h"
#include "fight/scene/overlays/fight_damage_label.h"
#include "fight/scene/ship/ship_items.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// A label has its own size at this depth, and grows by as much again over `kDoublingDepth`, which
/// keeps those of the far ship readable.
constexpr float kNaturalDepth = 23;
constexpr float kDoublingDepth = 46;

// Only a physical attack can show as a crit; a physical crit from another source still gets the
// debuff label. Damage types without a case of their own end up plain.
FightLabel LabelFor(const FightReportRoleHurt& hurt) {
  const std::string amount = std::to_string(hurt.hurt);
  if (hurt.damageType == FightDamageType::Hp) return {FightLabel::kRestore, "+" + amount};
  if (hurt.damageType == FightDamageType::Mp) return {FightLabel::kSkill, "+" + amount};
  if (hurt.damageType == FightDamageType::Physical) {
    if (hurt.source != DamageSourceType::Attack) return {FightLabel::kDebuff, "-" + amount};
    if (hurt.isCrit) return {FightLabel::kCrit, "-" + amount + FightLabel::kCritMark};
  }
  return {FightLabel::kPlain, "-" + amount};
}

}  // namespace

void FightSCShip::Describe(TypeBuilder<FightSCShip>& type) {
  type.Base<FightSCRole>();
}

void FightSCShip::ShowHurt(const FightReportRoleHurt& hurt) {
  if (!hurt.isHit) return;
  const Vector3 position = GetHurtPosition(hurt.source);
  FightLabel label = LabelFor(hurt);
  // Depth is the world z. At 23 the scale is 1, at 46 it is 1.5 and at 69 it is 2; nearer than 23
  // it falls below 1.
  label.scale = (position.z - kNaturalDepth) / kDoublingDepth + 1;
  // A missing template must not keep the hp that follows from the ship.
  Guarded([&] { FightDamageLabel::Show(label, position); });
}

Vector3 FightSCShip::GetHitPosition(bool /*isHit*/) {
  return GetTransform().Position();
}

Vector3 FightSCShip::GetFirePosition() {
  return GetTransform().Position();
}

void FightSCShip::Hurt(Vector3 position, bool isHit) {
  // A miss gets no damage number, so queuing its point would shift the numbers of later hits to
  // the wrong places.
  if (isHit) listHurtPosition.push(position);
}

Vector3 FightSCShip::Fire(const std::string& /*cannonId*/, float /*time*/, float /*attackCd*/) {
  return GetTransform().Position();
}

Vector3 FightSCShip::GetHurtPosition(DamageSourceType source) {
  // Other sources leave the queue alone, so that they don't use up the point of a ball.
  if (source != DamageSourceType::Attack || listHurtPosition.empty()) {
    return GetTransform().Position();
  }
  const Vector3 position = listHurtPosition.front();
  listHurtPosition.pop();
  return position;
}

Vector3 FightSCShip::AnyOf(const Points& points) const {
  if (points.empty()) return GetTransform().Position();
  return points[Random::Range(0, static_cast<int>(points.size()))]->Position();
}

Vector3 FightSCShip::FlashAtNext(const Points& points, size_t& index) {
  if (points.empty()) return GetTransform().Position();
  // It steps before it reads: with three points and an index of 0, the shots use points 1, 2, 0
  // and so on. The remainder also keeps an index from a longer list in range.
  index = (index + 1) % points.size();
  const Vector3 muzzle = points[index]->Position();
  LoadFightItem(kMuzzleFlash, Owner(), muzzle);
  return muzzle;
}

}  // namespace velkor
