/*
 * Gives two sea monsters their own defeat and their own engine role on top of what `FightShip`
 * does. An octopus attack plays a tentacle state and schedules its hit method by name, so the
 * names in the header and in `Describe` have to agree. Both defeats start the sinking first and
 * then play a death animation while the body goes down.
 */
#include "fight/scene/duel/sea_monsters.h"

#include "fight/engine/duel/role_kinds.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr float kTentacleLandsAfter = 0.6f;
constexpr Vector3 kOctopusDrift{10, -10, 0};
constexpr float kOctopusSinkSeconds = 10;

constexpr Vector3 kSharkDrift{10, -5, 0};
constexpr float kSharkSinkSeconds = 3;
constexpr int kSharkCannons = 3;

}  // namespace

void FightMonsterOctopusSpine::Describe(TypeBuilder<FightMonsterOctopusSpine>& type) {
  using T = FightMonsterOctopusSpine;
  type.Base<FightShip>()
      .Field<&T::skeletonAnimation>("skeletonAnimation", Stored)
      .Field<&T::tentacleSkeletonAnimation>("tentacleSkeletonAnimation", Stored)
      .Method<&T::AttackLeft>("AttackLeft", Named)
      .Method<&T::AttackRight>("AttackRight", Named)
      .Method<&T::AttackLeftHit>("AttackLeftHit", Named)
      .Method<&T::AttackRightHit>("AttackRightHit", Named);
}

// `hitMethod` travels as text, so renaming a hit method means changing its string too; the
// compiler won't notice a mismatch.
void FightMonsterOctopusSpine::Strike(const std::string& state, const std::string& hitMethod) {
  tentacleSkeletonAnimation->Play(state);
  CallLater(hitMethod, kTentacleLandsAfter);
}

void FightMonsterOctopusSpine::Fail() {
  Sink(kOctopusDrift, kOctopusSinkSeconds);
  skeletonAnimation->Play("death");
}

std::shared_ptr<FightCompositeRole> FightMonsterOctopusSpine::CreateComposite(
    const std::string& id, const FightAttributionShip& attribute, const std::string& targetId,
    float hpBound) {
  return std::make_shared<FightCompositeBoss1>(id, attribute, targetId, hpBound);
}

void FightMonsterSharkSpine::Describe(TypeBuilder<FightMonsterSharkSpine>& type) {
  type.Base<FightShip>()
      .Field<&FightMonsterSharkSpine::listSoldier>("listSoldier", Stored)
      .Field<&FightMonsterSharkSpine::skeletonAnimation>("skeletonAnimation", Stored);
}

void FightMonsterSharkSpine::Fail() {
  Sink(kSharkDrift, kSharkSinkSeconds);
  // Played once, not looped: the shark sinks for 3 seconds and must not die over again meanwhile.
  skeletonAnimation->SetAnimation(0, "death", false);
  for (const Ref<Animator> rider : listSoldier) {
    // An empty entry is passed over, and the other riders still die.
    if (rider) rider->Play("death");
  }
}

std::shared_ptr<FightCompositeRole> FightMonsterSharkSpine::CreateComposite(
    const std::string& id, const FightAttributionShip& attribute, const std::string& targetId,
    float hpBound) {
  // Keeps the role that the base class makes and changes only its weapon count, whereas the
  // octopus has a role class of its own.
  auto role = FightShip::CreateComposite(id, attribute, targetId, hpBound);
  role->weaponNum = kSharkCannons;
  return role;
}

}  // namespace velkor
