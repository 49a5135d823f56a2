/*
 * Plays an enemy drawn as a skeleton, with foam, points and animators from `modelPosition`, and
 * its own position where that has none to offer. A skill loads one effect as it is cast and
 * another when it is done, both under the fight's own object.
 */
#include "fight/scene/ship/fight_sc_ship_spine.h"

#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "fight/scene/ship/fight_sc_monster_info.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

void ShowSceneEffect(const std::string& name) {
  if (name.empty()) return;
  // This needs a running fight, since the effect becomes a child of its object. No reference is
  // kept, so nothing here can remove the effect later.
  LoadTools::LoadGameObject(FightBundle::kEffects, name, Fight3D::instance->Owner());
}

}  // namespace

void FightSCShipSpine::Describe(TypeBuilder<FightSCShipSpine>& type) {
  type.Base<FightSCShip>()
      .Field<&FightSCShipSpine::rootShip>("rootShip", Stored)
      .Field<&FightSCShipSpine::modelPosition>("modelPosition", Stored);
}

void FightSCShipSpine::OnStart() {
  if (modelPosition) modelPosition->AddWaves(Owner());
}

void FightSCShipSpine::SkillCast(const FightSkillInfo& skillInfo, const FightTargets&) {
  if (modelPosition) modelPosition->AnimatorPlay(skillInfo.SkillAct);
  ShowSceneEffect(skillInfo.MagicEffect);
}

void FightSCShipSpine::SkillDone(const FightSkillInfo& skillInfo, const FightTargets&) {
  ShowSceneEffect(skillInfo.Resources);
}

Vector3 FightSCShipSpine::GetHitPosition(bool isHit) {
  if (!modelPosition || modelPosition->listHit.empty()) return FightSCShip::GetHitPosition(isHit);
  return AnyOf(isHit ? modelPosition->listHit : modelPosition->listMiss);
}

Vector3 FightSCShipSpine::Fire(const std::string& /*cannonId*/, float /*time*/,
                               float /*attackCd*/) {
  if (!modelPosition || modelPosition->listFire.empty()) return GetTransform().Position();
  const Vector3 point = FlashAtNext(modelPosition->listFire, index);
  const std::vector<FightSCMonsterCannonInfo>& guns = modelPosition->listCannon;
  // `FlashAtNext` has already moved the index, so the gun matches the point that just flashed. The
  // remainder allows fewer guns than points: with two guns, point 3 plays gun 1.
  const Ref<Animator> gun = guns.empty() ? nullptr : guns[index % guns.size()].animator;
  if (gun) gun->Play("fire");
  return point;
}

}  // namespace velkor
